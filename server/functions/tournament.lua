-- The weekly tournament. A round takes stars from Monday 00:00 UTC until Saturday midnight in Turkey, shows its
-- results all Sunday, and then rests for three hours.
local nk = require("nakama")
local rpc = require("rpc")

local HOUR = 3600
-- A server keeps the schedule that it first saw for an id, so a new schedule needs a new id.
local ID = "weekly_tournament"
local SCHEDULE = "0 0 * * 1"
local ACTIVE_SECONDS = 141 * HOUR
local RESULT_SECONDS = 24 * HOUR
-- In the past, so that a new server starts in the middle of the current round.
local FIRST_ROUND = 1704067200

local REWARDS = {
  {last_place = 1, coin = 500, crown = 20},
  {last_place = 2, coin = 400, crown = 18},
  {last_place = 3, coin = 300, crown = 16},
  {last_place = 10, coin = 200, crown = 12},
  {last_place = 25, coin = 100, crown = 8},
  {last_place = 50, coin = 50, crown = 5},
  {last_place = 100, coin = 25, crown = 2},
}

local tournament = {}

-- The most crown points that one round pays, to its first place.
local MOST_CROWN_POINTS = 0
for _, band in ipairs(REWARDS) do MOST_CROWN_POINTS = math.max(MOST_CROWN_POINTS, band.crown) end

-- How many rounds ended after `from` and by `to`: each may have paid a reward once.
local function rounds_ended(from, to)
  local function ended_by(moment) return math.floor((moment - FIRST_ROUND - ACTIVE_SECONDS) / (7 * 24 * HOUR)) end
  return math.max(ended_by(to) - ended_by(from), 0)
end

-- The crown points of a place: those of its band, and none beyond the last.
local function crown_points_of(place)
  for _, band in ipairs(REWARDS) do
    if place <= band.last_place then return band.crown end
  end
  return 0
end

-- The server marks the round whose reward the player collected last, and keeps the crown points of all the
-- rewards collected. A mark of an earlier version knows only its round: its account may keep what the earlier
-- rule let it hold, 20 crown points for each round that ended since it began.
local function crown_points_in(mark, created)
  if mark == nil then return 0 end
  if type(mark.crowns) == "number" then return mark.crowns end
  return MOST_CROWN_POINTS * rounds_ended(created, rpc.now())
end

-- The crown points of the rewards that the player has collected, which are all that the seasons may hold.
function tournament.crown_points_paid(user_id, created)
  return crown_points_in(rpc.read_private("tournament_rewards", user_id), created)
end

-- A star is a found word. The driver, which finds every word of a level at once, earns 0.9 stars a second over
-- the whole game; the rate leaves half as much again. Waiting banks at most an hour of that. The allowance covers
-- the level that joins: one level gives at most 168 stars, every dictionary word of its letters included.
local STARS_PER_SECOND, STAR_ALLOWANCE = 1.35, 250
local STAR_CEILING = 3600 * STARS_PER_SECOND
local EARNED_TOO_FAST = "Bu puan bu kadar sürede kazanılamaz"

local OUTSIDE = "tournament outside of duration"
local CLOSED = "Tournament is not active and cannot accept new scores."

-- Not authoritative: once a player has joined, the game writes the totals itself.
nk.tournament_create(ID, false, "desc", "best", ACTIVE_SECONDS, SCHEDULE, {}, "Turnuva", "Haftalık turnuva", 0,
  FIRST_ROUND, 0, 0, 0, true, true)

-- The server knows only of the active phase; the result phase is cut out of the time until the next round.
local function current_round()
  local now, tournament = rpc.now(), nk.tournaments_get_id({ID})[1]
  local start, end_active = tournament.start_active, tournament.end_active
  return {
    start_active = start,
    end_active = end_active,
    end_time = end_active + RESULT_SECONDS,
    active = start <= now and now < end_active,
    showing_results = end_active <= now and now < end_active + RESULT_SECONDS,
    seconds_to_next = (now < start and start or nk.cron_next(SCHEDULE, now)) - now,
  }
end

local function record_of(player)
  local _, owner_records = nk.tournament_records_list(ID, {player.id})
  return owner_records[1]
end

