#pragma once

#include "local/world.hpp"

struct lua_State;

namespace dizava::server {

/// Runs the server functions. What a real server's Lua lacks is missing here too, so that what works here
/// works there.
class Runtime {
public:
    /// Runs every .lua file in `folder`, or throws std::runtime_error.
    Runtime(World& world, const std::filesystem::path& folder);

    /// Gives the function's reply; what it raises becomes a Refusal.
    std::string Call(const std::string& id, const Player& caller, const std::string& payload);

private:
    /// Leaves the `nakama` module on the stack.
    void OfferModule(World& world);
    /// Calls the function below the arguments on the stack and leaves one result.
    void Invoke(int argumentCount);

    std::unique_ptr<lua_State, void (*)(lua_State*)> lua_;
};

}  // namespace dizava::server
