-- Founding, editing, finding, joining and leaving teams.
local nk = require("nakama")
local claims = require("claims")
local membership = require("membership")
local notices = require("notices")
local rpc = require("rpc")

local TEAM_SIZE = 50
local REQUIRED_SCORES = {0, 25000, 50000}
local SUGGESTIONS, PAGE = 50, 100
local ACCEPTED = 51
local NAME_IN_USE = "group name in use"

-- Complete and numeric, whatever is stored.
local function metadata_of(stored)
  return {
    requiredScore = tonumber(stored.requiredScore) or 0,
    weeklyHelpCount = tonumber(stored.weeklyHelpCount) or 0,
    weekNumber = tonumber(stored.weekNumber) or 0,
  }
end

local function checked_required_score(score)
  for _, allowed in ipairs(REQUIRED_SCORES) do
    if score == allowed then return score end
  end
  rpc.check_field(false, "requiredScore")
end

local function checked_form(fields)
  local badge = rpc.text(fields.teamBadge, "teamBadge", 11, 32)
  rpc.check_field(string.find(badge, "^%d+%-%d+%-%d+%-%d+%-%d+%-%d+$"), "teamBadge")
  rpc.check_field(type(fields.isOpen) == "boolean", "isOpen")
  return {
    name = rpc.name(fields.teamName, "teamName", 3, 25),
    description = rpc.text(fields.teamDesc or "", "teamDesc", 0, 150),
    badge = badge,
    open = fields.isOpen,
    required_score = checked_required_score(fields.requiredScore),
  }
end

local function team_led_by(player, team_id)
  local state, team = membership.state_in(team_id, player.id)
  rpc.check(state == membership.LEADER, "Bunu yalnızca takım yöneticisi yapabilir", rpc.FORBIDDEN)
  return team
end

local function total_score(user_id)
  local _, owner_records = nk.leaderboard_records_list("global_alltime_leaderboard", {user_id})
  return owner_records[1] and owner_records[1].score or 0
end

local function check_score(team, user_id)
  rpc.check(total_score(user_id) >= metadata_of(team.metadata).requiredScore, "Puan yetersiz", rpc.NOT_NOW)
end

local function unless_full(action)
  rpc.refusing("group is full", "Takım dolu", rpc.NOT_NOW, action)
end

-- Every change of a player's teams holds that player's claim, and every change of a team answers in the game's
-- words. The server decides whether a team has room, in the one write that adds the member.
local function define_change(id, handler)
  rpc.define(id, function(player, fields)
    return claims.in_words(function() return handler(player, fields) end)
  end)
end

local function as_player(player, action)
  return claims.holding(player.id, nil, function(claim)
    player.claim = claim
    return action()
  end)
end

define_change("rcp_create_group", function(player, fields)
  local form = checked_form(fields)
  return as_player(player, function()
    rpc.check(not membership.has_team(player.id), "Zaten bir takımdasın", rpc.NOT_NOW)
    local team
    rpc.refusing(NAME_IN_USE, NAME_IN_USE, rpc.TAKEN, function()
      team = nk.group_create(player.id, form.name, player.id, "tr", form.description, form.badge, form.open,
        metadata_of({requiredScore = form.required_score}), TEAM_SIZE)
    end)
    membership.mark_changed(team.id)
    membership.leave_all_but(team.id, player, true)
    return {group_id = team.id}
  end)
end)

-- The metadata that the game sends back is not trusted; only the required score changes.
define_change("rcp_update_group", function(player, fields)
  local form = checked_form(fields)
  local team = team_led_by(player, rpc.id(fields.groupId, "groupId"))
  local metadata = metadata_of(team.metadata)
  metadata.requiredScore = form.required_score
  -- An empty text would keep the old description.
  local description = (form.description == "" and team.description ~= "") and " " or form.description
  rpc.refusing(NAME_IN_USE, NAME_IN_USE, rpc.TAKEN, function()
    nk.group_update(team.id, nil, form.name, nil, nil, description, form.badge, form.open, metadata)
  end)
  membership.mark_changed(team.id)
end)

-- Gives whether the player is a member now, and whether they have just entered.
local function join(team_id, player)
  local team = membership.find_team(team_id)
  local state = membership.state_in(team.id, player.id)
  if membership.is_member(state) then return true, false end
  check_score(team, player.id)
  if team.open then
    rpc.check(not membership.is_full(team.id, TEAM_SIZE), "Takım dolu", rpc.NOT_NOW)
  elseif state == nil then
    membership.note_request(team.id, player.id)
    membership.make_room_for_request(team)
  end
  claims.check_held(player.claim)
  unless_full(function()
    -- A request from before the team was opened would make the join do nothing.
    if team.open and state == membership.REQUEST then
      nk.group_users_add(team.id, {player.id})
    else
      nk.group_user_join(team.id, player.id, player.username)
    end
  end)
  membership.mark_changed(team.id)
  notices.tidy(team.id)
  local member = membership.is_member(membership.state_in(team.id, player.id))
  return member, member
end

