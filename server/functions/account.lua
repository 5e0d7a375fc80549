-- The server's time and the player's metadata.
local nk = require("nakama")
local rpc = require("rpc")
local tournament = require("tournament")

local SEASONS = 4

-- A season's total stops at 700 in the game.
local MOST_IN_A_SEASON = 700

-- Crown points come only from the rewards that the player has collected, as the server counted them.
local function checked_points(player, points, created)
  rpc.check_field(type(points) == "table" and #points == SEASONS, "points")
  local checked, sum = {}, 0
  for i = 1, SEASONS do
    checked[i] = rpc.integer(points[i], "points", 0, MOST_IN_A_SEASON)
    sum = sum + checked[i]
  end
  rpc.check_field(sum <= tournament.crown_points_paid(player.id, created), "points")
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
  local account = nk.account_get_id(player.id).user
  local metadata = account.metadata
  metadata.avatar_index = rpc.integer(fields.avatar_index, "avatar_index", -1, rpc.LARGEST_INTEGER)
  if not is_unset(fields.season) then metadata.season = rpc.text(fields.season, "season", 1, 16) end
  if not is_unset(fields.points) then metadata.points = checked_points(player, fields.points, account.create_time) end
  nk.account_update_id(player.id, metadata)
end)