-- Stars count from the join, which the game makes at the end of the first level that it plays in a round,
-- so a late join brings one level's stars and no more. The record keeps the time of the join, and the server
-- the round's budget. Gives the stars that may be kept now: what the budget holds back comes with a later write.
local function spend_stars(player, stars, round)
  return rpc.retrying(function()
    local now, record = rpc.now(), record_of(player)
    local stored, write_of = rpc.read_private("tournament_stars", player.id)
    local budget = stored
    if not (stored and stored.round == round.start_active) then
      local kept = record and record.score or 0
      budget = {score = kept, time = math.max(record and record.create_time or now, round.start_active),
                left = STAR_ALLOWANCE - kept}
    end
    local spent = rpc.spend(budget, stars, now, STARS_PER_SECOND, STAR_CEILING, EARNED_TOO_FAST)
    if spent ~= budget then
      spent.round = round.start_active
      nk.storage_write({write_of(spent)})
    end
    return math.min(stars, spent.score)
  end)
end

local function has_collected(player, round)
  local last = rpc.read_private("tournament_rewards", player.id)
  return last ~= nil and last.round == round.start_active
end

-- What the seasons of an account hold now, which a mark of an earlier version has let through.
local function points_held(account)
  local held = 0
  for _, points in ipairs(type(account.metadata.points) == "table" and account.metadata.points or {}) do
    held = held + (type(points) == "number" and points or 0)
  end
  return held
end

local function status(player)
  local round = current_round()
  local record = (round.active or round.showing_results) and record_of(player)
  if record and (round.active or not has_collected(player, round)) then
    return {
      exist = "true", tournament_id = ID, rank = record.rank, score = math.min(record.score, rpc.LARGEST_INTEGER),
      start_active = round.start_active, end_active = round.end_active, end_time = round.end_time,
    }
  end
  if round.active then return {exist = "true"} end
  return {exist = "false", RemainingTimeForNextTournament = round.seconds_to_next}
end

rpc.define("get_tournament_status", status)

rpc.define("run_tournament_join_logic", function(player, fields)
  local score = rpc.integer(fields.tournamentScore, "tournamentScore", 0, rpc.LARGEST_INTEGER)
  local round = current_round()
  rpc.check(round.active, CLOSED .. " (" .. OUTSIDE .. ")", rpc.NOT_NOW)
  score = spend_stars(player, score, round)
  nk.tournament_join(ID, player.id, player.username)
  nk.tournament_record_write(ID, player.id, player.username, score, 0)
  return status(player)
end)

-- The game writes its total itself, as it sends it: a score, no subscore, no metadata and the board's own
-- operator. Scores come as text or numbers; the write keeps what the round's budget allows.
nk.register_req_before(function(context, request)
  local record = type(request.record) == "table" and request.record or {}
  local score = tonumber(record.score or 0)
  rpc.check(request.tournament_id == ID, "Tournament not found or has ended.", rpc.NOT_FOUND)
  rpc.check_field(score and score >= 0 and score == math.floor(score), "score")
  rpc.check_field(tonumber(record.subscore or 0) == 0 and record.metadata == nil, "subscore")
  rpc.check_field(record.operator == nil or record.operator == 0 or record.operator == "NO_OVERRIDE", "operator")
  local round = current_round()
  -- Outside the active phase the server refuses the write itself, in words that the game looks for.
  if round.active then
    record.score = string.format("%d", spend_stars({id = context.user_id}, score, round))
    request.record = record
  end
  return request
end, "WriteTournamentRecord")

-- The game pays the reward; the mark stops the status from offering it again, and adds the crown points of the
-- place to those that the player's seasons may hold. A repeat, as of a call whose answer was lost, answers as
-- the first did.
rpc.define("reward_tournament_player", function(player)
  local round = current_round()
  rpc.check(round.showing_results, OUTSIDE, rpc.NOT_NOW)
  local record = rpc.check(record_of(player), "Bu turnuvaya katılmadın", rpc.NOT_NOW)
  local account = nk.account_get_id(player.id).user
  rpc.retrying(function()
    local last, write_of = rpc.read_private("tournament_rewards", player.id)
    if last and last.round == round.start_active then return end
    local paid = crown_points_in(last, account.create_time)
    if last and type(last.crowns) ~= "number" then paid = math.min(paid, points_held(account)) end
    nk.storage_write({write_of({round = round.start_active, crowns = paid + crown_points_of(record.rank)})})
  end)
  return status(player)
end)

rpc.define("get_tournament_rewards2", function()
  local rewards, first_place = {}, 1
  for _, band in ipairs(REWARDS) do
    for place = first_place, band.last_place do rewards["rank_" .. place] = {coin = band.coin, crown = band.crown} end
    first_place = band.last_place + 1
  end
  return rewards
end)

return tournament
