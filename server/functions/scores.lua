-- The world and region leaderboards. They keep the best score, so a post never lowers anything.
local nk = require("nakama")
local rpc = require("rpc")

local MONTHLY = "0 0 1 * *"

-- A point is a letter of a found word. Nobody finds a seven-letter word every half second for long, so no play
-- earns more than this many points a second; the allowance covers a level finished as the clock starts.
local POINTS_PER_SECOND, ALLOWANCE = 14, 500
-- A new account may bring the points of a game played offline before it was made: more than every level's
-- words three times over.
local NEW_ACCOUNT_ALLOWANCE = 60000
local EARNED_TOO_FAST = "Bu puan bu kadar sürede kazanılamaz"

local function create_board(id, reset)
  -- Only functions may write. The last argument turns ranks on in newer servers.
  nk.leaderboard_create(id, true, "desc", "best", reset, {}, true)
  return id
end

local world_monthly = create_board("global_monthly_leaderboard", MONTHLY)
local world_alltime = create_board("global_alltime_leaderboard", nil)

local function earnable(seconds)
  return math.max(seconds, 0) * POINTS_PER_SECOND + ALLOWANCE
end

local function month_start(now)
  local date = os.date("!*t", now)
  return now - ((date.day - 1) * 86400 + date.hour * 3600 + date.min * 60 + date.sec)
end

-- The total may have grown by what can be earned since it last grew; it is kept with its time to measure that.
local function check_total(player, total, now)
  rpc.retrying(function()
    local last, write_of = rpc.read_private("score_posts", player.id)
    local reference = last or {total = 0, time = nk.account_get_id(player.id).user.create_time}
    local allowed = earnable(now - reference.time) + (last and 0 or NEW_ACCOUNT_ALLOWANCE)
    rpc.check(total - reference.total <= allowed, EARNED_TOO_FAST, rpc.BAD_REQUEST)
    if total > reference.total then nk.storage_write({write_of({total = total, time = now})}) end
  end)
end

rpc.define("post_leaderboard_score", function(player, fields)
  local total = rpc.integer(fields.GlobalScore, "GlobalScore", 0, rpc.LARGEST_INTEGER)
  local monthly = rpc.integer(fields.MontlyScore, "MontlyScore", 0, rpc.LARGEST_INTEGER)
  rpc.check_field(rpc.is_region(fields.Location), "Location")
  local now = rpc.now()
  rpc.check(monthly <= earnable(now - month_start(now)), EARNED_TOO_FAST, rpc.BAD_REQUEST)
  check_total(player, total, now)

  local function post(board, score)
    return nk.leaderboard_record_write(board, player.id, player.username, score, 0)
  end
  post(world_alltime, total)
  post(world_monthly, monthly)
  post(create_board("region_alltime_leaderboard_" .. fields.Location, nil), total)
  local record = post(create_board("region_monthly_leaderboard_" .. fields.Location, MONTHLY), monthly)
  return {rankOfMonthlyRegion = record.rank}
end)
