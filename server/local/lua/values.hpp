#pragma once

#include <nlohmann/json_fwd.hpp>

struct lua_State;

namespace dizava::server {

/// A table with list items is a list and loses its named keys; an empty table is an object. Throws
/// std::runtime_error for what JSON cannot hold.
nlohmann::json FromLua(lua_State* lua, int index);
void PushToLua(lua_State* lua, const nlohmann::json& value);

}  // namespace dizava::server
