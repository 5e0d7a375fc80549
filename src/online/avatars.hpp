#pragma once

#include "engine/image.hpp"

namespace dizava {

inline constexpr int avatarCount = 24;

/// Avatar 0 for an index outside the set.
Sprite AvatarSprite(int index);
/// Stands in while a picture loads or the player is not known.
Sprite LoadingAvatar();
int RandomAvatarIndex();

/// Asks the social network for the picture of a user, or of "me". Gives no picture, and logs why, when the
/// answer has none; throws when the request cannot be sent.
Task<Sprite> FetchSocialPicture(std::string socialId);

}  // namespace dizava
