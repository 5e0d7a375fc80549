#pragma once

#include "base/json_fields.hpp"
#include "engine/sequence.hpp"
#include "platform/backend_types.hpp"

namespace dizava {

/// The HTTP status of the backend's refusal; 0 for any other failure.
inline int StatusCodeOf(const std::exception& error) {
    const auto* refusal = dynamic_cast<const nakama::ApiError*>(&error);
    return refusal ? refusal->StatusCode : 0;
}

/// Whether the call failed before any answer came, so that the server may or may not have made it.
inline bool IsUnanswered(const std::exception& error) {
    return !dynamic_cast<const nakama::ApiError*>(&error) && !dynamic_cast<const MalformedJson*>(&error);
}

/// For a call of which only the outcome matters.
inline Task<bool> Succeeds(Reply<> reply) {
    try {
        co_await reply;
        co_return true;
    } catch (const std::exception&) {
        co_return false;
    }
}

}  // namespace dizava
