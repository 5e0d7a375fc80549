-- What others put before a team: the server's notices in its chat of members who come and go.
local nk = require("nakama")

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

return notices
