-- The server's own calls that a player may make directly. Whatever the game does not call is closed, so that a
-- changed game cannot get around the functions' rules; what it calls is checked here, or by the server itself.
local nk = require("nakama")
local membership = require("membership")
local rpc = require("rpc")

local CLOSED = "Bu istek kapalı"

local CLOSED_CALLS = {
  "AddFriends", "AddGroupUsers", "AuthenticateApple", "AuthenticateCustom", "AuthenticateEmail",
  "AuthenticateFacebookInstantGame", "AuthenticateGameCenter", "AuthenticateGoogle", "AuthenticateSteam",
  "BanGroupUsers", "BlockFriends", "CreateGroup", "DeleteFriends", "DeleteGroup", "DeleteLeaderboardRecord",
  "DeleteStorageObjects", "DemoteGroupUsers", "Event", "ImportFacebookFriends", "ImportSteamFriends", "JoinGroup",
  "JoinTournament", "LeaveGroup", "LinkApple", "LinkCustom", "LinkEmail", "LinkFacebookInstantGame",
  "LinkGameCenter", "LinkGoogle", "LinkSteam", "ListMatches", "ListStorageObjects", "ListTournaments",
  "ListTournamentRecordsAroundOwner", "PromoteGroupUsers", "SessionLogout", "UnlinkApple", "UnlinkCustom",
  "UnlinkEmail", "UnlinkFacebook", "UnlinkFacebookInstantGame", "UnlinkGameCenter", "UnlinkGoogle", "UnlinkSteam",
  "UpdateGroup", "ValidatePurchaseApple", "ValidatePurchaseGoogle", "ValidatePurchaseHuawei",
  "WriteLeaderboardRecord",
}

-- Of the socket's messages the game sends only these: ChannelJoin, ChannelLeave, ChannelMessageSend,
-- ChannelMessageRemove, Ping and Pong.
local CLOSED_MESSAGES = {
  "ChannelMessageUpdate", "MatchCreate", "MatchDataSend", "MatchJoin", "MatchLeave", "MatchmakerAdd",
  "MatchmakerRemove", "PartyAccept", "PartyClose", "PartyCreate", "PartyDataSend", "PartyJoin",
  "PartyJoinRequestList", "PartyLeave", "PartyMatchmakerAdd", "PartyMatchmakerRemove", "PartyPromote",
  "PartyRemove", "Rpc", "StatusFollow", "StatusUnfollow", "StatusUpdate",
}

local GROUP_CHANNEL = 3

local function refuse()
  error({CLOSED, rpc.FORBIDDEN})
end

-- The items of a list, of which the server itself refuses those that are no tables.
local function tables_in(list)
  local items = {}
  for _, item in ipairs(type(list) == "table" and list or {}) do
    if type(item) == "table" then items[#items + 1] = item end
  end
  return items
end

for _, name in ipairs(CLOSED_CALLS) do nk.register_req_before(refuse, name) end
for _, name in ipairs(CLOSED_MESSAGES) do nk.register_rt_before(refuse, name) end

-- The game writes only the cloud copy of the progress.
nk.register_req_before(function(_, request)
  for _, object in ipairs(tables_in(request.objects)) do
    rpc.check(object.collection == "personal" and object.key == "player_data", CLOSED, rpc.FORBIDDEN)
  end
  return request
end, "WriteStorageObjects")

-- A team's help records are for the team alone; those of another team read as missing.
nk.register_req_before(function(context, request)
  if type(request.object_ids) ~= "table" then return request end
  local allowed, ids = {}, {}
  for _, id in ipairs(request.object_ids) do
    local help = type(id) == "table" and id.collection == "team_help"
    local team_id = help and tostring(id.key)
    if help and allowed[team_id] == nil then
      allowed[team_id] = membership.is_member(membership.state_in(team_id, context.user_id))
    end
    if not help or allowed[team_id] then ids[#ids + 1] = id end
  end
  -- An empty list would reach the server as an object, so the list names an object that nobody can write.
  if #ids == 0 then ids[1] = {collection = "team_help", key = "-", user_id = context.user_id} end
  request.object_ids = ids
  return request
end, "ReadStorageObjects")

-- The location names the region's boards; the game writes what the region lookup gave, or that it failed.
nk.register_req_before(function(_, request)
  if request.location ~= nil then
    rpc.check_field(rpc.is_region(request.location) or request.location == "TR" or request.location == "OTHERS_FAIL",
      "location")
  end
  return request
end, "UpdateAccount")

-- The game chats in its team's channel only.
nk.register_rt_before(function(_, envelope)
  local join = envelope.channel_join
  rpc.check(type(join) ~= "table" or join.type == GROUP_CHANNEL, CLOSED, rpc.FORBIDDEN)
  return envelope
end, "ChannelJoin")
