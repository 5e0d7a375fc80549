-- What every server function needs: a checked caller, a checked payload and a way to refuse.
-- Players see the text of a refusal, so it is Turkish, but for the texts that the game looks for.
local nk = require("nakama")

local rpc = {}

rpc.BAD_REQUEST, rpc.NOT_FOUND, rpc.TAKEN, rpc.FORBIDDEN, rpc.NOT_NOW, rpc.NO_LOGIN = 3, 5, 6, 7, 9, 16
rpc.LARGEST_INTEGER = 2147483647

local function hex(count)
  return string.rep("[0-9a-f]", count)
end

rpc.UUID = "^" .. table.concat({hex(8), hex(4), hex(4), hex(4), hex(12)}, "%-") .. "$"

-- Turkey's provinces, numbered as on number plates.
local PROVINCES = 81

function rpc.check(condition, message, code)
  if not condition then error({message, code}) end
  return condition
end

function rpc.check_field(condition, name)
  rpc.check(condition, "Geçersiz istek: " .. name, rpc.BAD_REQUEST)
end

function rpc.integer(value, name, lowest, highest)
  rpc.check_field(type(value) == "number" and value == math.floor(value), name)
  rpc.check_field(value >= lowest and value <= highest, name)
  return value
end

function rpc.id(value, name)
  rpc.check_field(type(value) == "string" and string.find(value, rpc.UUID), name)
  return value
end

-- Lengths count characters. The only control characters allowed are line breaks and tabs.
function rpc.text(value, name, shortest, longest)
  rpc.check_field(type(value) == "string" and #value <= 4 * longest, name)
  local length = 0
  for i = 1, #value do
    local byte = string.byte(value, i)
    rpc.check_field(byte >= 32 or byte == 9 or byte == 10 or byte == 13, name)
    if byte < 128 or byte >= 192 then length = length + 1 end
  end
  rpc.check_field(length >= shortest and length <= longest, name)
  return value
end

-- What the region lookup gives: "TR" and a province's two digits, "DE" or "OTHERS".
function rpc.is_region(code)
  if code == "DE" or code == "OTHERS" then return true end
  local digits = type(code) == "string" and string.match(code, "^TR(%d%d)$")
  return digits and tonumber(digits) >= 1 and tonumber(digits) <= PROVINCES or false
end

function rpc.now()
  return math.floor(nk.time() / 1000)
end

function rpc.date_text(seconds)
  return os.date("!%Y-%m-%dT%H:%M:%SZ", seconds)
end

-- A score that may rise only as fast as play earns it. Its budget holds `left` at `time` and grows by `rate` a
-- second; each rise spends it, so that no run of posts gains more than the rate allows since the budget began.
-- `first` may be spent by the first rise alone, and is gone after it. Gives the budget after `score`, which is
-- the same table when the score does not rise, or refuses the score with `message`.
function rpc.spend(budget, score, now, rate, message)
  if score <= budget.score then return budget end
  local refilled = budget.left + rate * math.max(now - budget.time, 0)
  local rise, first = score - budget.score, budget.first or 0
  rpc.check(rise <= refilled + first, message, rpc.BAD_REQUEST)
  return {score = score, time = math.max(now, budget.time), left = math.min(refilled, refilled + first - rise)}
end

-- Calls `action`, and turns a failure whose text holds `reason` into a refusal.
function rpc.refusing(reason, message, code, action)
  local ok, failure = pcall(action)
  if ok then return end
  rpc.check(type(failure) ~= "string" or not string.find(failure, reason, 1, true), message, code)
  error(failure, 0)
end

-- For an action that reads objects and writes them back with their versions: it starts over when another call
-- got in between.
function rpc.retrying(action)
  for _ = 1, 20 do
    local ok, result = pcall(action)
    if ok then return result end
    if type(result) ~= "string" or not string.find(result, "version check failed", 1, true) then error(result, 0) end
  end
  error({"Sunucu meşgul", rpc.NOT_NOW})
end

-- Reads an object that belongs to the server, which no client can read, write or plant beforehand. Gives its
-- value, or nil, and a function that makes the version-checked write of a new value.
function rpc.read_private(collection, key)
  local object = nk.storage_read({{collection = collection, key = key}})[1]
  local function write_of(value)
    return {
      collection = collection, key = key, value = value, version = object and object.version or "*",
      permission_read = 0, permission_write = 0,
    }
  end
  return object and object.value, write_of
end

local function decode(payload)
  if payload == nil or payload == "" then return {} end
  local ok, fields = pcall(nk.json_decode, payload)
  rpc.check_field(ok and type(fields) == "table", "JSON")
  return fields
end

-- `handler(player, fields)` gives the reply: a table, JSON text, or nothing.
function rpc.define(id, handler)
  nk.register_rpc(function(context, payload)
    rpc.check(context.user_id and context.user_id ~= "", "Giriş yapılmamış", rpc.NO_LOGIN)
    local reply = handler({id = context.user_id, username = context.username}, decode(payload))
    return type(reply) == "string" and reply or nk.json_encode(reply or {})
  end, id)
end

return rpc
