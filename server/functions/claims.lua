-- The server runs calls at the same time, and a change of a player's teams reads, decides and writes in several
-- steps. A claim lets one such change at a time go through: an object of the server, which no client can read or
-- write, written only where it was absent, had run out or was as read, so that two calls cannot both take it. A
-- call takes a claim only once it has checked, reading alone, that it may make the change, and never waits for
-- one. There are two kinds:
-- - a player's, held by every change that may bring the player into a team, so that the player ends in one; a
--   second such change at the same moment is refused at once;
-- - a member's, held by every change that takes a player out of a team, by a leave or a kick, so that the server
--   never removes one member twice at once, which would tear its count; a second such change at the same moment
--   has nothing left to do, since the first is making it.
-- A claim that a call never gave back, because it was cut off, may be taken once it has run out.
local nk = require("nakama")
local rpc = require("rpc")

local claims = {}

local CLAIMS = "team_claim"
-- A claim that its call never gave back holds for so long at most. So that it runs out only once its call has
-- ended, a call makes no change under it once less than a step's time of it is left.
local HOLD_MILLISECONDS, STEP_MILLISECONDS = 5000, 1000

claims.BUSY = "Takım işlemi şu an yapılamadı, tekrar dene"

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

-- The claim as taken, or nothing and the object of the call that holds it, when there is one.
local function try_take(key, purpose)
  local object = read(key)
  local now = nk.time()
  if object ~= nil and (tonumber(object.value.until_time) or 0) > now then return nil, object end
  -- The holder's id makes every claim a value, and so a version, of its own.
  local claim = {key = key, until_time = now + HOLD_MILLISECONDS}
  local value = {holder = nk.uuid_v4(), until_time = claim.until_time, purpose = purpose}
  local ok, version = pcall(write, key, value, object and object.version or "*")
  if not ok then
    if is_version_conflict(version) then return nil, read(key) end
    error(version, 0)
  end
  claim.version = version
  return claim
end

-- Runs `action(claim)` and gives the claim back, only as it was written: a claim that another call took over once
-- it had run out stays with that call.
local function run(claim, action)
  local ok, result = pcall(action, claim)
  pcall(write, claim.key, {until_time = 0}, claim.version)
  if not ok then error(result, 0) end
  return result
end

-- Before each change, with the claim that the call holds for it, if any.
function claims.check_held(claim)
  rpc.check(claim == nil or nk.time() + STEP_MILLISECONDS <= claim.until_time, claims.BUSY, rpc.NOT_NOW)
end

-- Runs `action(claim)` while this call holds the player's claim; `purpose` tells others what it does. When
-- another call holds it, `when_held(purpose of that call)` may refuse in words of its own; else the call is
-- refused as busy.
function claims.holding(user_id, purpose, action, when_held)
  local claim, held = try_take("player_" .. user_id, purpose)
  if claim == nil then
    if held ~= nil and when_held ~= nil then when_held(held.value.purpose) end
    error({claims.BUSY, rpc.NOT_NOW})
  end
  return run(claim, action)
end

-- Runs `action(claim)` while this call holds the claim of the player's membership of the team, or nothing when
-- another call is taking the player out of the team at this moment.
function claims.removing(team_id, user_id, action)
  local claim = try_take("member_" .. team_id .. "_" .. user_id)
  if claim ~= nil then return run(claim, action) end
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
