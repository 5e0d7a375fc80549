/*
 * Works out what is visible and what a tap would reach, from the nodes that are painted and from
 * the game's own hit test. SeenNodes walks the scene in painting order, back to front, and all
 * three public functions start from its list. FindTarget and ReachableControls pass their
 * candidates through Aim, which yields a point or the obstacle; VisibleTexts lets later opaque
 * nodes wipe out the texts beneath them. The list is built anew on each call, and its node
 * pointers are of use only while the scene stays as it is.
 */
#include "support/driver/sight.hpp"

#include <algorithm>

#include "base/text.hpp"
#include "engine/engine.hpp"
#include "engine/image.hpp"
#include "engine/scroll_view.hpp"
#include "engine/text.hpp"

namespace dizava {
namespace {

/// A control that is still growing out of nothing cannot be aimed at.
constexpr float smallestScale = 0.5f;

struct Seen {
    const Node* node;
    Rect bounds;
    float scale;
};

std::vector<Seen> SeenNodes() {
    std::vector<Seen> seen;
    Painter::VisitVisible(Engine::Current().Root(), [&](const Node& node, const Painter& painter) {
        // Only the part inside the clip counts, so a row scrolled out of its list is not seen, and
        // one cut in half is aimed at in the middle of what shows.
        const Rect bounds = painter.ToWorld().Bounds(painter.Area()).Intersection(painter.Clip());
        // The root of the determinant is the mean scale of both axes: 2 by 0.5 gives 1. The
        // absolute value is needed for mirrored nodes, whose determinant is negative.
        if (!bounds.IsEmpty())
            seen.push_back({&node, bounds, std::sqrt(std::abs(painter.ToWorld().Determinant()))});
    });
    return seen;
}

std::string ShownText(const Node& node) {
    const Text* text = node.Get<Text>();
    return text && text->IsEnabled() && text->color.a > 0 ? Trim(StripMarkup(text->text.str())) : "";
}

// The last name must be the node's own; the others must appear in order among its ancestors, with
// gaps allowed. "DailyGiftPanel/Gift2" thus fits a Gift2 at any depth in that panel. The list is
// taken by value because it is used up, and it must not be empty.
bool HasPath(const Node& node, std::vector<std::string> names) {
    if (node.name != names.back()) return false;
    for (const Node* ancestor = &node; ancestor && !names.empty(); ancestor = ancestor->Parent()) {
        if (ancestor->name == names.back()) names.pop_back();
    }
    return names.empty();
}

Target Aim(const Seen& seen) {
    if (seen.scale < smallestScale) return {.obstacle = "it is too small"};
    const Node* hit = Input::Current().HitTest(seen.bounds.Center());
    if (!hit) return {.obstacle = "it takes no taps"};
    // A label may be hit through the button that holds it, and a button through something inside
    // it. A hit on neither line of descent means that another node lies in front.
    if (!hit->IsInside(*seen.node) && !seen.node->IsInside(*hit))
        return {.obstacle = "it is covered by " + hit->name};
    const auto* handler = hit->Get<PointerHandler>();
    if (!handler || hit->Get<ScrollView>()) return {.obstacle = "it takes no taps"};
    if (!handler->Responds()) return {.obstacle = "it is disabled"};
    return {.point = seen.bounds.Center()};
}

// In doubt the answer is false, so that a text is dropped only when something surely hides it: an
// outlined box or an image that does not fit by Cover may let it show through.
bool IsOpaque(const Node& node) {
    const Graphic* graphic = node.Get<Graphic>();
    if (!graphic || !graphic->IsEnabled() || graphic->color.a < 1 || node.alpha < 1) return false;
    if (const Box* box = node.Get<Box>()) return box->stroke == 0;
    const Image* image = node.Get<Image>();
    return image && image->sprite && image->fit == Image::Fit::Cover;
}

}  // namespace

Target FindTarget(const std::string& target) {
    const std::vector<std::string> path = Split(target, '/');
    std::vector<Seen> seen = SeenNodes();
    // Front first from here on. The stable sort below keeps this order among labels of equal
    // height.
    std::ranges::reverse(seen);
    std::optional<Target> failure;
    for (const bool byName : {true, false}) {
        // Of two controls with one name the front one is meant; of two with one label, the more prominent.
        if (!byName)
            std::ranges::stable_sort(seen, std::greater(),
                                     [](const Seen& one) { return one.bounds.Size().y; });
        for (const Seen& candidate : seen) {
            if (byName ? !HasPath(*candidate.node, path) : ShownText(*candidate.node) != target) continue;
            Target aimed = Aim(candidate);
            if (aimed.point) return aimed;
            // The first obstacle is kept, but any later candidate that can be tapped still wins,
            // even one found by its label.
            if (!failure) failure = std::move(aimed);
        }
    }
    return failure.value_or(Target{.obstacle = "it is not on the screen"});
}

std::vector<Control> ReachableControls() {
    std::vector<Control> controls;
    for (const Seen& seen : SeenNodes()) {
        if (!seen.node->Get<PointerHandler>()) continue;
        const Target aimed = Aim(seen);
        // Aim also accepts a hit on a relative; here the node itself must be hit, so a tap on the
        // listed point goes to the listed control.
        if (aimed.point && Input::Current().HitTest(*aimed.point) == seen.node)
            controls.push_back({seen.node, *aimed.point});
    }
    return controls;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::pair<std::string, Rect>> shown;
    for (const Seen& seen : SeenNodes()) {
        if (IsOpaque(*seen.node)) {
            // A text goes only when both corners of its bounds, and so all of it, lie within the
            // opaque node. This runs before the node's own text is added, which therefore stays.
            std::erase_if(shown, [&](const auto& text) {
                return seen.bounds.Contains(text.second.min) && seen.bounds.Contains(text.second.max);
            });
        }
        if (std::string text = ShownText(*seen.node); !text.empty())
            shown.emplace_back(std::move(text), seen.bounds);
    }
    std::vector<std::string> texts;
    for (auto& [text, bounds] : shown) texts.push_back(std::move(text));
    return texts;
}

}  // namespace dizava
