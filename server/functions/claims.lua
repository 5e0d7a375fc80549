-- The server runs calls at the same time, and a change of a player's teams reads, decides and writes in several
-- steps. A claim lets one such change at a time go through for a player: an object of the server, which no
-- client can read or write, written only where it was absent or as it was read, so that two calls cannot both
-- take it. A call takes a claim only once it has checked, reading alone, that it may make the change, and never
-- waits for one: a player's second change at the same moment is refused at once, and a leader's kick of a player
-- who is changing their teams is left in the claim, for its holder to make before it gives the claim back. A
-- claim that a call never gave back, because it was cut off, may be taken once it has run out, and the one who
-- takes it makes the kicks left in it.
local nk = require("nakama")
local rpc = require("rpc")

local claims = {}

local CLAIMS = "team_claim"
-- A claim that its call never gave back holds the player for so long at most. So that it runs out only once its
-- call has ended, a call makes no change of the player's teams once less than a step's time of it is left.
local HOLD_MILLISECONDS, STEP_MILLISECONDS = 5000, 1000
-- Each attempt reads once; another comes only when another call has written the claim in between.
local MOST_ATTEMPTS = 3

claims.BUSY = "Takım işlemi şu an yapılamadı, tekrar dene"

-- `make_kick(user_id, team_id, leader_id)` removes the player from the team; membership sets it.
claims.make_kick = nil

local function key_of(user_id)
  return "player_" .. user_id
end

local function is_version_conflict(failure)
  return type(failure) == "string" and string.find(failure, "version check failed", 1, true) ~= nil
end

local function read(key)
  return nk.storage_read({{collection = CLAIMS, key = key}})[1]
end

local function write(key, value, version)
  return nk.storage_write({{
    collection = CLAIMS, key = key, value = value, version = version, permission_read = 0, permission_write = 0,
  }})[1].version
end

local function make_kicks(user_id, kicks)
  for team_id, leader_id in pairs(type(kicks) == "table" and kicks or {}) do
    local ok, failure = pcall(claims.make_kick, user_id, tostring(team_id), tostring(leader_id))
    if not ok then nk.logger_error("a kick left in a claim failed: " .. tostring(failure)) end
  end
end

-- The claim as taken, or nothing and the object of the call that holds it.
local function try_take(user_id, purpose)
  local key = key_of(user_id)
  local object = read(key)
  local now = nk.time()
  if object ~= nil and (tonumber(object.value.until_time) or 0) > now then return nil, object end
  -- The holder's id makes every claim a value, and so a version, of its own.
  local claim = {key = key, user_id = user_id, holder = nk.uuid_v4(), until_time = now + HOLD_MILLISECONDS}
  local value = {holder = claim.holder, until_time = claim.until_time, purpose = purpose}
  local ok, version = pcall(write, key, value, object and object.version or "*")
  if not ok then
    if is_version_conflict(version) then return nil, read(key) end
    error(version, 0)
  end
  claim.version = version
  if object ~= nil then make_kicks(user_id, object.value.kicks) end
  return claim
end

-- Only as it was written, after the kicks left in it: a claim that another call took over once it had run out
-- stays with that call.
local function give_back(claim)
  local version = claim.version
  for _ = 1, MOST_ATTEMPTS do
    local ok, failure = pcall(write, claim.key, {until_time = 0}, version)
    if ok or not is_version_conflict(failure) then return end
    local object = read(claim.key)
    if object == nil or object.value.holder ~= claim.holder then return end
    make_kicks(claim.user_id, object.value.kicks)
    version = object.version
  end
end

local function run(claim, action)
  local ok, result = pcall(action, claim)
  give_back(claim)
  if not ok then error(result, 0) end
  return result
end

-- Before each change of a player's teams, with the claim that the call holds for the player, if any.
function claims.check_held(claim)
  rpc.check(claim == nil or nk.time() + STEP_MILLISECONDS <= claim.until_time, claims.BUSY, rpc.NOT_NOW)
end

-- Runs `action(claim)` while this call holds the claim of the player `user_id`; `purpose` tells others what it
-- does.
-- When another call holds it, `when_held(purpose of that call)` may refuse in words of its own; else the call is
-- refused as busy. A call holds at most one claim.
function claims.holding(user_id, purpose, action, when_held)
  local claim, held = try_take(user_id, purpose)
  if claim == nil then
    if held ~= nil and when_held ~= nil then when_held(held.value.purpose) end
    error({claims.BUSY, rpc.NOT_NOW})
  end
  return run(claim, action)
end

-- A leader's kick: made now under the player's claim, or left in the claim of the call that holds it.
function claims.kicking(user_id, team_id, leader_id)
  for _ = 1, MOST_ATTEMPTS do
    local claim, held = try_take(user_id, "kick")
    if claim ~= nil then return run(claim, function() claims.make_kick(user_id, team_id, leader_id) end) end
    if held ~= nil then
      local value = held.value
      value.kicks = type(value.kicks) == "table" and value.kicks or {}
      value.kicks[team_id] = leader_id
      local ok, failure = pcall(write, held.key, value, held.version)
      if ok then return end
      if not is_version_conflict(failure) then error(failure, 0) end
    end
  end
  error({claims.BUSY, rpc.NOT_NOW})
end

-- A failure of the server's own steps, such as a database's text, is no answer for a player: it is logged, and
-- the player is told to try again. Refusals pass as they are.
function claims.in_words(action)
  local ok, result = pcall(action)
  if ok then return result end
  if type(result) == "table" then error(result, 0) end
  nk.logger_error("a change of a team failed: " .. tostring(result))
  error({claims.BUSY, rpc.NOT_NOW})
end

return claims
