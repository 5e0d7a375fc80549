/*
 * Small helpers for interface nodes: a slide, a submit hook, two endless animations and a button
 * that opens a link. The animations are tied to their component being enabled: each starts on
 * enable and is stopped on disable, so switching a component off and on restarts its effect.
 */
#include "meta/ui_effects.hpp"

#include "engine/button.hpp"
#include "engine/engine.hpp"
#include "engine/image.hpp"
#include "engine/text_input.hpp"
#include "gameplay/game_manager.hpp"
#include "platform/device.hpp"
#include "services/thread_dispatcher.hpp"

namespace dizava {

void AnimationUtilities::MoveObject(Node& rectTransform, Vec2 from, Vec2 to, float duration) {
    // Compares the current position, not `from`, with the target: a node already within 0.00001 of
    // `to` stays put even if `from` is far away.
    if ((rectTransform.anchoredPosition - to).Length() < 1e-5f) return;
    Tween(rectTransform, duration,
          [&rectTransform, from, to](float t) { rectTransform.anchoredPosition = Lerp(from, to, t); });
}

void InputFieldExtensions::OnActuallySubmitted(
    TextInput& inputField, std::function<void(const std::string&)> onActuallySubmittedCallback) {
    inputField.onSubmit.Add(inputField, std::move(onActuallySubmittedCallback));
}

Sequence FadeScript::Flicker() {
    // A node without an image ends the sequence at once; otherwise it runs until OnDisable stops
    // it.
    for (const Ref<Surface> image = node.Get<Surface>(); image;) {
        const float dimming = Rng().Range(0.3f, 1.f), brightening = Rng().Range(0.2f, 1.f);
        FadeTo(*image, 0.65f, dimming);
        co_await Seconds(dimming);
        FadeTo(*image, 1, brightening);
        co_await Seconds(brightening);
    }
}

void RotateScript::OnEnable() {
    RotateBy(node, {.z = static_cast<float>(Degree)}, Duration).Delay(0.1f).Loop();
}

void RotateScript::OnDisable() {
    // The loop has no end of its own, and enabling again would add a second one to it.
    CancelTweens(node);
}

void OpenLink(const std::string& url) {
    Service<Device>().OpenUrl(url).Then([](const Reply<bool>& opened) {
        if (opened.Get()) return;
        // The manager is looked up when the queued action runs, not when the reply arrives, and
        // without one the warning is dropped.
        ThreadDispatcher::AddAction([] {
            if (GameManager::instance)
                GameManager::instance->ShowWarningPanel("Bağlantıyı açacak bir uygulama bulunamadı.", false);
        });
    });
}

void OpenURL::Start() {
    const Ref<Button> button = node.Get<Button>();
    button->onClick.Add(*this, [this] { OpenLink(URL); });
}

}  // namespace dizava
