/*
 * Applies colours, sprites or gradients chosen by the season index each time a node is enabled.
 * OfThisSeason gives null past the end of a list, and then the colour and sprite setters leave the
 * node as it was.
 */
#include "competition/season_setters.hpp"

#include "competition/tournament_season_controller.hpp"

namespace dizava {
namespace {

template <class T>
const T* OfThisSeason(const std::vector<T>& bySeason) {
    const int index = Seasons().seasonIndex;
    return index < std::ssize(bySeason) ? &bySeason[index] : nullptr;
}

// The gradient is stored as dark divided by light: light 0.8 and dark 0.4 give 0.5. A light
// channel of 0 gives 0 and avoids a division by zero.
float Share(float part, float whole) {
    return whole > 0 ? part / whole : 0;
}

}  // namespace

void ImageColorSetter::OnEnable() {
    Surface* surface = node.Get<Surface>();
    if (const Color* color = OfThisSeason(colors); color && surface) surface->color = *color;
}

void SeasonBGSetter::OnEnable() {
    Image* image = node.Get<Image>();
    if (const Sprite* sprite = OfThisSeason(sprites); sprite && image) image->sprite = *sprite;
}

void GradientSetter::OnEnable() {
    Surface* surface = node.Get<Surface>();
    const Color* light = multiple ? OfThisSeason(lightColors) : &defaultLightColor;
    const Color* dark = multiple ? OfThisSeason(darkColors) : &defautlDarkColor;
    if (!surface || !light || !dark) {
        LogInfo("{} has no gradient for season {}", node.name, Seasons().seasonIndex);
        // Removes the gradient of an earlier season.
        if (surface) surface->gradient.reset();
        return;
    }
    surface->color = *light;
    surface->gradient = Color{Share(dark->r, light->r), Share(dark->g, light->g), Share(dark->b, light->b),
                              Share(dark->a, light->a)};
}

}  // namespace dizava
