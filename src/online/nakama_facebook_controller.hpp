#pragma once

#include "engine/image.hpp"
#include "gameplay/screens.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class Button;
class PlayerDataStorage;
enum class FacebookResponse;

/// The player's side of linking a social-network account: the connect panel with its conflict page, the
/// buttons that lead there, and the cloud save that a link brings.
class NakamaFacebookController final : public SingletonBehaviour<NakamaFacebookController> {
public:
    static constexpr int firstLinkBonus = 200;

    Wired<Ref<Node>> FacebookConnectPanel{"FacebookConnectPanel"};
    Wired<Ref<Node>> FacebookConnectInnerPanel{"FacebookConnectInnerPanel"};
    Wired<Ref<Node>> FacebookConnectConflictPanel{"FacebookConnectConflictPanel"};
    Wired<Ref<Button>> ConnectButtonFacebookConnectPanel{"ConnectButtonFacebookConnectPanel"};
    Wired<Ref<Button>> ConnectButtonSettingsScreen{"ConnectButtonSettingsScreen"};
    Wired<Ref<Button>> ConnectButtonMainScreen{"ConnectButtonMainScreen"};
    Wired<Ref<Button>> MigrateButton{"MigrateButton"};
    Wired<Ref<PlayerDataStorage>> playerDataStorage{"playerDataStorage"};
    /// The player's own picture, once it has come.
    Sprite FBSprite;
    /// This scene's login went through the social network.
    bool IsFacebookReady = false;

    void OpenFacebookPanel();
    void CloseFacebookPanel();
    void OnFacebookConnectFBConnectPanel();
    void MigrateAccount() { Run(Migrate()); }

    /// "Çıkış Yap" while this device is logged in to the account's link, else "Giriş Yap", which links.
    void ShowConnectButtonSettingsScreen();
    void OnConnectButtonSettingsScreenClick();

    void InitFBConnectButtonInMainScreen();
    void ShowFBConnectButtonInMainScreen();
    void HideFBConnectButtonInMainScreen();

    /// Uploads the progress after a new level.
    void HandlePlayerData() { Run(UploadProgress()); }
    /// Merges the progress with the cloud copy.
    void OnProcessControl() { Run(MergeProgress()); }
    void CreateFacebookProfilePicture() { Run(CreatePicture()); }

private:
    void LinkFacebook();
    void OnFacebookRespondedAsync(FacebookResponse response);
    void ShowPage(Node& page);
    void ReportRefusal(Button& toRetry);
    Sequence Migrate();
    Sequence OnFacebookLinkedFirstTimeAsync();
    Sequence ShowButtonOnceConnected();
    Sequence UploadProgress();
    Sequence MergeProgress();
    Sequence CreatePicture();

    SavedScreen currentScreen;
    SequenceHandle showingButton_;
};

/// "Çıkış Yap" on the button while a user is logged in, else "Giriş Yap".
void SetLoginCaption(Button& button, bool loggedIn);

}  // namespace dizava
