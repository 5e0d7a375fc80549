/*
 * Serves files from five URL prefixes and answers SNTP queries. The shelves below give ContentUrls
 * the addresses it hands out and give ContentHost::Find the patterns it matches, so a changed
 * prefix moves both together. Find goes from shelf to shelf and takes the first candidate that
 * opens; its reply carries a path and no body. AnswerTimeQuery stands apart from this and keeps no
 * state.
 */
#include "local/content.hpp"

#include <fstream>

#include "local/server.hpp"

namespace dizava::server {
namespace {

namespace fs = std::filesystem;

struct Shelf {
    std::string path;
    std::string_view folder;
};

// The last two share one folder, so a file in it answers under both prefixes.
const Shelf geoIp{"/content/geoip/", "geoip"}, remoteValues{"/content/remote/", "remote"},
    sectionPictures{"/content/imagesquillon/", "pictures"}, lists{"/content/cross/android/", "promo"},
    videos{"/content/cross/video/", "promo"};

// Refusing a leading dot also refuses "..", and without separators a name cannot leave its folder.
// The explicit length 3 keeps the NUL in the set, which would otherwise end at it.
bool IsPlainFileName(std::string_view name) {
    return !name.starts_with('.') && name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

std::string ContentType(const fs::path& file) {
    constexpr std::pair<const char*, const char*> types[] = {{".json", "application/json"},
                                                             {".txt", "text/plain; charset=utf-8"},
                                                             {".jpg", "image/jpeg"},
                                                             {".png", "image/png"},
                                                             {".ogv", "video/ogg"}};
    for (const auto& [extension, type] : types)
        if (file.extension() == extension) return type;
    return "application/octet-stream";
}

// Seconds since 1900 in the upper 32 bits, the fraction of a second in the lower 32, highest byte
// first. The fraction is rounded up so that cutting it back to milliseconds gives the same number:
// 1 ms becomes 4294968, while 4294967 would read as 0 ms.
std::string NtpTimestamp(DateTime time) {
    const auto milliseconds =
        static_cast<uint64_t>(time.UnixMilliseconds() - DateTime::From(1900, 1, 1).UnixMilliseconds());
    const uint64_t stamp = milliseconds / 1000 << 32 | (((milliseconds % 1000) << 32) + 999) / 1000;
    std::string bytes;
    for (int shift = 56; shift >= 0; shift -= 8) bytes += static_cast<char>(stamp >> shift);
    return bytes;
}

}  // namespace

ContentUrls::ContentUrls(const std::string& origin)
    : probe(origin + "/healthcheck"),
      regionGeoIp(origin + geoIp.path + "region.json"),
      privacyGeoIp(origin + geoIp.path + "privacy.json"),
      remoteSettings(origin + remoteValues.path + "settings.json"),
      remoteConfig(origin + remoteValues.path + "config.json"),
      pictures(origin + sectionPictures.path),
      promotionLists(origin + lists.path),
      promotionVideos(origin + videos.path) {}

std::optional<HttpReply> ContentHost::Find(const Target& target) const {
    for (const Shelf* shelf : {&geoIp, &remoteValues, &sectionPictures, &lists, &videos}) {
        const auto names = target.Match(shelf->path + "*");
        if (!names || !IsPlainFileName(names->front())) continue;
        for (const fs::path& file : Candidates(shelf->folder, names->front())) {
            // With an error code, a path that cannot be examined counts as no file instead of
            // throwing.
            std::error_code unreadable;
            if (fs::is_regular_file(file, unreadable) && std::ifstream(file).is_open())
                return HttpReply{200, "", ContentType(file), file};
        }
    }
    return std::nullopt;
}

std::vector<fs::path> ContentHost::Candidates(std::string_view folder, const fs::path& name) const {
    // The order is the precedence. For the picture "a.jpg" the last resort is "Prefabs/a.png", and
    // the content type then follows that file, not the requested name.
    std::vector files{dataFolder_ / "content" / folder / name, assetsFolder_ / "content" / folder / name};
    // Without a picture of its own a section gets the built-in one; the game tells the format from the bytes.
    if (folder == sectionPictures.folder)
        files.push_back(assetsFolder_ / "Prefabs" / fs::path(name).replace_extension(".png"));
    return files;
}

std::string AnswerTimeQuery(std::string_view query, DateTime now) {
    constexpr int clientMode = 3, serverMode = 4, versionBits = 0x38;
    // The fixed part of a packet is 48 bytes, and the reads below rely on it. The mode is the low
    // three bits of the first byte.
    if (query.size() < 48 || (query[0] & 7) != clientMode) return "";
    std::string answer(12, '\0');
    // The client's version is kept: 0x23, version 4 from a client, becomes 0x24.
    answer[0] = static_cast<char>((query[0] & versionBits) | serverMode);
    answer[1] = 1;  // stratum
    const std::string stamp = NtpTimestamp(now);
    // The reference and its time, then when the query was sent, received and answered.
    return answer + "LOCL" + stamp + std::string(query.substr(40, 8)) + stamp + stamp;
}

}  // namespace dizava::server
