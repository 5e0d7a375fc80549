/*
 * Replays a recorded list of calls against the local server, in order, and compares each checked
 * answer with the recorded one. An entry is a frame to send, a frame to expect, a frame to pass
 * over or an HTTP request. What differs between the two servers, such as tokens, ids and cursors,
 * goes through one map from recorded text to local text: replies fill it and later requests and
 * comparisons read it, so entries can't be reordered or played alone.
 */
#include <regex>

#include "backend/fixture.hpp"
#include "backend/raw.hpp"
#include "base/encoding.hpp"
#include "base/json_fields.hpp"
#include "base/text.hpp"

namespace dizava {
namespace {

const std::filesystem::path recording = SourceFolder() / "tests/backend/recording";

/// Plays the calls recorded on a real server. Ids and cursors are matched up when they first appear.
class Replay : public testing::Test, TestBackend {
protected:
    Replay() : TestBackend(recording) {}

    void Play(const json& entry) {
        const std::string player = TextAt(entry, "socket");
        if (entry.contains("sent")) {
            sockets_.at(player).Send(Localised(entry["sent"].dump()));
            // A sent frame with a note is one that the server answers by hanging up.
            if (entry.contains("note")) ExpectClosed(player);
        } else if (entry.contains("received")) {
            ExpectAlike(entry["received"], json::parse(sockets_.at(player).Next().value()));
        } else if (entry["name"] == "note") {
            sockets_.at("ada").Next();  // the frame that the recording leaves out
        } else if (entry.contains("request")) {
            PlayRequest(entry, entry["request"], Localised(entry["request"]["path"]));
        }
    }

    // An unexpected frame still queued would be read before the pong, and so fail here.
    void ExpectNoMoreFrames() {
        for (auto& [player, socket] : sockets_) {
            socket.Send(R"({"cid":"last","ping":{}})");
            EXPECT_THAT(socket.Next().value(), HasSubstr("pong")) << player;
        }
    }

    const std::string calls = ReadFile(recording / "calls.json").value();

private:
    // The closed socket leaves the map, or ExpectNoMoreFrames would ping it at the end.
    void ExpectClosed(const std::string& player) {
        EXPECT_EQ(sockets_.at(player).Next(), std::nullopt);
        sockets_.erase(player);
    }

    void PlayRequest(const json& entry, const json& request, const std::string& path) {
        // These calls go through the "stage" function instead of their own path: "POST /v2/group"
        // and "POST /v2/group/x/join" match, while "POST /v2/group/x/kick" and "GET /v2/group" are
        // sent as they are.
        static const std::regex notTheGames(
            "POST /v2/(leaderboard/.*|group|.*/(join|leave|add|promote)(\\?.*)?)");
        if (path.starts_with("/ws")) {
            const std::string player = TextAt(entry, "socket");
            // The socket is built inside the map because its mutex keeps it from being moved. One
            // under an empty name is dropped at once, as no later entry can speak for it.
            EXPECT_EQ(
                sockets_.try_emplace(player, players.network, server->Port(), path).first->second.status,
                entry["status"]);
            sockets_.erase("");
        } else if (!std::regex_match(TextAt(request, "method") + " " + path, notTheGames)) {
            const std::string body =
                request.contains("body") ? request["body"].dump() : TextAt(request, "body_text");
            Compare(entry, path, Send(request, request["method"], path, body));
        } else if (entry["status"] == 200) {
            // Reached just for calls recorded with 200; other statuses of staged calls are passed
            // over. A reply with text is the local id that stands for the recorded one from here
            // on.
            const json call{{"path", path}, {"body", FieldAt(request, "body")}};
            const HttpResult result = Send(request, "POST", "/v2/rpc/stage?unwrap", call.dump());
            ASSERT_EQ(result.status, 200) << result.body;
            if (!result.body.empty()) local_[entry["reply"]["id"]] = result.body;
        }
    }

    HttpResult Send(const json& request, const std::string& method, const std::string& path,
                    const std::string& body) {
        return RawRequest(players.network, server->Port(), method, path,
                          Localised(TextAt(request, "authorization")), Localised(body));
    }

