-- The server's own calls that a player may make directly. Whatever the game does not call is closed, so that a
-- changed game cannot get around the functions' rules; what it calls is checked here, or by the server itself.
local nk = require("nakama")
local membership = require("membership")
local notices = require("notices")
local rpc = require("rpc")
local scores = require("scores")

local CLOSED = "Bu istek kapalı"

-- The server's calls that the game makes; every other call of the server is closed.
local GAME_CALLS = {
  "AuthenticateDevice", "AuthenticateFacebook", "DeleteNotifications", "GetAccount", "GetUsers", "KickGroupUsers",
  "LinkDevice", "LinkFacebook", "ListChannelMessages", "ListFriends", "ListGroupUsers", "ListGroups",
  "ListLeaderboardRecords", "ListLeaderboardRecordsAroundOwner", "ListNotifications", "ListTournamentRecords",
  "ListUserGroups", "ReadStorageObjects", "SessionRefresh", "UnlinkDevice", "UpdateAccount", "WriteStorageObjects",
  "WriteTournamentRecord",
}

-- The socket's messages that the game sends.
local GAME_MESSAGES = {"ChannelJoin", "ChannelLeave", "ChannelMessageRemove", "ChannelMessageSend", "Ping"}

-- Every call and every message of the server, by the names of its hooks. A hook's name that the server does not
-- know closes nothing, so another version of the server, which may bring calls of its own, is refused at start
-- until its calls are listed here. A real server of 3.16 runs no Lua hook before DemoteGroupUsers,
-- DeleteTournamentRecord, ImportSteamFriends or the socket's Rpc, so these close on the local server alone.
local SERVER_VERSIONS = {["3.16.0"] = true}

local SERVER_CALLS = {
  "AddFriends", "AddGroupUsers", "AuthenticateApple", "AuthenticateCustom", "AuthenticateDevice", "AuthenticateEmail",
  "AuthenticateFacebook", "AuthenticateFacebookInstantGame", "AuthenticateGameCenter", "AuthenticateGoogle",
  "AuthenticateSteam", "BanGroupUsers", "BlockFriends", "CreateGroup", "DeleteAccount", "DeleteFriends",
  "DeleteGroup", "DeleteLeaderboardRecord", "DeleteNotifications", "DeleteStorageObjects", "DeleteTournamentRecord",
  "DemoteGroupUsers", "Event", "GetAccount", "GetSubscription", "GetUsers", "ImportFacebookFriends",
  "ImportSteamFriends", "JoinGroup", "JoinTournament", "KickGroupUsers", "LeaveGroup", "LinkApple", "LinkCustom",
  "LinkDevice", "LinkEmail", "LinkFacebook", "LinkFacebookInstantGame", "LinkGameCenter", "LinkGoogle", "LinkSteam",
  "ListChannelMessages", "ListFriends", "ListGroupUsers", "ListGroups", "ListLeaderboardRecords",
  "ListLeaderboardRecordsAroundOwner", "ListMatches", "ListNotifications", "ListStorageObjects", "ListSubscriptions",
  "ListTournamentRecords", "ListTournamentRecordsAroundOwner", "ListTournaments", "ListUserGroups",
  "PromoteGroupUsers", "ReadStorageObjects", "SessionLogout", "SessionRefresh", "UnlinkApple", "UnlinkCustom",
  "UnlinkDevice", "UnlinkEmail", "UnlinkFacebook", "UnlinkFacebookInstantGame", "UnlinkGameCenter", "UnlinkGoogle",
  "UnlinkSteam", "UpdateAccount", "UpdateGroup", "ValidatePurchaseApple", "ValidatePurchaseGoogle",
  "ValidatePurchaseHuawei", "ValidateSubscriptionApple", "ValidateSubscriptionGoogle", "WriteLeaderboardRecord",
  "WriteStorageObjects", "WriteTournamentRecord",
}

