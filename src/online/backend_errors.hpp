#pragma once

#include "engine/sequence.hpp"
#include "platform/backend_types.hpp"

namespace dizava {

/// The HTTP status of the backend's refusal; 0 for any other failure.
inline int StatusCodeOf(const std::exception& error) {
    const auto* refusal = dynamic_cast<const nakama::ApiError*>(&error);
    return refusal ? refusal->StatusCode : 0;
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
