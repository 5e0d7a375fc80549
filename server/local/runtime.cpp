/*
 * Hosts the Lua functions in one Lua state. Construction runs the bootstrap chunk with the native
 * module and the sources, and keeps the dispatcher that it returns in the registry. A call then
 * pushes that dispatcher with id, context and payload, and reads back a string. Functions reach
 * the world through CallFromLua, and whatever they raise leaves Invoke as a Refusal.
 */
#include "local/runtime.hpp"

#include <lua.hpp>

#include "base/files.hpp"
#include "local/lua_calls.hpp"
#include "local/lua_values.hpp"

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

local handlers, loaded = {}, {nakama = nk}
function nk.register_rpc(handler, id)
  assert(type(handler) == "function" and type(id) == "string" and id ~= "", "expects a function and an id")
  handlers[string.lower(id)] = handler
end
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

return function(id, context, payload)
  local handler = handlers[string.lower(id)] or error({"RPC function not found", 5})
  local ok, reply = pcall(handler, context, payload)
  if not ok then error(type(reply) == "string" and string.gsub(reply, "^[%w_]+%.lua:%d+: ", "") or reply, 0) end
  if reply ~= nil and type(reply) ~= "string" then error("Runtime function returned invalid data.", 0) end
  return reply or ""
end
)lua";

/// Each call is all or nothing, since the function may catch its failure and go on.
int CallFromLua(lua_State* lua) {
    // The upvalues are the two pointers that OfferModule bound, in that order. The world and the
    // call table must outlive the Lua state.
    World& world = *static_cast<World*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const LuaCall& call = *static_cast<const LuaCall*>(lua_touserdata(lua, lua_upvalueindex(2)));
    std::string reason;
    // No C++ exception may pass through Lua's own frames, so failures end here and go on as a Lua
    // error.
    try {
        json values = json::array();
        for (int i = 1, count = lua_gettop(lua); i <= count; ++i) values.push_back(FromLua(lua, i));
        LuaCall::Results results;
        world.db.Transact([&] { results = call.run(world, Arguments(std::move(values))); });
        for (const json& result : results) PushToLua(lua, result);
        // Lua takes this many values from the top of the stack as the call's results, so it must
        // match what was pushed.
        return static_cast<int>(results.size());
    } catch (const Refusal& refusal) {
        reason = refusal.reason;
    } catch (const std::exception& error) {
        reason = error.what();
    }
    // Lua puts the calling line in front, as in "teams.lua:12: ", which the dispatcher strips
    // again if the function lets the error through.
    return luaL_error(lua, "%s: %s", call.name, reason.c_str());
}

json ReadSources(const std::filesystem::path& folder) {
    json sources = json::object();
    std::error_code missing;
    // The stem is the name for `require`: "teams.lua" becomes "teams". A folder that cannot be
    // opened gives no entries and so ends in the same error as an empty one.
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing))
        if (entry.path().extension() == ".lua") sources[entry.path().stem()] = ReadFile(entry.path()).value();
    if (sources.empty()) throw std::runtime_error("there are no server functions in " + folder.string());
    return sources;
}

/// A function raises a text, or a list of a text and a code.
Refusal RefusalOf(const json& raised) {
    // {"RPC function not found", 5} keeps its code 5; with 17, or with no code, the text stays but
    // the code becomes Internal.
    const bool coded = raised.is_array() && raised.size() == 2 && raised[1] >= 1 && raised[1] <= 16;
    const json& text = raised.is_array() ? raised[0] : raised;
    return {coded ? static_cast<Code>(raised[1].get<int>()) : Code::Internal,
            text.is_string() ? text.get<std::string>() : "Runtime function failed."};
}

}  // namespace

Runtime::Runtime(World& world, const std::filesystem::path& folder) : lua_(luaL_newstate(), lua_close) {
    lua_State* lua = lua_.get();
    luaL_openlibs(lua);
    luaL_loadbuffer(lua, bootstrap.data(), bootstrap.size(), "=runtime");
    OfferModule(world);
    PushToLua(lua, ReadSources(folder));
    // The chunk, the module and the sources lie on the stack in this order, and Invoke replaces
    // them with the dispatcher. One transaction spans the loading of all sources, so a failure in
    // the last also undoes what the first wrote.
    world.db.Transact([&] { Invoke(2); });
    lua_setfield(lua, LUA_REGISTRYINDEX, dispatcherKey);
}

void Runtime::OfferModule(World& world) {
    lua_State* lua = lua_.get();
    lua_newtable(lua);
    for (const auto calls : {GeneralCalls(), BoardCalls(), GroupCalls()}) {
        for (const LuaCall& call : calls) {
            lua_pushlightuserdata(lua, &world);
            lua_pushlightuserdata(lua, const_cast<LuaCall*>(&call));
            lua_pushcclosure(lua, CallFromLua, 2);
            lua_setfield(lua, -2, call.name);
        }
    }
}

std::string Runtime::Call(const std::string& id, const Player& caller, const std::string& payload) {
    lua_State* lua = lua_.get();
    // The last call left its reply or its error on the stack, since neither is popped after
    // reading.
    lua_settop(lua, 0);
    lua_getfield(lua, LUA_REGISTRYINDEX, dispatcherKey);
    PushToLua(lua, id);
    PushToLua(lua, {{"user_id", caller.id}, {"username", caller.username}, {"env", json::object()}});
    PushToLua(lua, payload);
    Invoke(3);
    // The dispatcher returns a string or raises, so no other type arrives here; a function that
    // returns nothing gives "".
    return FromLua(lua, -1).get<std::string>();
}

void Runtime::Invoke(int argumentCount) {
    // On failure lua_pcall leaves the raised value where the function and its arguments were.
    if (lua_pcall(lua_.get(), argumentCount, 1, 0) != 0) throw RefusalOf(FromLua(lua_.get(), -1));
}

}  // namespace dizava::server