    // A login is remembered before the comparison, which needs its ids. The name is cut from the
    // end of the path, so username has to be the last parameter; 10 is the length of "&username=".
    void Compare(const json& entry, const std::string& path, const HttpResult& result) {
        ASSERT_EQ(result.status, entry["status"]) << result.body;
        json reply = json::parse(result.body), recorded = entry["reply"];
        if (const size_t name = path.find("&username="); name != path.npos) {
            Remember(path.substr(name + 10), reply);
        }
        // A real server's order within one second is arbitrary.
        for (json* list : {&reply, &recorded})
            if (list->contains("messages"))
                std::ranges::sort((*list)["messages"].get_ref<json::array_t&>(), {}, CodeOf);
        ExpectAlike(recorded, reply);
    }

    void Remember(const std::string& player, const json& session) {
        local_["<" + player + ">"] = session["token"];
        local_["<jwt>"] = session["refresh_token"];
        // The id is the 36 characters before the quote that precedes the username in the
        // recording's raw text. This relies on compact JSON with the id directly before the name;
        // if nothing is found, substr throws.
        const std::string recordedId = calls.substr(calls.find("\",\"username\":\"" + player) - 36, 36);
        local_[recordedId] =
            players.backend.NewClient(players.address)->RestoreSession(session["token"])->UserId();
    }

    static int64_t CodeOf(const json& message) { return IntegerAt(message, "code"); }

    void ExpectAlike(const json& recorded, const json& actual, const std::string& key = "") {
        if (key == "error" && !recorded.contains("code")) return;  // means nothing, and varies
        // Compares the names of the types, so an integer and a float both pass as "number" and are
        // then compared by value.
        ASSERT_EQ(recorded.type_name(), std::string(actual.type_name())) << key;
        if (recorded.is_string()) return ExpectSameText(recorded, actual, key);
        if (recorded.is_primitive()) {
            EXPECT_EQ(recorded, actual) << key;
            return;
        }
        // Equal sizes, with every recorded name present, mean that the reply has no extra fields
        // either. The items of an array are named by their index, hence stoi.
        ASSERT_EQ(recorded.size(), actual.size()) << recorded << "\n" << actual;
        for (const auto& [name, value] : recorded.items()) {
            ASSERT_TRUE(recorded.is_array() || actual.contains(name)) << name;
            ExpectAlike(value, recorded.is_array() ? actual[std::stoi(name)] : actual[name], name);
        }
    }

    void ExpectSameText(const std::string& recorded, const std::string& actual, const std::string& key) {
        static const std::regex uuid("[0-9a-f-]{36}");
        if (key.ends_with("_time")) {
            EXPECT_EQ(DateTime::Parse(actual).value().ToString(), actual);
        } else if (recorded == "<jwt>" || recorded == "pic") {
            EXPECT_NE(actual, "");
        } else if (IsJsonObject(recorded)) {
            ExpectAlike(json::parse(recorded), json::parse(actual), key);
        } else {
            // emplace keeps the first pairing. A new id or cursor therefore passes, but the same
            // recorded text must give the same local text when it returns.
            if (key.ends_with("cursor") || std::regex_match(recorded, uuid)) local_.emplace(recorded, actual);
            EXPECT_EQ(Localised(recorded), actual) << key;
        }
    }

    std::string Localised(std::string text) const {
        for (const auto& [recorded, local] : local_) text = ReplaceAll(text, recorded, local);
        return text;
    }

    // Initialised after the TestBackend base, whose players hold the server key.
    std::map<std::string, std::string> local_{
        {"<base64 of server key>", ToBase64(players.address.serverKey + ":")},
        {"<base64 of wrong key>", ToBase64("wrong:")}};
    std::map<std::string, RawSocket> sockets_;
};

TEST_F(Replay, TheLocalServerAnswersAsARealOneDid) {
    for (const json& entry : json::parse(calls)) {
        SCOPED_TRACE(entry.dump().substr(0, 200));
        // Stops at the first fatal failure, since later entries build on ids learnt from earlier
        // ones.
        ASSERT_NO_FATAL_FAILURE(Play(entry));
    }
    ExpectNoMoreFrames();
}

}  // namespace
}  // namespace dizava
