/*
 * Hosts the server functions in one Lua state. The constructor offers the C++ calls as the
 * `nakama` module, then runs the bootstrap, which cuts down the standard library, loads the
 * sources and returns a dispatcher. Call and the hooks go through Dispatch, which pushes kind, id,
 * context and arguments for that dispatcher and converts its result back to JSON. In the other
 * direction CallFromLua takes a script's call to a LuaCall. An error that Lua raises under Invoke
 * comes out as a Refusal.
 */
#include "local/lua/runtime.hpp"

#include <lua.hpp>

#include "base/files.hpp"
#include "base/log.hpp"
#include "local/lua/calls.hpp"
#include "local/lua/values.hpp"

namespace dizava::server {
namespace {

constexpr const char* dispatcherKey = "dizava.dispatcher";

/// Gets the `nakama` module and the sources by name. Narrows the language, runs the sources and gives the
/// function that dispatches calls.
constexpr std::string_view bootstrap = R"lua(
local nk, sources = ...
local date, time, compile = os.date, os.time, loadstring

local function now() return math.floor(nk.time() / 1000) end

os = {clock = os.clock, difftime = os.difftime}
function os.time(fields) return fields and time(fields) or now() end
function os.date(format, at)
  local result = date((string.gsub(format or "%c", "%%([jUVW])", "%%%%%1")), at or now())
  if type(result) == "table" then result.wday = result.wday - 1 end
  return result
end
getmetatable("").__index = nil
io, coroutine, debug, package, module, dofile, loadfile = nil

local handlers, loaded = {rpc = {}, before = {}, after = {}, rt_before = {}, rt_after = {}}, {nakama = nk}
local function registrar(kind)
  return function(handler, id)
    assert(type(handler) == "function" and type(id) == "string" and id ~= "", "expects a function and an id")
    handlers[kind][string.lower(id)] = handler
  end
end
nk.register_rpc = registrar("rpc")
nk.register_req_before, nk.register_req_after = registrar("before"), registrar("after")
nk.register_rt_before, nk.register_rt_after = registrar("rt_before"), registrar("rt_after")
function require(name)
  if loaded[name] == nil then
    local source = assert(sources[name], "module " .. name .. " not found")
    loaded[name] = assert(compile(source, "@" .. name .. ".lua"))(name) or true
  end
  return loaded[name]
end

local names = {}
for name in pairs(sources) do names[#names + 1] = name end
table.sort(names)
for _, name in ipairs(names) do require(name) end

-- A hook gives {pass = true} when there is none, else {request = what it returned}.
return function(kind, id, context, ...)
  local handler = handlers[kind][string.lower(id)]
  if handler == nil then
    if kind == "rpc" then error({"RPC function not found", 5}) end
    return {pass = true}
  end
  local ok, reply = pcall(handler, context, ...)
  if not ok then error(type(reply) == "string" and string.gsub(reply, "^[%w_]+%.lua:%d+: ", "") or reply, 0) end
  if kind ~= "rpc" then return {request = type(reply) == "table" and reply or nil} end
  if reply ~= nil and type(reply) ~= "string" then error("Runtime function returned invalid data.", 0) end
  return reply or ""
end
)lua";

/// Each call is all or nothing, since the function may catch its failure and go on.
int CallFromLua(lua_State* lua) {
    World& world = *static_cast<World*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const LuaCall& call = *static_cast<const LuaCall*>(lua_touserdata(lua, lua_upvalueindex(2)));
    std::string reason;
    try {
        json values = json::array();
        // Converted before the transaction opens, so a value that JSON cannot hold fails without
        // touching the database.
        for (int i = 1, count = lua_gettop(lua); i <= count; ++i) values.push_back(FromLua(lua, i));
        LuaCall::Results results;
        world.db.Transact([&] { results = call.run(world, Arguments(std::move(values))); });
        for (const json& result : results) PushToLua(lua, result);
        return static_cast<int>(results.size());
    } catch (const Refusal& refusal) {
        reason = refusal.reason;
    } catch (const std::exception& error) {
        reason = error.what();
    }
    // Outside the try, since luaL_error does not return. It puts the script's position in front,
    // as in `shop.lua:12: group_create: reason`, which the dispatcher strips if the script lets
    // the error through. The refusal's code is not carried, so the outcome is then Internal.
    return luaL_error(lua, "%s: %s", call.name, reason.c_str());
}

json ReadSources(const std::filesystem::path& folder) {
    json sources = json::object();
    std::error_code missing;
    // With an error code, a missing folder gives an empty walk instead of an exception and ends in
    // the message below. Subfolders are not entered. The stem is the name for require: `shop.lua`
    // is `shop`.
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing))
        if (entry.path().extension() == ".lua") sources[entry.path().stem()] = ReadFile(entry.path()).value();
    if (sources.empty()) throw std::runtime_error("there are no server functions in " + folder.string());
    return sources;
}