define_change("rcp_join_group", function(player, fields)
  local team_id = rpc.id(fields.teamId, "teamId")
  -- Joining a team that one is in again ends what a change that was cut off left of the other teams.
  as_player(player, function()
    local member, entered = join(team_id, player)
    if member then membership.leave_all_but(team_id, player, entered) end
  end)
end)

-- "teamUserState" is not trusted. Leaving what one is not in succeeds, since a declined player is not told.
define_change("rcp_leave_group", function(player, fields)
  membership.leave(rpc.id(fields.teamId, "teamId"), player)
end)

local function check_request(team_id, user_id)
  rpc.check(membership.state_in(team_id, user_id) == membership.REQUEST, "Katılma isteği bulunamadı", rpc.NOT_FOUND)
end

-- Accepts a join request. "promotedUserName" is not trusted. A request of a player whom another team is
-- accepting at the same moment is as good as ended.
define_change("rcp_promote_user", function(player, fields)
  local user_id = rpc.id(fields.promotedUserId, "promotedUserId")
  local team_id = rpc.id(fields.teamId, "teamId")
  local team = team_led_by(player, team_id)
  check_request(team_id, user_id)
  local accepted = {id = user_id}
  claims.holding(user_id, "accept", function(claim)
    accepted.claim = claim
    check_request(team_id, user_id)
    check_score(team, user_id)
    rpc.check(not membership.is_full(team.id, TEAM_SIZE), "Takım dolu", rpc.NOT_NOW)
    claims.check_held(claim)
    unless_full(function() nk.group_users_add(team.id, {user_id}, player.id) end)
    membership.mark_changed(team.id)
    notices.tidy(team.id)
    accepted.username = nk.users_get_id({user_id})[1].username
    membership.leave_all_but(team.id, accepted, true)
    nk.notification_send(user_id, team.name .. " takımına kabul edildin!", {group_id = team.id}, ACCEPTED, player.id,
      true)
  end, function(purpose)
    rpc.check(purpose ~= "accept", "Katılma isteği bulunamadı", rpc.NOT_FOUND)
  end)
end)

-- A leader removes a member, or declines a request, by the server's own call. The removal is made here, under
-- the claim of the membership removed, so that the server's call that follows finds nobody left to remove. What this
-- call does not check it leaves to the server's, which refuses it as it always has, and nothing is taken or
-- written before the caller is found to lead the team, and only for players whom the team holds, each once.
local MOST_NAMED = TEAM_SIZE + membership.MOST_REQUESTS

nk.register_req_before(function(context, request)
  local team_id, named = request.group_id, request.user_ids
  if type(team_id) ~= "string" or not string.find(team_id, rpc.UUID) or type(named) ~= "table" then
    return request
  end
  rpc.check_field(#named <= MOST_NAMED, "user_ids")
  if membership.state_in(team_id, context.user_id) ~= membership.LEADER then return request end
  local held, removed, left = membership.states_of(team_id), {}, {}
  claims.in_words(function()
    for _, user_id in ipairs(named) do
      if held[user_id] ~= nil and not removed[user_id] and user_id ~= context.user_id then
        removed[user_id] = true
        membership.kick(team_id, user_id, context.user_id)
      end
    end
    if next(removed) ~= nil then notices.tidy(team_id) end
  end)
  -- A player whom another call is taking out of the team is that call's to remove, so the server's call is not to
  -- remove anybody whom this one has named; kicking oneself changes nothing.
  for _, user_id in ipairs(named) do
    if not removed[user_id] then left[#left + 1] = user_id end
  end
  request.user_ids = #left > 0 and left or {context.user_id}
  return request
end, "KickGroupUsers")

local function suggestion(team)
  return {
    id = team.id, creator_id = team.creator_id, name = team.name, description = team.description,
    avatar_url = team.avatar_url, lang_tag = team.lang_tag, open = team.open,
    edge_count = team.edge_count, max_count = team.max_count, metadata = metadata_of(team.metadata),
    create_time = rpc.date_text(team.create_time), update_time = rpc.date_text(team.update_time),
  }
end

-- Teams with a free place, those changed last first. Teams that no change has marked yet come from the
-- server's own list, which begins with those changed longest ago.
rpc.define("rpc_get_groups_for_join", function()
  local found, seen = {}, {}
  local function offer(teams)
    for _, team in ipairs(teams) do
      if not seen[team.id] and team.edge_count < team.max_count and #found < SUGGESTIONS then
        found[#found + 1] = suggestion(team)
      end
      seen[team.id] = true
    end
  end
  local ids = {}
  for _, record in ipairs(nk.leaderboard_records_list(membership.ACTIVITY, nil, PAGE) or {}) do
    ids[#ids + 1] = record.owner_id
  end
  if #ids > 0 then
    local teams, changed = nk.groups_get_id(ids), {}
    for _, team in ipairs(teams) do changed[team.id] = team end
    local ordered = {}
    for _, id in ipairs(ids) do ordered[#ordered + 1] = changed[id] end
    offer(ordered)
  end
  if #found < SUGGESTIONS then offer(nk.groups_list(nil, nil, nil, nil, PAGE)) end
  -- An empty table would be encoded as an object.
  return #found > 0 and found or "[]"
end)
