#pragma once

#include <map>

#include "base/random.hpp"
#include "engine/due.hpp"
#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "platform/display.hpp"
#include "platform/services.hpp"

namespace dizava {

class Input;

/// The canvas; the screen is this, grown to the window's shape.
inline constexpr Vec2 referenceSize{1080, 1920};
/// Sums of frame times that miss a deadline by less than this have met it.
inline constexpr double timeTolerance = 1e-4;

/// Runs the scene, a frame at a time. There is one at a time, and it needs the platform's services
/// throughout.
class Engine {
public:
    Engine();
    /// Tells the components that the application quits, and destroys them.
    ~Engine();
    static Engine& Current();

    using SceneBuilder = std::function<void(Node& root)>;
    void DefineScene(std::string name, SceneBuilder builder);
    /// Replaces the scene at the start of the next frame. Half a scene is no use, so what its builder throws,
    /// such as a damaged level record, comes out of Tick before anything has started.
    void LoadScene(std::string name);
    const std::string& SceneName() const { return sceneName_; }

    void SetWindowSize(Vec2 pixels);
    /// Pause, resume and quit act at once; the rest in the next frame.
    void Handle(const InputEvent& event);
    void Tick(double seconds);
    const DrawList& Draw();

    /// Asks for a frame by `due` at the latest, for what changes by itself without being a tween or a
    /// sequence, such as a clip or a countdown on screen. Holds for the frame being made and drawn, so ask
    /// again in the next one.
    void RequestFrame(Due due) { requested_ |= due; }
    /// When the next frame is needed if no input or answer comes first, as of the frame just made and
    /// drawn: at once while anything moves or has just changed, Due::Never() when nothing waits for time.
    Due NextDue() const;

    bool IsPaused() const { return paused_; }
    /// Asks whoever runs the frames to stop.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    Node& Root() { return root_; }
    Input& GetInput() { return *input_; }

    Sequences sequences;
    Tweens tweens;

private:
    friend class Node;
    friend Node& SceneRoot();
    friend Node& PersistentRoot();
    friend double GameTime();
    friend float DeltaTime();
    friend uint64_t FrameCount();

    void Enlist(Component& component);
    void Bury(std::unique_ptr<Referable> destroyed);
    void SwitchScene();
    /// These two give whether any started, or any of those that ran updates by itself.
    bool StartComponents();
    bool UpdateComponents();
    void Broadcast(const std::function<void(Component&)>& message);
    void SetPaused(bool paused);
    /// Gives whether anything had ended.
    bool Sweep();

    Provided<Engine> provided_{*this};
    Node root_;
    Node* scene_;
    Node* persistent_;
    std::unique_ptr<Input> input_;
    std::map<std::string, SceneBuilder> builders_;
    std::string sceneName_, nextScene_;
    std::vector<Ref<Component>> unstarted_, updating_;
    std::vector<std::unique_ptr<Referable>> buried_;
    DrawList frame_;
    double time_ = 0;
    float deltaTime_ = 0;
    uint64_t frameCount_ = 0;
    /// Whether the last frame changed anything or has parts that change by themselves.
    bool busy_ = true;
    bool resized_ = false;
    Due requested_;
    bool paused_ = false;
    bool quitRequested_ = false;
};

Node& SceneRoot();
/// The parent of what lasts for the whole run.
Node& PersistentRoot();
/// In canvas units.
Vec2 ScreenSize();

/// The sum of the frame times.
double GameTime();
float DeltaTime();
uint64_t FrameCount();
/// Seconds since the program started, pauses included.
double RealTime();
/// The game's random numbers.
Random& Rng();

/// The first component of a type anywhere, active or not, or null. Slow; keep the result.
template <class T>
T* FindInScene() {
    return Engine::Current().Root().GetInChildren<T>();
}

/// A static object of this type puts values that outlive scenes back to their defaults when the engine ends,
/// so that one process can run the game several times.
struct ResetAfterRun {
    explicit ResetAfterRun(void (*reset)());
};

}  // namespace dizava