/// A function raises a text, or a list of a text and a code.
Refusal RefusalOf(const json& raised) {
    // `{"not found", 5}` gives code 5, while 0, 17 or a list of another length gives Internal. A
    // code given as text does too, because nlohmann orders strings after numbers.
    const bool coded = raised.is_array() && raised.size() == 2 && raised[1] >= 1 && raised[1] <= 16;
    // A list has a first item here, since FromLua makes an empty table an object.
    const json& text = raised.is_array() ? raised[0] : raised;
    return {coded ? static_cast<Code>(raised[1].get<int>()) : Code::Internal,
            text.is_string() ? text.get<std::string>() : "Runtime function failed."};
}

/// Lua cannot tell an empty list from an empty table, so what was a list stays one.
void KeepLists(const json& before, json& after) {
    if (!before.is_object() || !after.is_object()) return;
    for (auto& [key, value] : after.items()) {
        const json& old = FieldAt(before, key.c_str());
        // A request `{"ids": []}` comes back from Lua as `{"ids": {}}`; old is a list and value an
        // empty object, so ids becomes `[]` again. A list inside another list is not reached, as
        // the descent goes through objects alone.
        if (old.is_array() && value == json::object()) value = json::array();
        KeepLists(old, value);
    }
}

/// What a hook made of a request: the request to go on with, or nothing when it stopped the call.
std::optional<json> Decided(const json& outcome, const json& request) {
    if (outcome.contains("pass")) return request;
    // A hook that returns something other than a table leaves `request` nil, which Lua does not
    // store, so the outcome is an empty object and the call stops.
    if (!outcome.contains("request")) return std::nullopt;
    json changed = outcome["request"];
    KeepLists(request, changed);
    return changed;
}

}  // namespace

Runtime::Runtime(World& world, const std::filesystem::path& folder) : lua_(luaL_newstate(), lua_close) {
    lua_State* lua = lua_.get();
    luaL_openlibs(lua);
    luaL_loadbuffer(lua, bootstrap.data(), bootstrap.size(), "=runtime");
    OfferModule(world);
    PushToLua(lua, ReadSources(folder));
    // The chunk lies below its two arguments, the module and then the sources. Calls that scripts
    // make to the module while they load happen inside this transaction.
    world.db.Transact([&] { Invoke(2); });
    lua_setfield(lua, LUA_REGISTRYINDEX, dispatcherKey);
}

void Runtime::OfferModule(World& world) {
    lua_State* lua = lua_.get();
    lua_newtable(lua);
    for (const auto calls : {GeneralCalls(), BoardCalls(), GroupCalls()}) {
        for (const LuaCall& call : calls) {
            lua_pushlightuserdata(lua, &world);
            // The closure holds bare pointers, so the world and the table entries must outlive the
            // Lua state. CallFromLua reads them in this order and makes the entry const again.
            lua_pushlightuserdata(lua, const_cast<LuaCall*>(&call));
            lua_pushcclosure(lua, CallFromLua, 2);
            lua_setfield(lua, -2, call.name);
        }
    }
}

std::string Runtime::Call(const std::string& id, const Player& caller, const std::string& payload) {
    // For this kind the dispatcher turns a nil reply into "" and raises on types other than a
    // string, so get finds one.
    return Dispatch("rpc", id, ContextOf(caller, ""), {payload}).get<std::string>();
}

std::optional<json> Runtime::Before(const std::string& name, const Player& caller, const json& request) {
    return Decided(Dispatch("before", name, ContextOf(caller, "before"), {request}), request);
}

void Runtime::After(const std::string& name, const Player& caller, const json& reply, const json& request) {
    try {
        Dispatch("after", name, ContextOf(caller, "after"), {reply, request});
    } catch (const Refusal& refusal) {
        LogError("The hook after {} failed: {}", name, refusal.what());
    }
}

std::optional<json> Runtime::BeforeMessage(const std::string& name, const Player& caller,
                                           const json& envelope) {
    return Decided(Dispatch("rt_before", name, ContextOf(caller, "before"), {envelope}), envelope);
}

json Runtime::ContextOf(const Player& caller, const std::string& mode) {
    json context{{"env", json::object()}};
    // A caller without an id gets neither user_id nor username, so a function sees nil for both.
    if (!caller.id.empty()) context.update({{"user_id", caller.id}, {"username", caller.username}});
    if (!mode.empty()) context["execution_mode"] = mode;
    return context;
}

json Runtime::Dispatch(const char* kind, const std::string& id, const json& context,
                       std::initializer_list<json> arguments) {
    lua_State* lua = lua_.get();
    // Drops what the call before left, since FromLua pops only its own copy of a result.
    lua_settop(lua, 0);
    lua_getfield(lua, LUA_REGISTRYINDEX, dispatcherKey);
    PushToLua(lua, kind);
    PushToLua(lua, id);
    PushToLua(lua, context);
    for (const json& argument : arguments) PushToLua(lua, argument);
    // Kind, id and context make three, so a before hook has 4 arguments with its request and an
    // after hook 5.
    Invoke(3 + static_cast<int>(arguments.size()));
    return FromLua(lua, -1);
}

void Runtime::Invoke(int argumentCount) {
    if (lua_pcall(lua_.get(), argumentCount, 1, 0) != 0) throw RefusalOf(FromLua(lua_.get(), -1));
}

}  // namespace dizava::server
