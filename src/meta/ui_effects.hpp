#pragma once

#include <string>

#include "engine/node.hpp"

namespace dizava {

class TextInput;

namespace AnimationUtilities {
/// Slides a node from `from` to `to` at an even pace, unless it is at `to` already.
void MoveObject(Node& rectTransform, Vec2 from, Vec2 to, float duration);
}  // namespace AnimationUtilities

namespace InputFieldExtensions {
/// A field submits only on Enter, never when its edit is abandoned.
void OnActuallySubmitted(TextInput& inputField,
                         std::function<void(const std::string&)> onActuallySubmittedCallback);
}  // namespace InputFieldExtensions

/// Makes the image of its node flicker like a glow.
class FadeScript final : public Component {
public:
    void OnEnable() override { Run(Flicker()); }
    void OnDisable() override { StopAllSequences(); }
    void CopyTo(Node& target) const override { target.Add<FadeScript>(); }

private:
    Sequence Flicker();
};

/// Spins its node without end.
class RotateScript final : public Component {
public:
    int Degree = 360;
    float Duration = 1;

    void OnEnable() override;
    void OnDisable() override;
    void CopyTo(Node& target) const override { target.Add<RotateScript>(*this); }
};

/// Hands a link to the program that opens it, and tells the player briefly when none could.
void OpenLink(const std::string& url);

/// Makes its node's button open an address.
class OpenURL final : public Component {
public:
    std::string URL;

    void Start() override;
};

}  // namespace dizava
