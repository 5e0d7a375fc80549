#pragma once

#include "engine/image.hpp"
#include "online/player_metadata.hpp"
#include "platform/backend_types.hpp"

namespace dizava {

class Text;

/// A name of more than 16 characters is cut to 14 and "...".
std::string ShortDisplayName(const std::string& name);

/// Another player's metadata. When it is damaged, only its avatar is taken, or failing that a random one.
PlayerMetadata ReadPlayerMetadata(const nakama::User& user);

/// Shows a player's name and picture: the base of every row and message about a player. It can be used again
/// for another player at any time.
class PlayerView : public Component {
public:
    nakama::User User;
    PlayerMetadata playerMetadata;
    /// Made with AvatarImage.
    Wired<Ref<Image>> ProfileImage{"ProfileImage"};
    /// Each gets the short name; there may be none.
    Wired<std::vector<Ref<Text>>> nameTexts{"nameTexts"};

    /// Sets `User` and runs the three steps below.
    void ShowPlayer(nakama::User user);
    void SetPlayerMetadata() { playerMetadata = ReadPlayerMetadata(User); }
    void SetDisplayName();
    void SetProfilePicture();

    /// Shows the social-network picture of `socialId` when it comes, or avatar 0 when there is none.
    void CreateFacebookProfilePicture(const std::string& socialId);
    /// The same a frame later, with the loading picture meanwhile.
    void DownLoadImage(const std::string& socialId);

private:
    Sequence ShowSocialPicture(std::string socialId, bool nextFrame);

    SequenceHandle pictureRequest_;
};

}  // namespace dizava
