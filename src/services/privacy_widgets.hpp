#pragma once

#include "engine/input.hpp"

namespace dizava {

class Box;
class Button;
class Text;

/// The do-not-sell screen.
class CustomGdpr final : public Component {
public:
    Wired<Ref<Text>> headerText{"headerText"};
    Wired<Ref<Text>> descriptionText{"descriptionText"};
    Wired<Ref<Text>> acceptText{"acceptText"};
    Wired<Ref<Text>> consentText{"consentText"};
    Wired<Ref<Button>> acceptButton{"acceptButton"};
    /// A two-letter code, for LocalizeTexts.
    std::string language;

    void Open();
    void Close();
    void LocalizeTexts();

    void Start() override;
};

/// The do-not-sell switch, on the node of a Toggle.
class CustomGdprSwitchToggle final : public Component {
public:
    /// Placed for off; on is its mirror image through the centre.
    Wired<Ref<Node>> handle{"handle"};
    Wired<Ref<Box>> backgroundImage{"backgroundImage"};
    Color onBackground, offBackground;

    void Start() override;

private:
    void OnSwitch(bool isOn);

    Vec2 _handlePosition;
};

/// Opens the links of the Text on its node.
class CustomGdprTermsAndPrivacyText final : public PointerHandler {
public:
    void OnPointerClick(const Pointer& pointer) override;
};

/// Opens the privacy screen that applies with the button of its node, or hides that when none does.
class PrivacySettingsButton final : public Component {
public:
    bool autoLocalization = true;

    void LocalizeTexts();
    static void OnClick();

    void Start() override;
};

/// For developers: resets the consent, and shows and hides a tab.
class TovraGdprTester final : public Component {
public:
    Wired<Ref<Button>> resetConsentButton{"resetConsentButton"};
    Wired<Ref<Button>> openSettingsButton{"openSettingsButton"};
    Wired<Ref<Button>> closeSettingsButton{"closeSettingsButton"};
    Wired<Ref<Node>> settingsTab{"settingsTab"};

    void Start() override;
};

/// For developers: the consent step without adverts.
class MyAdManagerTemp final : public Component {
public:
    void Start() override;
};

}  // namespace dizava
