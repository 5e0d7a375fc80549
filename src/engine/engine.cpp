/*
 * Advances the game one frame per Tick, over a tree with one branch for the current scene and one
 * for what outlives it. A Tick switches the scene, starts components, hands out input, updates,
 * steps tweens and sequences, starts what is new, lays out, and frees what was destroyed. Draw
 * then paints the tree, and NextDue, asked after Draw, joins what has moved with the frames that
 * were requested. Components are held through Ref and tested before use, because one may destroy
 * another.
 */
#include "engine/engine.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "engine/graphic.hpp"
#include "engine/input.hpp"
#include "platform/clock.hpp"

namespace dizava {
namespace {

// A static inside the function exists from the first call on, so ResetAfterRun objects in other
// source files can register in whatever order static objects are built.
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

void CollectComponents(const Node& node, std::vector<Ref<Component>>& found) {
    for (const auto& component : node.Components()) found.emplace_back(*component);
    for (const Node* child : node.Children()) CollectComponents(*child, found);
}

}  // namespace

ResetAfterRun::ResetAfterRun(void (*reset)()) {
    Resets().push_back(reset);
}

Engine::Engine()
    : root_("Canvas", At(anchor::bottomLeft, {}, referenceSize, anchor::bottomLeft)),
      scene_(&root_.AddChild("Scene")),
      persistent_(&root_.AddChild("Persistent")),
      input_(std::make_unique<Input>(root_)) {}

Engine::~Engine() {
    // The quit message goes out while the tree is still whole. The resets come last, after the
    // components have been freed, so a destructor cannot write to a value that was already reset.
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
    scene_->DestroyChildren();
    persistent_->DestroyChildren();
    Sweep();
    for (const auto reset : Resets()) reset();
}

Engine& Engine::Current() {
    return Service<Engine>();
}

void Engine::DefineScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

void Engine::LoadScene(std::string name) {
    // Checked here so that the caller gets the error, and so that SwitchScene finds the builder. A
    // second call before the next frame replaces the first.
    if (!builders_.contains(name)) throw std::logic_error("there is no scene " + name);
    nextScene_ = std::move(name);
}

void Engine::SwitchScene() {
    scene_->DestroyChildren();
    Sweep();
    // Emptied before the builder runs: a builder that throws is not tried again in the next frame,
    // and one that calls LoadScene itself keeps its request.
    sceneName_ = std::exchange(nextScene_, {});
    builders_.at(sceneName_)(*scene_);
}

void Engine::SetWindowSize(Vec2 pixels) {
    if (pixels.x <= 0 || pixels.y <= 0) return;
    // The larger ratio makes neither side smaller than the reference. A window of 540 x 1200 has
    // ratios 2 and 1.6, so the canvas becomes 1080 x 2400.
    const Vec2 size = pixels * std::max(referenceSize.x / pixels.x, referenceSize.y / pixels.y);
    resized_ |= size != root_.sizeDelta;
    root_.sizeDelta = size;
}

void Engine::Handle(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Pause: return SetPaused(true);
        case InputEvent::Kind::Resume: return SetPaused(false);
        case InputEvent::Kind::Quit: return RequestQuit();
        default:
            // Input that comes during a pause is dropped, not saved for later.
            if (!paused_) input_->Queue(event);
    }
}

