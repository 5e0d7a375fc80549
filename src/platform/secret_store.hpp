#pragma once

#include <string>

#include "base/reply.hpp"

namespace dizava {

/// Protected storage for what signs the player in. Calls take effect in order, and never fail or block.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    /// Empty when there is none.
    virtual Reply<std::string> Load(const std::string& key) = 0;
    virtual void Store(const std::string& key, const std::string& secret) = 0;
};

}  // namespace dizava
