#pragma once

#include <stdexcept>
#include <string>

namespace dizava::server {

/// The protocol's error codes.
enum class Code {
    InvalidArgument = 3,
    NotFound = 5,
    AlreadyExists = 6,
    PermissionDenied = 7,
    FailedPrecondition = 9,
    Internal = 13,
    Unauthenticated = 16,
};

/// Ends a request and undoes it. A client is told `what()`, a server function `reason`.
class Refusal : public std::runtime_error {
public:
    Refusal(Code code, const std::string& message, const std::string& reason = "")
        : runtime_error(message), code(code), reason(reason.empty() ? message : reason) {}

    Code code;
    std::string reason;
};

/// Refuses a bad argument.
inline void Require(bool condition, const std::string& message) {
    if (!condition) throw Refusal(Code::InvalidArgument, message);
}

}  // namespace dizava::server
