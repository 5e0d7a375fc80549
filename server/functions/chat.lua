-- What a player may write in a team's chat, and how much of it a team's channel keeps.
local nk = require("nakama")
local membership = require("membership")
local rpc = require("rpc")

-- A player may write BURST messages at once, and then one every second: more than anyone types.
local BURST, PER_SECOND = 10, 1
local TOO_FAST = "Çok hızlı yazıyorsun. Biraz bekleyip yeniden dene."

-- The game reads the newest 100 messages of a channel; older ones go.
local KEPT = 100
local PAGE = 100

-- Spends one message of the player's budget, or refuses it; the server keeps the budgets in `chat_budget`.
local function spend_message(user_id)
  rpc.take_one("chat_budget", user_id, BURST, 1 / PER_SECOND, TOO_FAST)
end

-- The team of a channel that the player may write to, or nil.
local function team_of(channel_id, user_id)
  local team_id = type(channel_id) == "string" and string.match(channel_id, "^3%.([%x%-]+)%.%.$")
  if not team_id or not string.find(team_id, rpc.UUID) then return nil end
  return membership.is_member(membership.state_in(team_id, user_id)) and team_id or nil
end

-- Leaves room for one more message among the KEPT newest. This server's listing leaves out the first message of
-- every page, so the page after the newest KEPT - 2 starts at the message that is left, and the one after that is
-- the first to go; a message that a page left out goes with the next message. Teammates who write at the same
-- moment each make room for one, so that the channel holds one more for each of them until the next message.
local function make_room(channel_id)
  local _, cursor = nk.channel_messages_list(channel_id, KEPT - 2, false, nil)
  while cursor do
    local older
    older, cursor = nk.channel_messages_list(channel_id, PAGE, false, cursor)
    for _, message in ipairs(older) do
      -- Teammates who write at the same time remove the same messages; one that is gone already is no failure.
      pcall(nk.channel_message_remove, channel_id, message.messageId, message.senderId, message.username, true)
    end
  end
end

nk.register_rt_before(function(context, envelope)
  local send = envelope.channel_message_send
  if type(send) ~= "table" or not context.user_id then return envelope end
  spend_message(context.user_id)
  -- The local server keeps its channels' history within bounds itself.
  if nk.channel_message_remove and team_of(send.channel_id, context.user_id) then
    -- The message goes whatever befalls the room that it makes; the next message makes it again.
    local ok, failure = pcall(make_room, send.channel_id)
    if not ok then nk.logger_warn("The chat's history was not cut down: " .. tostring(failure)) end
  end
  return envelope
end, "ChannelMessageSend")
