-- The world and region leaderboards. They keep the best score, so a post never lowers anything.
local nk = require("nakama")
local rpc = require("rpc")

local MONTHLY = "0 0 1 * *"

local function create_board(id, reset)
  -- Only functions may write. The last argument turns ranks on in newer servers.
  nk.leaderboard_create(id, true, "desc", "best", reset, {}, true)
  return id
end

local function is_region(code)
  return type(code) == "string" and (code == "DE" or code == "OTHERS" or string.find(code, "^TR[%u%d][%u%d]?[%u%d]?$"))
end

local world_monthly = create_board("global_monthly_leaderboard", MONTHLY)
local world_alltime = create_board("global_alltime_leaderboard", nil)

rpc.define("post_leaderboard_score", function(player, fields)
  local total = rpc.integer(fields.GlobalScore, "GlobalScore", 0, rpc.LARGEST_INTEGER)
  local monthly = rpc.integer(fields.MontlyScore, "MontlyScore", 0, rpc.LARGEST_INTEGER)
  rpc.check_field(is_region(fields.Location), "Location")

  local function post(board, score)
    return nk.leaderboard_record_write(board, player.id, player.username, score, 0)
  end
  post(world_alltime, total)
  post(world_monthly, monthly)
  post(create_board("region_alltime_leaderboard_" .. fields.Location, nil), total)
  local record = post(create_board("region_monthly_leaderboard_" .. fields.Location, MONTHLY), monthly)
  return {rankOfMonthlyRegion = record.rank}
end)
