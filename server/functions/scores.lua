-- The world and region leaderboards. They keep the best score, so a post never lowers anything.
local nk = require("nakama")
local rpc = require("rpc")

local scores = {}

local MONTHLY = "0 0 1 * *"

-- A point is a letter of a found word. The driver, which finds every word of a level at once, earns 4 points a
-- second over the whole game; the rate leaves half as much again. Waiting banks at most an hour of that. The
-- allowance covers a level finished as the clock starts: one level gives at most 674 points, every dictionary
-- word of its letters included.
local POINTS_PER_SECOND, ALLOWANCE = 6, 1000
local CEILING = 3600 * POINTS_PER_SECOND
-- A new account may bring the points of a game played offline before it was made. The first 100 levels give
-- 2,157 points, which the driver earns in under ten minutes; this covers a first start offline of more than twice
-- as many, and what was played beyond it comes at the rate.
local NEW_ACCOUNT_ALLOWANCE = 5000
local EARNED_TOO_FAST = "Bu puan bu kadar sürede kazanılamaz"

local function create_board(id, reset)
  -- Only functions may write. The last argument turns ranks on in newer servers.
  nk.leaderboard_create(id, true, "desc", "best", reset, {}, true)
  return id
end

local world_monthly = create_board("global_monthly_leaderboard", MONTHLY)
local world_alltime = create_board("global_alltime_leaderboard", nil)

local function month_start(now)
  local date = os.date("!*t", now)
  return now - ((date.day - 1) * 86400 + date.hour * 3600 + date.min * 60 + date.sec)
end

-- The budgets begin with the account, and the month's with the month too. An account's first rise may bring
-- what was played offline before it was made, which for the month is no more than the month has held.
local function total_budget(stored, created)
  if stored and type(stored.total) == "table" then return stored.total end
  if stored and type(stored.total) == "number" then  -- kept by an earlier version: the total and its time
    return {score = stored.total, time = stored.time, left = ALLOWANCE}
  end
  return {score = 0, time = created, left = ALLOWANCE, first = NEW_ACCOUNT_ALLOWANCE}
end

local function monthly_budget(stored, created, month)
  if stored and type(stored.monthly) == "table" and stored.monthly.month == month then return stored.monthly end
  local offline = math.min(NEW_ACCOUNT_ALLOWANCE, math.max(created - month, 0) * POINTS_PER_SECOND)
  return {month = month, score = 0, time = math.max(created, month), left = ALLOWANCE, first = offline}
end

-- Both scores are checked before either is kept; the budgets are the server's, out of the player's reach. Gives
-- the scores that may be kept: what the budgets hold back of a rise comes with a later post.
local function spend_budgets(player, created, total, monthly, now)
  local kept = rpc.retrying(function()
    local stored, write_of = rpc.read_private("score_posts", player.id)
    local month = month_start(now)
    local old_total, old_monthly = total_budget(stored, created), monthly_budget(stored, created, month)
    local new_monthly = rpc.spend(old_monthly, monthly, now, POINTS_PER_SECOND, CEILING, EARNED_TOO_FAST)
    local new_total = rpc.spend(old_total, total, now, POINTS_PER_SECOND, CEILING, EARNED_TOO_FAST)
    if new_total ~= old_total or new_monthly ~= old_monthly then
      new_monthly.month = month
      nk.storage_write({write_of({total = new_total, monthly = new_monthly})})
    end
    return {math.min(total, new_total.score), math.min(monthly, new_monthly.score)}
  end)
  return kept[1], kept[2]
end

local function region_boards(region)
  return "region_alltime_leaderboard_" .. region, "region_monthly_leaderboard_" .. region
end

-- A player who leaves a region leaves its boards, so that one total stands on one region's boards. A board
-- that nobody of the region has written yet is no failure.
function scores.leave_region(user_id, region)
  for _, board in ipairs({region_boards(region)}) do pcall(nk.leaderboard_record_delete, board, user_id) end
end

-- The scores go to the boards of the region that the account holds, whatever the post names, so that one
-- total stands on one region's boards; the region changes rarely (guard.lua).
rpc.define("post_leaderboard_score", function(player, fields)
  local total = rpc.integer(fields.GlobalScore, "GlobalScore", 0, rpc.LARGEST_INTEGER)
  local monthly = rpc.integer(fields.MontlyScore, "MontlyScore", 0, rpc.LARGEST_INTEGER)
  rpc.check_field(rpc.is_region(fields.Location), "Location")
  local account = nk.account_get_id(player.id).user
  local region = account.location
  rpc.check_field(rpc.is_region(region), "Location")
  total, monthly = spend_budgets(player, account.create_time, total, monthly, rpc.now())

  -- A record that a region change removes as it is written is written again.
  local function post(board, score)
    local ok, record = pcall(nk.leaderboard_record_write, board, player.id, player.username, score, 0)
    if ok then return record end
    if type(record) ~= "string" or not string.find(record, "no rows in result set", 1, true) then error(record, 0) end
    return nk.leaderboard_record_write(board, player.id, player.username, score, 0)
  end
  local function post_in(held)
    local alltime, this_month = region_boards(held)
    post(create_board(alltime, nil), total)
    return post(create_board(this_month, MONTHLY), monthly)
  end
  post(world_alltime, total)
  post(world_monthly, monthly)
  local record = post_in(region)
  -- A region change that came in between may have left the old region's boards before this post reached them:
  -- the post then leaves them itself, for those of the region that the account holds now.
  local held = nk.account_get_id(player.id).user.location
  if held ~= region then
    scores.leave_region(player.id, region)
    if rpc.is_region(held) then record = post_in(held) end
  end
  return {rankOfMonthlyRegion = record.rank}
end)

return scores
