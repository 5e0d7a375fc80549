-- What others put before a team: the server's notices in its chat of members who come and go, the notifications
-- of help asked that each member keeps, and how often a player enters its chat.
local nk = require("nakama")
local rpc = require("rpc")

local notices = {}

-- The game reads a channel's newest 100 messages. Of the server's notices of joining, leaving, being added,
-- removed or promoted it keeps the newest 10, so that however often someone comes and goes, what the members
-- wrote stays among what the game reads.
local KEPT_NOTICES, READ = 10, 100
local CHAT = 0

-- This server's listing leaves out the newest message, which may be a notice: one fewer of those listed stays.
local function remove_old_notices(channel_id)
  -- A removal lets older messages into the newest ones, which may bring an older notice with them.
  for _ = 1, 3 do
    local seen, removed = 1, 0
    for _, message in ipairs(nk.channel_messages_list(channel_id, READ, false, nil)) do
      if tonumber(message.code) ~= CHAT then
        seen = seen + 1
        if seen > KEPT_NOTICES then
          -- A change made at the same moment may have removed it already.
          pcall(nk.channel_message_remove, channel_id, message.messageId, message.senderId, message.username, true)
          removed = removed + 1
        end
      end
    end
    if removed == 0 then return end
  end
end

-- After a change of the team's members. The local server keeps its channels' notices within bounds itself.
-- The change has been made whatever befalls this; the next change tidies again.
function notices.tidy(team_id)
  if not nk.channel_message_remove then return end
  local ok, failure = pcall(remove_old_notices, "3." .. team_id .. "..")
  if not ok then nk.logger_warn("The team's notices were not cut down: " .. tostring(failure)) end
end

-- Each time the game enters its team's chat, it replays the player's stored notifications, 100 at most; those of
-- help asked only light the team's dot, which one of them lights as well as many. So that a crowd that asks for
-- help cannot bury being accepted or made leader, a member keeps HELP_KEPT of them from the time they last
-- entered the chat; the rest go to the member's sockets alone. The server counts them in `help_notices`.
local HELP_KEPT = 10
local HELP_NOTICES = "help_notices"

local function help_count_of(user_id, kept)
  return {collection = HELP_NOTICES, key = user_id, value = {kept = kept}, permission_read = 0, permission_write = 0}
end

-- Which of `user_ids` keep a notification of help asked now: a table of true by user id. The request has been
-- made whatever befalls this, so a failure keeps none, and is logged.
local function spend_help(user_ids)
  return rpc.retrying(function()
    local ids, counts, kept, writes = {}, {}, {}, {}
    for _, user_id in ipairs(user_ids) do ids[#ids + 1] = {collection = HELP_NOTICES, key = user_id} end
    for _, object in ipairs(#ids > 0 and nk.storage_read(ids) or {}) do counts[object.key] = object end
    for _, user_id in ipairs(user_ids) do
      local object = counts[user_id]
      local count = object and tonumber(object.value.kept) or 0
      if count < HELP_KEPT then
        kept[user_id] = true
        local write = help_count_of(user_id, count + 1)
        write.version = object and object.version or "*"
        writes[#writes + 1] = write
      end
    end
    if #writes > 0 then nk.storage_write(writes) end
    return kept
  end)
end

function notices.help_kept(user_ids)
  local ok, kept = pcall(spend_help, user_ids)
  if ok then return kept end
  nk.logger_warn("The notifications of help asked were not counted: " .. tostring(kept))
  return {}
end

-- Each time a player enters a team's chat, or leaves it, every teammate there is told. A player enters
-- JOIN_BURST times at once, and then once each JOIN_EVERY_SECONDS, across all their sockets: no more often than
-- the game's watchdog brings its connection back. The server keeps the budgets in `chat_joins`.
local JOIN_BURST, JOIN_EVERY_SECONDS = 10, 5
local TOO_OFTEN = "Sohbete çok sık girip çıkıyorsun. Biraz bekleyip yeniden dene."

-- Before the player enters a team's chat; refuses one that comes too soon. The replay that follows it starts
-- the count of kept notifications of help asked again.
function notices.enter_chat(user_id)
  rpc.take_one("chat_joins", user_id, JOIN_BURST, JOIN_EVERY_SECONDS, TOO_OFTEN, {help_count_of(user_id, 0)})
end

return notices
