#pragma once

#include "local/records/world.hpp"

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

    /// The hooks that the functions register around the server's own calls, named as a real server names
    /// them. One that runs before a call gives the request to go on with, changed or not, or nothing when it
    /// stops the call; what it raises becomes a Refusal. Without a hook the request goes on as it is.
    std::optional<json> Before(const std::string& name, const Player& caller, const json& request);
    /// Its failure is only logged, since the call has been made.
    void After(const std::string& name, const Player& caller, const json& reply, const json& request);
    /// The same for a message on the socket, which holds its kind and its "cid".
    std::optional<json> BeforeMessage(const std::string& name, const Player& caller, const json& envelope);

private:
    static json ContextOf(const Player& caller, const std::string& mode);
    json Dispatch(const char* kind, const std::string& id, const json& context,
                  std::initializer_list<json> arguments);
    /// Leaves the `nakama` module on the stack.
    void OfferModule(World& world);
    /// Calls the function below the arguments on the stack and leaves one result.
    void Invoke(int argumentCount);

    std::unique_ptr<lua_State, void (*)(lua_State*)> lua_;
};

}  // namespace dizava::server
