/*
 * Fills the name texts and the picture of a player from the backend's user record. ShowPlayer
 * needs its order: the user is stored first, the metadata is then read from it, and the picture is
 * chosen by the avatar index in that metadata. A social-network picture is fetched by a sequence
 * kept in pictureRequest_, and each new request stops the one before it.
 */
#include "online/player_view.hpp"

#include "base/json_fields.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/text.hpp"
#include "online/avatars.hpp"

namespace dizava {

std::string ShortDisplayName(const std::string& name) {
    return Length(name) > 16 ? Substring(name, 0, 14) + "..." : name;
}

PlayerMetadata ReadPlayerMetadata(const nakama::User& user) {
    try {
        return PlayerMetadata::FromJson(user.Metadata);
    } catch (const MalformedJson& error) {
        LogInfo("error ex:{}", error.what());
    }
    // The full record could not be read, so its season and points are given up: the result has an
    // empty season and four zeros.
    try {
        return PlayerMetadata::Fresh(AvatarIndexIn(user.Metadata));
    } catch (const MalformedJson& error) {
        LogInfo("error ex:{}", error.what());
    }
    return PlayerMetadata::Fresh(RandomAvatarIndex());
}

void PlayerView::ShowPlayer(nakama::User user) {
    User = std::move(user);
    SetPlayerMetadata();
    SetDisplayName();
    SetProfilePicture();
}

void PlayerView::SetDisplayName() {
    for (const Ref<Text>& text : nameTexts) text->SetPlain(ShortDisplayName(User.DisplayName));
}

void PlayerView::SetProfilePicture() {
    // Stopped even when the new player has an ordinary avatar, or a late picture of the previous
    // player would replace it.
    pictureRequest_.Stop();
    const bool social = playerMetadata.avatar_index == socialAvatar;
    ProfileImage->sprite = social ? LoadingAvatar() : AvatarSprite(playerMetadata.avatar_index);
    if (social) CreateFacebookProfilePicture(User.FacebookId);
}

void PlayerView::CreateFacebookProfilePicture(const std::string& socialId) {
    pictureRequest_.Stop();
    pictureRequest_ = Run(ShowSocialPicture(socialId, false));
}

void PlayerView::DownLoadImage(const std::string& socialId) {
    pictureRequest_.Stop();
    ProfileImage->sprite = LoadingAvatar();
    pictureRequest_ = Run(ShowSocialPicture(socialId, true));
}

Sequence PlayerView::ShowSocialPicture(std::string socialId, bool nextFrame) {
    if (nextFrame) co_await NextFrame();
    try {
        const Sprite picture = co_await FetchSocialPicture(socialId);
        ProfileImage->sprite = picture ? picture : AvatarSprite(0);
    } catch (const std::exception& error) {
        LogInfo("FB.API cagrilirken hata olusutu {}", error.what());
    }
}

}  // namespace dizava