void Engine::SetPaused(bool paused) {
    // Repeating the present state sends no message.
    if (std::exchange(paused_, paused) == paused) return;
    if (paused) input_->LiftPointer();
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::Broadcast(const std::function<void(Component&)>& message) {
    // Collected before the first message, because a handler may add or destroy nodes, which would
    // upset a walk through the live tree.
    std::vector<Ref<Component>> components;
    CollectComponents(root_, components);
    for (const auto& component : components) {
        if (component && component->started_) Guarded([&] { message(*component); });
    }
}

void Engine::Tick(double seconds) {
    if (paused_) return;
    ++frameCount_;
    time_ += seconds;
    deltaTime_ = static_cast<float>(seconds);
    // Cleared at the start and not the end, so that requests made during Draw still count in
    // NextDue.
    requested_ = Due::Never();

    bool busy = std::exchange(resized_, false) || !nextScene_.empty();
    if (!nextScene_.empty()) SwitchScene();
    busy |= StartComponents();
    busy |= input_->Dispatch();
    busy |= UpdateComponents();
    tweens.Step();
    sequences.Step();
    // What this frame made is set up before it is first drawn.
    busy |= StartComponents();
    tweens.BeginNew();
    Guarded([this] { root_.UpdateLayout(); });
    busy |= Sweep();
    busy |= sequences.TakeProgress();
    busy_ = busy;
}

Due Engine::NextDue() const {
    // What was started between frames counts too.
    if (busy_ || sequences.Progressed() || tweens.AnyRunning() || !nextScene_.empty()) return Due::Now();
    Due due = requested_;
    due |= sequences.NextDue();
    return due;
}

void Engine::Enlist(Component& component) {
    unstarted_.emplace_back(component);
}

bool Engine::StartComponents() {
    std::vector<Ref<Component>> due;
    // Destroyed and inactive components leave the list, and enabled ones move to `due`. A disabled
    // one on an active node stays and is looked at again in the next round.
    std::erase_if(unstarted_, [&](const Ref<Component>& component) {
        // An inactive node enlists its components again when it becomes active.
        if (!component || !component->node.IsActiveInScene()) return true;
        if (component->IsEnabled()) due.push_back(component);
        return component->IsEnabled();
    });
    // Stable, so components of equal StartOrder start in the order they were enlisted. What a
    // Start enlists goes to `unstarted_` and waits for the next round.
    std::ranges::stable_sort(due, {},
                             [](const Ref<Component>& component) { return component->StartOrder(); });
    bool started = false;
    for (const auto& component : due) {
        // Marked before Start is called, so a component that was enlisted twice starts once.
        if (!component || std::exchange(component->started_, true)) continue;
        started = true;
        updating_.push_back(component);
        component->ReportActivity();
        // Tested again because reporting the activity may have destroyed it.
        if (component) Guarded([&] { component->Start(); });
    }
    return started;
}

bool Engine::UpdateComponents() {
    // An Update may create components, but these join `updating_` in StartComponents, so the list
    // does not grow under this loop.
    for (const auto& component : updating_) {
        if (component && component->running_) Guarded([&] { component->Update(); });
    }
    // Also removes the destroyed ones, which the check below relies on when it uses the references
    // untested.
    std::erase_if(updating_,
                  [](const Ref<Component>& component) { return !component || !component->updates_; });
    return std::ranges::any_of(updating_, [](const Ref<Component>& component) {
        return component->running_ && component->UpdatesByItself();
    });
}

void Engine::Bury(std::unique_ptr<Referable> destroyed) {
    buried_.push_back(std::move(destroyed));
}

bool Engine::Sweep() {
    bool ended = sequences.Sweep();
    ended |= tweens.Sweep();
    ended |= !buried_.empty();
    // Moved out first, so a destructor that buries something more adds to a fresh list, which the
    // next Sweep frees.
    std::exchange(buried_, {}).clear();
    return ended;
}

// The result is a member that the next Draw refills.
const DrawList& Engine::Draw() {
    frame_.canvasSize = root_.Size();
    frame_.items.clear();
    Guarded([this] { Painter::PaintTree(root_, frame_); });
    return frame_;
}

Node& SceneRoot() {
    return *Engine::Current().scene_;
}

Node& PersistentRoot() {
    return *Engine::Current().persistent_;
}

Vec2 ScreenSize() {
    return Engine::Current().Root().Size();
}

double GameTime() {
    return Engine::Current().time_;
}

float DeltaTime() {
    return Engine::Current().deltaTime_;
}

uint64_t FrameCount() {
    return Engine::Current().frameCount_;
}

double RealTime() {
    return Service<Clock>().SecondsSinceStart();
}

Random& Rng() {
    return Service<Random>();
}

}  // namespace dizava
