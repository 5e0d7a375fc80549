/*
 * Ties the privacy controls of the scene to TovraGdprManager. Most controls subscribe to their
 * buttons or toggle in Start, and the handlers pass the player's choice on or open the fitting
 * screen. The wording comes from PrivacyTextsIn.
 */
#include "services/privacy_widgets.hpp"

#include "engine/button.hpp"
#include "engine/image.hpp"
#include "engine/text.hpp"
#include "meta/dialog_motion.hpp"
#include "meta/ui_effects.hpp"
#include "platform/consent.hpp"
#include "platform/device.hpp"
#include "services/privacy_texts.hpp"
#include "services/tovra_gdpr_manager.hpp"

namespace dizava {

void CustomGdpr::Start() {
    acceptButton->onClick.Add(*this, &CustomGdpr::Close);
}

void CustomGdpr::Open() {
    OpenDialog(node);
}

// TovraGdprManager::Init calls this through CloseCustomGdpr whether or not the screen is open,
// hence the test.
void CustomGdpr::Close() {
    if (IsDialogOpen(node)) CloseDialog(node);
}

void CustomGdpr::LocalizeTexts() {
    const PrivacyTexts& texts = PrivacyTextsIn(language);
    headerText->text = Markup(std::string(texts.header));
    descriptionText->text = Markup(texts.Description());
    acceptText->text = Markup(std::string(texts.accept));
    consentText->text = Markup(std::string(texts.consent));
}

void CustomGdprSwitchToggle::Start() {
    Toggle& toggle = *node.Get<Toggle>();
    toggle.onValueChanged.Add(*this, &CustomGdprSwitchToggle::OnSwitch);
    // Taken before OnSwitch first moves the handle. Later positions are computed from this one, so
    // repeated switching cannot drift: (30, 0) for off gives (-30, 0) for on.
    _handlePosition = handle->anchoredPosition;
    toggle.SetOn(TovraGdprManager::IsDoNotSell());
    // Called directly so that colour and handle fit the stored choice even if SetOn raised no
    // event. A second call changes nothing, as the preference is written only when it differs.
    OnSwitch(toggle.IsOn());
}

void CustomGdprSwitchToggle::OnSwitch(bool isOn) {
    TovraGdprManager::SetIsDoNotSell(isOn);
    backgroundImage->color = isOn ? onBackground : offBackground;
    handle->anchoredPosition = _handlePosition * (isOn ? -1.f : 1.f);
}

void CustomGdprTermsAndPrivacyText::OnPointerClick(const Pointer& pointer) {
    if (const auto link = node.Get<Text>()->LinkAt(pointer.position)) OpenLink(*link);
}

void PrivacySettingsButton::Start() {
    Button& button = *node.GetInChildren<Button>();
    button.onClick.Add(*this, OnClick);
    // The type is settled only by the consent step; if that is over, the check runs at once,
    // otherwise it waits in the manager's event.
    TovraGdprManager::SubscribeOnInitialize(button, [&button] {
        if (TovraGdprManager::GdprType() == TovraGdprType::None) button.node.SetActive(false);
    });
    LocalizeTexts();
}

void PrivacySettingsButton::LocalizeTexts() {
    if (autoLocalization)
        node.GetInChildren<Text>()->text =
            Markup(std::string(PrivacyTextsIn(Service<Device>().SystemLanguage()).button));
}

// Asks for the type anew on each click, because the consent status may have changed since Start.
void PrivacySettingsButton::OnClick() {
    switch (TovraGdprManager::GdprType()) {
        case TovraGdprType::Default: return TovraGdprManager::ShowPrivacyOptionsForm();
        case TovraGdprType::Custom: return TovraGdprManager::OpenCustomGdpr();
        case TovraGdprType::None: return;
    }
}

void TovraGdprTester::Start() {
    resetConsentButton->onClick.Add(*this, [] { Service<Consent>().Reset(); });
    openSettingsButton->onClick.Add(*this, [this] { settingsTab->SetActive(true); });
    closeSettingsButton->onClick.Add(*this, [this] { settingsTab->SetActive(false); });
}

void MyAdManagerTemp::Start() {
    TovraGdprManager::Instance()->Init({});
}

}  // namespace dizava