local SERVER_MESSAGES = {
  "ChannelJoin", "ChannelLeave", "ChannelMessageRemove", "ChannelMessageSend", "ChannelMessageUpdate",
  "MatchCreate", "MatchDataSend", "MatchJoin", "MatchLeave", "MatchmakerAdd", "MatchmakerRemove", "PartyAccept",
  "PartyClose", "PartyCreate", "PartyDataSend", "PartyJoin", "PartyJoinRequestList", "PartyLeave",
  "PartyMatchmakerAdd", "PartyMatchmakerRemove", "PartyPromote", "PartyRemove", "Ping", "Pong", "Rpc",
  "StatusFollow", "StatusUnfollow", "StatusUpdate",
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

-- The names of `all` that are not in `open`; each of `open` must be one of `all`.
local function closed_of(all, open)
  local closed, known = {}, {}
  for _, name in ipairs(all) do known[name] = true end
  for _, name in ipairs(open) do
    assert(known[name], "the server has no call " .. name)
    known[name] = false
  end
  for _, name in ipairs(all) do
    if known[name] then closed[#closed + 1] = name end
  end
  return closed
end

-- A real server tells its version. The local one does not; it answers no call but those that the game makes.
local version = nk.get_context and nk.get_context().version
assert(version == nil or SERVER_VERSIONS[version],
  "guard.lua does not know the calls of version " .. tostring(version) .. " of the server: list them there first")

for _, name in ipairs(closed_of(SERVER_CALLS, GAME_CALLS)) do nk.register_req_before(refuse, name) end
for _, name in ipairs(closed_of(SERVER_MESSAGES, GAME_MESSAGES)) do nk.register_rt_before(refuse, name) end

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

-- The location names the region's boards; the game writes what the region lookup gave, or that it failed. A
-- region that the account holds changes at most once in 30 days, so that nobody stands on many regions' boards.
-- Names show on others' screens.
local REGION_KEPT_SECONDS = 30 * 86400

local ONCE_A_MONTH = "Bölge ayda bir kez değişebilir"

-- Of changes that come at once, the version-checked write lets one through. The account changes here, with the
-- whole request, so that a change that fails spends none of the 30 days, and the old region's boards are left
-- once the account holds the new one: a post that read the old region then finds the new one after it has
-- written, and leaves the old boards itself (scores.lua).
local function change_region(user_id, request)
  local held = nk.account_get_id(user_id).user.location
  if request.location == held or not rpc.is_region(held) then return end
  local last, write_of = rpc.read_private("region_changes", user_id)
  rpc.check(last == nil or rpc.now() - last.time >= REGION_KEPT_SECONDS, ONCE_A_MONTH, rpc.NOT_NOW)
  rpc.refusing("version check failed", ONCE_A_MONTH, rpc.NOT_NOW, function()
    nk.storage_write({write_of({time = rpc.now()})})
  end)
  local ok, failure = pcall(nk.account_update_id, user_id, nil, request.username, request.display_name,
    request.timezone, request.location, request.lang_tag, request.avatar_url)
  if not ok then
    -- A time of long ago lets the next change through, as no change would.
    nk.storage_write({{collection = "region_changes", key = user_id, value = last or {time = 0}, permission_read = 0,
                       permission_write = 0}})
    nk.logger_warn("An account was not changed: " .. tostring(failure))
    error({"Hesap şu an değiştirilemedi", rpc.BAD_REQUEST})
  end
  scores.leave_region(user_id, held)
end

local function check_username(request)
  if request.username ~= nil then rpc.check(rpc.is_name(request.username), rpc.BAD_NAME, rpc.BAD_REQUEST) end
  return request
end

nk.register_req_before(function(context, request)
  check_username(request)
  if request.display_name ~= nil then rpc.check(rpc.is_name(request.display_name), rpc.BAD_NAME, rpc.BAD_REQUEST) end
  if request.location ~= nil then
    rpc.check_field(rpc.is_region(request.location) or request.location == "TR" or request.location == "OTHERS_FAIL",
      "location")
    change_region(context.user_id, request)
  end
  return request
end, "UpdateAccount")
nk.register_req_before(function(_, request) return check_username(request) end, "AuthenticateDevice")
nk.register_req_before(function(_, request) return check_username(request) end, "AuthenticateFacebook")

-- The game chats in its team's channel only.
nk.register_rt_before(function(context, envelope)
  local join = envelope.channel_join
  rpc.check(type(join) ~= "table" or join.type == GROUP_CHANNEL, CLOSED, rpc.FORBIDDEN)
  notices.enter_chat(context.user_id)
  return envelope
end, "ChannelJoin")
