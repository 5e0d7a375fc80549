/*
 * Converts between values on the Lua stack and JSON. FromLua copies the value to the top and
 * PopValue consumes that copy, handing tables to ListOnTop and ObjectOnTop, which call it for each
 * item and leave the table itself for it to pop. PushToLua goes the other way, through PushTable
 * for lists and objects.
 */
#include "local/lua/values.hpp"

#include <cmath>
#include <lua.hpp>
#include <nlohmann/json.hpp>

namespace dizava::server {
namespace {

using nlohmann::json;

// Also what ends the conversion of a table that contains itself.
constexpr int deepestTable = 48;

std::string TextOf(lua_State* lua, int index) {
    size_t size = 0;
    const char* text = lua_tolstring(lua, index, &size);
    return {text, size};
}

json NumberOf(double number) {
    // 9e18 is below 2^63, so the cast fits. 3.0 becomes the integer 3, while 2.5, infinities and
    // NaN stay floating.
    const bool whole = std::abs(number) < 9e18 && number == std::floor(number);
    return whole ? json(static_cast<int64_t>(number)) : json(number);
}

json PopValue(lua_State* lua, int depth);

json ListOnTop(lua_State* lua, int depth) {
    json list = json::array();
    for (int i = 1, size = static_cast<int>(lua_objlen(lua, -1)); i <= size; ++i) {
        lua_rawgeti(lua, -1, i);
        list.push_back(PopValue(lua, depth));
    }
    return list;
}

json ObjectOnTop(lua_State* lua, int depth) {
    json object = json::object();
    for (lua_pushnil(lua); lua_next(lua, -2);) {
        json value = PopValue(lua, depth);
        // A copy, because reading a number as text changes it in place.
        lua_pushvalue(lua, -1);
        // A key that is neither text nor number is dropped. `{[0] = "a"}` has length 0 and so
        // comes here, giving `{"0": "a"}`.
        if (lua_isstring(lua, -1)) object[TextOf(lua, -1)] = std::move(value);
        // Takes off the copy alone; lua_next needs the key beneath it to go on.
        lua_pop(lua, 1);
    }
    return object;
}

json PopValue(lua_State* lua, int depth) {
    if (depth > deepestTable || !lua_checkstack(lua, 4))
        throw std::runtime_error("tables are nested too deeply");
    json value;
    switch (lua_type(lua, -1)) {
        case LUA_TNIL: break;
        case LUA_TBOOLEAN: value = lua_toboolean(lua, -1) != 0; break;
        case LUA_TNUMBER: value = NumberOf(lua_tonumber(lua, -1)); break;
        case LUA_TSTRING: value = TextOf(lua, -1); break;
        case LUA_TTABLE:
            value = lua_objlen(lua, -1) > 0 ? ListOnTop(lua, depth + 1) : ObjectOnTop(lua, depth + 1);
            break;
        default: throw std::runtime_error(std::string("cannot convert a ") + luaL_typename(lua, -1));
    }
    lua_pop(lua, 1);
    return value;
}

void PushTable(lua_State* lua, const json& value) {
    lua_newtable(lua);
    int position = 0;
    for (auto item = value.begin(); item != value.end(); ++item) {
        // Lists count from 1 in Lua. A null item is pushed as nil, which leaves no entry.
        PushToLua(lua, value.is_array() ? json(++position) : json(item.key()));
        PushToLua(lua, *item);
        lua_rawset(lua, -3);
    }
}

}  // namespace

json FromLua(lua_State* lua, int index) {
    lua_pushvalue(lua, index);
    return PopValue(lua, 0);
}

void PushToLua(lua_State* lua, const json& value) {
    if (!lua_checkstack(lua, 4)) throw std::runtime_error("tables are nested too deeply");
    if (value.is_null()) return lua_pushnil(lua);
    if (value.is_boolean()) return lua_pushboolean(lua, value.get<bool>());
    if (value.is_number()) return lua_pushnumber(lua, value.get<double>());
    if (!value.is_string()) return PushTable(lua, value);
    const auto& text = value.get_ref<const std::string&>();
    lua_pushlstring(lua, text.data(), text.size());
}

}  // namespace dizava::server
