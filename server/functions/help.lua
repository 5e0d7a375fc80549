-- Asking one's team for help, helping, and collecting the reward.
--
-- A player could write an object of their own before the server does, so the record that counts is a private
-- object of the server. The one in "team_help" is a copy for the team to read.
local nk = require("nakama")
local membership = require("membership")
local notices = require("notices")
local rpc = require("rpc")

local WAIT_SECONDS = 120
local HELPS_NEEDED = 5
local NO_REQUEST = -1
local ASKED, HELPED = 70, 71

local function read_record(team_id, user_id)
  local value, write_of = rpc.read_private("team_help_private", team_id .. "_" .. user_id)
  return {
    team_id = team_id,
    user_id = user_id,
    value = value or {help_status = NO_REQUEST, total_help_count = 0, channel_message_id = "", helped_users = {}},
    write_of = write_of,
  }
end

-- All or none of them, and only if nobody has changed them since they were read.
local function write_records(records)
  local writes = {}
  for _, record in ipairs(records) do
    writes[#writes + 1] = record.write_of(record.value)
    writes[#writes + 1] = {
      collection = "team_help", key = record.team_id, user_id = record.user_id, value = record.value,
      permission_read = 2, permission_write = 0,
    }
  end
  nk.storage_write(writes)
end

-- The form for replies and notifications, whose date is text.
local function wrapped(record)
  local value = {}
  for key, field in pairs(record.value) do value[key] = field end
  value.request_date = rpc.date_text(value.request_date)
  return {user_id = record.user_id, value = value}
end

local function tell_team(record, sender, code, subject)
  local others = {}
  for _, user_id in ipairs(membership.member_ids(record.team_id)) do
    if user_id ~= sender.id then others[#others + 1] = user_id end
  end
  -- Another player's progress is of no use to someone who was away, and a request of help only within bounds.
  local kept = code == ASKED and notices.help_kept(others) or {[record.user_id] = true}
  local notifications = {}
  for _, user_id in ipairs(others) do
    notifications[#notifications + 1] = {
      user_id = user_id, subject = subject, content = {message = wrapped(record)}, code = code, sender_id = sender.id,
      persistent = kept[user_id] == true,
    }
  end
  nk.notifications_send(notifications)
end

local function check_member(team_id, user_id, message)
  rpc.check(membership.is_member(membership.state_in(team_id, user_id)), message, rpc.FORBIDDEN)
end

local function checked_ids(player, fields)
  local team_id, message_id = rpc.id(fields.group_id, "group_id"), rpc.id(fields.message_id, "message_id")
  check_member(team_id, player.id, "Bu takımda değilsin")
  return team_id, message_id
end

local function has_helped(record, user_id)
  for _, helper_id in ipairs(record.value.helped_users) do
    if helper_id == user_id then return true end
  end
  return false
end

-- The record as read, which is the one written, so that what another call wrote in between fails the write.
local function check_request(record, message_id)
  rpc.check(record.value.channel_message_id == message_id and record.value.help_status ~= NO_REQUEST,
    "Yardım isteği bulunamadı", rpc.NOT_FOUND)
  return record
end

-- A call whose answer was lost may come again; each of them answers its repeat as it did the first time, and
-- changes nothing more.

-- Whether a call repeats one made before comes back from the step that is tried again, not through a local of
-- the function around it: on a real server's Lua, a closure that has failed once inside a protected call no
-- longer changes the locals that it shares with that function.
rpc.define("rpc_make_user_help_request", function(player, fields)
  local team_id, message_id = checked_ids(player, fields)
  local made = rpc.retrying(function()
    local own, now = read_record(team_id, player.id), rpc.now()
    if own.value.channel_message_id == message_id then return {record = own, repeated = true} end
    local last = own.value.request_date
    rpc.check(last == nil or now >= last + WAIT_SECONDS, "Yeniden yardım istemek için beklemelisin", rpc.NOT_NOW)
    own.value = {
      request_date = now, channel_message_id = message_id, help_status = 0, helped_users = {},
      total_help_count = own.value.total_help_count,
    }
    write_records({own})
    return {record = own, repeated = false}
  end)
  if not made.repeated then tell_team(made.record, player, ASKED, "Bir takım arkadaşın yardım istiyor.") end
  return wrapped(made.record)
end)

rpc.define("rpc_help_other_user", function(player, fields)
  local team_id, message_id = checked_ids(player, fields)
  local asker_id = rpc.id(fields.helped_user_id, "helped_user_id")
  rpc.check(asker_id ~= player.id, "Kendine yardım edemezsin", rpc.FORBIDDEN)
  check_member(team_id, asker_id, "Bu oyuncu takımında değil")
  local made = rpc.retrying(function()
    local asked = read_record(team_id, asker_id)
    if asked.value.channel_message_id == message_id and has_helped(asked, player.id) then
      return {record = asked, repeated = true}
    end
    local request, own = check_request(asked, message_id), read_record(team_id, player.id)
    local helpers = request.value.helped_users
    rpc.check(#helpers < HELPS_NEEDED, "Yardım tamamlandı", rpc.NOT_NOW)
    helpers[#helpers + 1] = player.id
    request.value.help_status = #helpers
    own.value.total_help_count = own.value.total_help_count + 1
    write_records({request, own})
    return {record = request, repeated = false}
  end)
  if not made.repeated then tell_team(made.record, player, HELPED, "Bir takım arkadaşın yardım etti.") end
  return wrapped(made.record)
end)

rpc.define("rpc_help_collect", function(player, fields)
  local team_id, message_id = checked_ids(player, fields)
  return wrapped(rpc.retrying(function()
    local collected = read_record(team_id, player.id)
    if collected.value.channel_message_id == message_id and collected.value.help_status == NO_REQUEST then
      return collected
    end
    local own = check_request(collected, message_id)
    rpc.check(own.value.help_status == HELPS_NEEDED, "Yardım henüz tamamlanmadı", rpc.NOT_NOW)
    own.value.help_status = NO_REQUEST
    write_records({own})
    return own
  end))
end)
