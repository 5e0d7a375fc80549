-- The server runs calls at the same time, and a change of a team reads, decides and writes in several steps. A
-- claim lets one change at a time go through for a player or a team: an object of the server, which no client
-- can read or write, written only where it was absent or as it was read, so that two calls cannot both take it.
-- A call waits for a claim that another holds, and gives it back when it ends, also when it fails. A claim that
-- a call never gave back, because its server went down, may be taken once it has run out.
local nk = require("nakama")
local rpc = require("rpc")

local claims = {}

local CLAIMS = "team_claim"
local WAIT_MILLISECONDS, HOLD_MILLISECONDS = 5000, 15000
-- A server whose clock does not run while a call waits still gives up.
local MOST_ATTEMPTS = 20000

claims.BUSY = "Takım işlemi şu an yapılamadı, tekrar dene"

local function is_version_conflict(failure)
  return type(failure) == "string" and string.find(failure, "version check failed", 1, true) ~= nil
end

local function write(key, value, version)
  return nk.storage_write({{
    collection = CLAIMS, key = key, value = value, version = version, permission_read = 0, permission_write = 0,
  }})[1].version
end

-- Gives the version of the claim as written, by which it is given back.
local function take(key)
  local deadline = nk.time() + WAIT_MILLISECONDS
  for _ = 1, MOST_ATTEMPTS do
    local object = nk.storage_read({{collection = CLAIMS, key = key}})[1]
    local now = nk.time()
    if object == nil or (tonumber(object.value.until_time) or 0) <= now then
      -- The holder's id makes every claim a value, and so a version, of its own.
      local ok, version = pcall(write, key, {holder = nk.uuid_v4(), until_time = now + HOLD_MILLISECONDS},
        object and object.version or "*")
      if ok then return version end
      if not is_version_conflict(version) then error(version, 0) end
    end
    if now >= deadline then break end
  end
  error({claims.BUSY, rpc.NOT_NOW})
end

-- Only as it was written: a claim that another call took over once it had run out stays with that call.
local function give_back(key, version)
  pcall(write, key, {until_time = 0}, version)
end

-- Runs `action` while this call holds the claims of `keys`, taken in their order. Every call takes a player's
-- claim before a team's, and holds at most one of each, so that no two calls wait for each other. A claim is
-- not taken twice: the server may share this module's tables among the calls that it runs at once, so what a
-- call holds is known to the call alone, by its place in the code.
function claims.holding(keys, action)
  local taken = {}
  local ok, result = pcall(function()
    for _, key in ipairs(keys) do taken[#taken + 1] = {key = key, version = take(key)} end
    return action()
  end)
  for i = #taken, 1, -1 do give_back(taken[i].key, taken[i].version) end
  if not ok then error(result, 0) end
  return result
end

function claims.player(user_id)
  return "player_" .. user_id
end

function claims.team(team_id)
  return "team_" .. team_id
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
