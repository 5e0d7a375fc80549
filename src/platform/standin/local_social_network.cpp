/*
 * Plays a social network on the device, where being logged in means having a non-empty name, kept
 * in memory and in a profile file. A login or an invitation opens a question as a stored promise,
 * which SignIn, SendInvitation or Cancel settles later; faults can settle it at once. Starting
 * either one cancels whatever is open, so at most one question waits. Graph requests are answered
 * immediately from the name and from drawn portraits.
 */
#include "platform/standin/local_social_network.hpp"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "base/color.hpp"
#include "base/encoding.hpp"
#include "base/files.hpp"
#include "base/json_fields.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "platform/backend.hpp"
#include "platform/standin/journal.hpp"

namespace dizava {
namespace {

constexpr int portraitSize = 340;

template <class T>
void Settle(std::optional<Promise<T>>& question, const SocialResult& result) {
    // The question is cleared before it is resolved, so a continuation can ask a new one. Without
    // an open question nothing happens, which lets callers settle unconditionally.
    if (const auto asked = std::exchange(question, {})) asked->Resolve(result);
}

SocialResult Failure(const std::string& error) {
    return {.Error = error, .RawResult = DumpJson({{"error", error}})};
}

/// A white head and shoulders on a colour that follows from the id.
std::string PortraitPixels(const std::string& id) {
    constexpr std::array grounds{0xFF9A1F, 0x27BFD6, 0xC760F0, 0x3FBF47, 0xEE6C4A, 0x5876C9, 0xF5429B};
    // The first byte of the hash picks the colour: 16 % 7 = 2 gives the third one.
    const Color ground = Color::Hex(grounds[static_cast<unsigned char>(Md5(id)[0]) % grounds.size()]);
    std::string pixels;
    for (int row = 0; row < portraitSize; ++row) {
        for (int column = 0; column < portraitSize; ++column) {
            const auto x = static_cast<float>(column), y = static_cast<float>(row);
            // How far the pixel lies inside the head (radius 66) or the shoulders (radius 112),
            // whichever is more; negative outside both.
            const float inside =
                std::max(66 - Vec2{x - 170, y - 130}.Length(), 112 - Vec2{x - 170, y - 325}.Length());
            // Blends the edge over two pixels: at column 170, row 65, inside is 66 - 65 = 1, so
            // the pixel is half white.
            const float white = std::clamp(inside / 2, 0.f, 1.f);
            for (const float channel : {ground.r, ground.g, ground.b, 1.f})
                pixels += static_cast<char>(std::lround(255 * std::lerp(channel, 1.f, white)));
        }
    }
    return pixels;
}

}  // namespace

LocalSocialNetwork::LocalSocialNetwork(const std::filesystem::path& dataFolder, Pictures& pictures)
    : profileFile_(dataFolder / "social-profile"),
      invitationsFile_(dataFolder / "invitations.jsonl"),
      pictures_(pictures) {}

std::string LocalSocialNetwork::ProfileId(const std::string& name) {
    // " Anna " and "anna" give the same id. Any change to these steps gives existing names new
    // ids.
    return ToHex(Md5(ToLower(Trim(name)))).substr(0, 16);
}

Reply<> LocalSocialNetwork::Init() {
    // Only the first call reads the file, so a repeated Init cannot undo a later login or logout.
    // If the file cannot be read, the current name stays.
    if (!std::exchange(initialized_, true)) name_ = Trim(ReadFile(profileFile_).value_or(name_));
    const Promise<> done;
    done.Resolve();
    return done.GetReply();
}

void LocalSocialNetwork::SetProfile(const std::string& name) {
    // Set before the write, so the profile holds for this run even if saving fails. An empty name
    // is a logout, and saving it keeps the next start logged out.
    name_ = Trim(name);
    try {
        WriteFileAtomically(profileFile_, name_, FileAccess::OwnerOnly);
    } catch (const std::system_error& error) {
        LogError("The test profile lasts for this run only: {}", error.what());
    }
}

std::optional<AccessToken> LocalSocialNetwork::CurrentAccessToken() const {
    if (name_.empty()) return std::nullopt;
    const std::string id = ProfileId(name_);
    // The permissions are those of the latest login request, granted in full.
    return AccessToken{nakama::TestProfileToken(id), id, permissions_};
}

LocalSocialNetwork::Question LocalSocialNetwork::Pending() const {
    if (login_) return Question::Login;
    return invitation_ ? Question::Invitation : Question::None;
}

Reply<std::optional<SocialResult>> LocalSocialNetwork::LogInWithReadPermissions(
    const std::vector<std::string>& permissions) {
    Cancel();
    permissions_ = permissions;
    // The reply is taken first because settling empties login_. If loginUnavailable has already
    // done so, the loginError line has no effect.
    const auto reply = login_.emplace().GetReply();
    if (faults.loginUnavailable) std::exchange(login_, {})->Resolve(std::nullopt);
    if (!faults.loginError.empty()) Settle(login_, Failure(faults.loginError));
    return reply;
}

// The filter is ignored, as there are no friends to choose from here.
Reply<SocialResult> LocalSocialNetwork::AppRequest(const std::string& message, const std::string&) {
    Cancel();
    invitationMessage_ = message;
    const auto reply = invitation_.emplace().GetReply();
    if (!IsLoggedIn()) Settle(invitation_, Failure("nobody is logged in"));
    if (!faults.invitationError.empty()) Settle(invitation_, Failure(faults.invitationError));
    return reply;
}

void LocalSocialNetwork::SignIn(const std::string& name) {
    // The profile must be in place before the login settles, so that whoever waits for it finds an
    // access token. The empty result means success.
    SetProfile(name);
    Settle(login_, {});
}

void LocalSocialNetwork::SendInvitation() {
    if (!invitation_) return;
    const nlohmann::json record{{"from", name_}, {"message", invitationMessage_}};
    AppendToJournal(invitationsFile_, record);
    Settle(invitation_, {.RawResult = DumpJson(record)});
}

void LocalSocialNetwork::Cancel() {
    const SocialResult cancelled{.Cancelled = true, .RawResult = R"({"cancelled":true})"};
    Settle(login_, cancelled);
    Settle(invitation_, cancelled);
}

Reply<SocialResult> LocalSocialNetwork::Graph(const std::string& path) {
    if (!initialized_ || faults.graphUnsendable) throw std::runtime_error("the social network is not ready");
    const Promise<SocialResult> result;
    result.Resolve(faults.graphError.empty() ? Answer(path) : Failure(faults.graphError));
    return result.GetReply();
}

SocialResult LocalSocialNetwork::Answer(const std::string& path) {
    // "me?fields=first_name" splits into the id "me" and the wanted part "?fields=first_name". A
    // path without a separator is all id.
    std::string id = path.substr(0, path.find_first_of("/?"));
    const std::string wanted = path.substr(id.size());
    const bool own = id == "me";
    if (own) id = IsLoggedIn() ? ProfileId(name_) : "";
    if (id.empty()) return Failure("no such profile");
    if (own && wanted == "?fields=first_name")
        return {.RawResult = DumpJson({{"id", id}, {"first_name", Split(name_, ' ').front()}})};
    // Pictures work for any non-empty id, known or not; the first name is given only for "me".
    if (!wanted.starts_with("/picture")) return Failure("no such field");

    // The map holds weak pointers, so a portrait is shared while somebody uses it and drawn again
    // after that. "me" was replaced by the real id above, so both share one picture.
    PicturePtr portrait = portraits_[id].lock();
    if (!portrait) portrait = pictures_.FromPixels(portraitSize, portraitSize, PortraitPixels(id));
    portraits_[id] = portrait;
    return {.Texture = portrait};
}

}  // namespace dizava
