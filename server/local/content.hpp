#pragma once

#include <filesystem>

#include "base/date_time.hpp"
#include "local/net/listener.hpp"
#include "local/net/target.hpp"

namespace dizava::server {

/// Files from fixed folders: those of the data folder's "content" first, then the built ones.
class ContentHost {
public:
    ContentHost(std::filesystem::path dataFolder, std::filesystem::path assetsFolder)
        : dataFolder_(std::move(dataFolder)), assetsFolder_(std::move(assetsFolder)) {}

    /// A reply that names the file, which is read as the reply is written.
    std::optional<HttpReply> Find(const Target& target) const;

private:
    std::vector<std::filesystem::path> Candidates(std::string_view folder,
                                                  const std::filesystem::path& name) const;

    std::filesystem::path dataFolder_, assetsFolder_;
};

/// The answer to an SNTP query; empty for any other datagram.
std::string AnswerTimeQuery(std::string_view query, DateTime now);

}  // namespace dizava::server
