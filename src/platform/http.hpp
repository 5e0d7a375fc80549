#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "base/reply.hpp"

namespace dizava {

struct HttpResponse {
    int status = 0;
    std::string body;
};

/// A request that got no answer (status 0), or an answer of status 400 and up.
class HttpError : public std::runtime_error {
public:
    explicit HttpError(const std::string& message, int status = 0) : runtime_error(message), status(status) {}

    int status;
};

/// Web requests. Redirects are followed, certificates checked and bodies bounded in size; a failure is an
/// HttpError. A time-out is in real seconds and covers the whole request. Safe on any thread.
class Http {
public:
    static constexpr double defaultTimeout = 30;
    static constexpr size_t largestDownload = 64 << 20;

    virtual ~Http() = default;

    virtual Reply<HttpResponse> Get(const std::string& url, double timeout = defaultTimeout) = 0;
    virtual Reply<HttpResponse> Head(const std::string& url, double timeout = defaultTimeout) = 0;
    /// The body goes to a file beside `file` as it comes, which takes its place once it is complete; a
    /// failure, also that of a body over `largest` bytes, leaves what was there.
    virtual Reply<> Download(const std::string& url, const std::filesystem::path& file,
                             double timeout = defaultTimeout, size_t largest = largestDownload) = 0;
};

}  // namespace dizava
