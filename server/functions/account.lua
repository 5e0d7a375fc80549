-- The server's time and the player's metadata.
local nk = require("nakama")
local rpc = require("rpc")

local SEASONS = 4

local function checked_points(points)
  rpc.check_field(type(points) == "table" and #points == SEASONS, "points")
  local checked = {}
  for i = 1, SEASONS do checked[i] = rpc.integer(points[i], "points", 0, rpc.LARGEST_INTEGER) end
  return checked
end

local function is_unset(value)
  return value == nil or value == "" or (type(value) == "table" and next(value) == nil)
end

rpc.define("GetServerTime", function()
  return {current_time = rpc.now()}
end)

-- A game that has not read its crown points yet sends none, which must not erase them.
rpc.define("UpdateMetaData2", function(player, fields)
  local metadata = nk.account_get_id(player.id).user.metadata
  metadata.avatar_index = rpc.integer(fields.avatar_index, "avatar_index", -1, rpc.LARGEST_INTEGER)
  if not is_unset(fields.season) then metadata.season = rpc.text(fields.season, "season", 1, 16) end
  if not is_unset(fields.points) then metadata.points = checked_points(fields.points) end
  nk.account_update_id(player.id, metadata)
end)
