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

-- The format characters: invisible marks that turn, join or hide what stands around them.
local FORMAT_CHARACTERS = {
  {0xAD, 0xAD}, {0x600, 0x605}, {0x61C, 0x61C}, {0x6DD, 0x6DD}, {0x70F, 0x70F}, {0x890, 0x891}, {0x8E2, 0x8E2},
  {0x180E, 0x180E}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x2064}, {0x2066, 0x206F}, {0xFEFF, 0xFEFF},
  {0xFFF9, 0xFFFB}, {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
  {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
}

-- The code points of UTF-8 text, or nil for text that is not UTF-8.
local function code_points(text)
  local points, i = {}, 1
  while i <= #text do
    local byte, length, point = string.byte(text, i), 1, 0
    if byte < 0x80 then point = byte
    elseif byte >= 0xC2 and byte < 0xE0 then length, point = 2, byte - 0xC0
    elseif byte >= 0xE0 and byte < 0xF0 then length, point = 3, byte - 0xE0
    elseif byte >= 0xF0 and byte < 0xF5 then length, point = 4, byte - 0xF0
    else return nil end
    for j = i + 1, i + length - 1 do
      local next_byte = string.byte(text, j)
      if not next_byte or next_byte < 0x80 or next_byte >= 0xC0 then return nil end
      point = point * 64 + next_byte - 0x80
    end
    local shortest = ({0, 0x80, 0x800, 0x10000})[length]
    if point < shortest or point > 0x10FFFF or (point >= 0xD800 and point < 0xE000) then return nil end
    points[#points + 1], i = point, i + length
  end
  return points
end

-- Control and format characters, line and paragraph separators: what hides, turns, joins or breaks the text
-- around it on others' screens.
local function is_hidden(point)
  if point < 0x20 or (point >= 0x7F and point < 0xA0) or point == 0x2028 or point == 0x2029 then return true end
  for _, range in ipairs(FORMAT_CHARACTERS) do
    if point >= range[1] and point <= range[2] then return true end
  end
  return false
end

-- The code points of text that shows as it is written, or nil; `lines` lets line breaks through.
local function shown_points(text, lines)
  local points = type(text) == "string" and code_points(text)
  if not points then return nil end
  for _, point in ipairs(points) do
    if is_hidden(point) and not (lines and (point == 10 or point == 13)) then return nil end
  end
  return points
end

-- A name shows on others' screens in a line of its own: it is UTF-8 with no hidden characters.
function rpc.is_name(text)
  return shown_points(text, false) ~= nil
end

rpc.BAD_NAME = "Bu ad kullanılamaz: görünmeyen ya da denetim karakterleri var"
local BAD_TEXT = "Bu yazı kullanılamaz: görünmeyen ya da denetim karakterleri var"

local function checked_length(points, name, shortest, longest)
  rpc.check_field(#points >= shortest and #points <= longest, name)
end

-- Text that others see, of lines. Lengths count characters.
function rpc.text(value, name, shortest, longest)
  rpc.check_field(type(value) == "string" and #value <= 4 * longest, name)
  checked_length(rpc.check(shown_points(value, true), BAD_TEXT, rpc.BAD_REQUEST), name, shortest, longest)
  return value
end

-- A name that others see, as of a team.
function rpc.name(value, name, shortest, longest)
  rpc.check_field(type(value) == "string" and #value <= 4 * longest, name)
  checked_length(rpc.check(shown_points(value, false), rpc.BAD_NAME, rpc.BAD_REQUEST), name, shortest, longest)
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

-- A score that may rise only as fast as play earns it, `rate` a second. Its budget holds `left` at `time`: what
-- the time since it began allows, which no rise may pass. Of that, a rise takes at most `ready`, which time fills
-- up to `ceiling` and no further, so that waiting banks no more than the ceiling: what a rise claims beyond it
-- is held back, and comes with later rises, at the rate. `first` may be spent by the first rise alone, and is
-- gone after it. Gives the budget after `score`, whose score is what may be kept now, and the same table when the
-- score does not rise; or refuses the score with `message`. A budget of an earlier version has no `ready`. A
-- budget of a time that the clock, stepped back since, has not reached again is taken as made now.
function rpc.spend(budget, score, now, rate, ceiling, message)
  if score <= budget.score then return budget end
  local refill = rate * math.max(now - budget.time, 0)
  local left, ready = budget.left + refill, math.min((budget.ready or budget.left) + refill, ceiling)
  local rise, first = score - budget.score, budget.first or 0
  rpc.check(rise <= left + first, message, rpc.BAD_REQUEST)
  local taken = math.min(rise, math.floor(ready + first))
  local spent = math.max(taken - first, 0)
  return {score = budget.score + taken, time = now, left = left - spent, ready = ready - spent}
end

-- A player's budget of `burst` at once and then one each `every_seconds`, kept by the server in `collection`:
-- takes one, with the writes `also`, or refuses with `message`. Parallel calls of one player are checked at once,
-- and the write of each checks the version that it read. A budget stored at a time that the clock, stepped back
-- since, has not reached again is taken as made now: it grows by nothing, and grows from now on, for which a
-- refusal too stores it.
function rpc.take_one(collection, user_id, burst, every_seconds, message, also)
  rpc.retrying(function()
    local stored, write_of = rpc.read_private(collection, user_id)
    local now = nk.time() / 1000
    local left = burst
    if type(stored) == "table" and type(stored.left) == "number" and type(stored.time) == "number" then
      left = math.min(burst, stored.left + math.max(now - stored.time, 0) / every_seconds)
    end
    if left < 1 then
      if stored.time > now then nk.storage_write({write_of({left = left, time = now})}) end
      error({message, rpc.NOT_NOW})
    end
    local writes = {write_of({left = left - 1, time = now})}
    for _, write in ipairs(also or {}) do writes[#writes + 1] = write end
    nk.storage_write(writes)
  end)
end

-- Calls `action`, and turns a failure whose text holds `reason` into a refusal.
function rpc.refusing(reason, message, code, action)
  local ok, failure = pcall(action)
  if ok then return end
  rpc.check(type(failure) ~= "string" or not string.find(failure, reason, 1, true), message, code)
  error(failure, 0)
end

-- For an action that reads objects and writes them back with their versions: it starts over when another call
-- got in between, up to `attempts` times (20 if not given). A real server's database may also end one of two
-- writes that wait for each other, which then changed nothing and may start over too.
local function got_in_between(failure)
  return type(failure) == "string" and (string.find(failure, "version check failed", 1, true) ~= nil
    or string.find(failure, "deadlock detected", 1, true) ~= nil)
end

function rpc.retrying(action, attempts)
  for _ = 1, attempts or 20 do
    local ok, result = pcall(action)
    if ok then return result end
    if not got_in_between(result) then error(result, 0) end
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
