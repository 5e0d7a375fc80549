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
    /// Shows a client's request to the hook that the functions registered for it, if any, and gives it as the
    /// hook leaves it.
    json Before(const std::string& id, const Player& caller, const json& request);

private:
    std::string Dispatch(bool isHook, const std::string& id, const Player& caller,
                         const std::string& payload);
    /// Leaves the `nakama` module on the stack.
    void OfferModule(World& world);
    /// Calls the function below the arguments on the stack and leaves one result.
    void Invoke(int argumentCount);

    std::unique_ptr<lua_State, void (*)(lua_State*)> lua_;
};

}  // namespace dizava::server
