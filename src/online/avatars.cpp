/*
 * Names the sprites of the built-in avatars and fetches profile pictures from the social network.
 */
#include "online/avatars.hpp"

#include "base/encoding.hpp"
#include "base/log.hpp"
#include "engine/engine.hpp"
#include "platform/social_network.hpp"

namespace dizava {

Sprite AvatarSprite(int index) {
    // With 24 avatars, 23 gives "Avatars/23", while 24 and -1 both give "Avatars/0".
    return fmt::format("Avatars/{}", index >= 0 && index < avatarCount ? index : 0);
}

Sprite LoadingAvatar() {
    return "Sprites/avatar_unknown";
}

int RandomAvatarIndex() {
    return Rng().Range(0, avatarCount);
}

Task<Sprite> FetchSocialPicture(std::string socialId) {
    // The id is escaped because it becomes part of the request's path; "me" stays as it is.
    const SocialResult result = co_await Service<SocialNetwork>().Graph(
        UrlEscape(socialId) + "/picture?type=square&height=340&width=340");
    if (!result.Texture)
        LogError("*********** CreatePicture() hata verdi {} : {:.2f}", result.RawResult, RealTime());
    co_return result.Texture;
}

}  // namespace dizava
