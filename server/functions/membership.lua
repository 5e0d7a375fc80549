-- Who is in which team, and the ways out of one.
local nk = require("nakama")
local claims = require("claims")
local notices = require("notices")
local rpc = require("rpc")

local membership = {}

local LEADER, MEMBER, REQUEST = 0, 2, 3
membership.LEADER, membership.REQUEST = LEADER, REQUEST

local MADE_LEADER, REQUEST_ENDED = 52, 61
-- A leaving leader chooses an heir again when the chosen one left at the same moment.
local MOST_HAND_OVERS = 5

-- Teams by the time of their last change in milliseconds, the latest first: where new teams and free places
-- are found.
local ACTIVITY = "team_activity"
membership.ACTIVITY = ACTIVITY
nk.leaderboard_create(ACTIVITY, true, "desc", "best", nil, {}, true)

function membership.mark_changed(team_id)
  nk.leaderboard_record_write(ACTIVITY, team_id, nil, nk.time(), 0)
end

-- A leader's kick of a member or a request, by the server's call, which removes a player only from where the
-- leader may; when another call is taking the player out of the team at this moment, nothing is left to do.
function membership.kick(team_id, user_id, leader_id)
  claims.removing(team_id, user_id, function(claim)
    claims.check_held(claim)
    membership.mark_changed(team_id)
    nk.group_users_kick(team_id, {user_id}, leader_id)
  end)
end

local function all_pages(list, id)
  local entries, cursor = {}, nil
  repeat
    local page, next_cursor = list(id, 100, nil, cursor)
    for _, entry in ipairs(page) do entries[#entries + 1] = entry end
    cursor = next_cursor
  until cursor == nil or cursor == ""
  return entries
end

-- A list of {user, state}, join requests included.
local function users_of(team_id)
  return all_pages(nk.group_users_list, team_id)
end

-- A list of {group, state}, join requests included.
local function teams_of(user_id)
  return all_pages(nk.user_groups_list, user_id)
end

function membership.is_member(state)
  return state ~= nil and state <= MEMBER
end

function membership.find_team(team_id)
  return rpc.check(nk.groups_get_id({team_id})[1], "Takım bulunamadı", rpc.NOT_FOUND)
end

-- The player's state and the team; nothing for a stranger.
function membership.state_in(team_id, user_id)
  for _, entry in ipairs(teams_of(user_id)) do
    if entry.group.id == team_id then return entry.state, entry.group end
  end
  return nil
end

function membership.has_team(user_id)
  for _, entry in ipairs(teams_of(user_id)) do
    if membership.is_member(entry.state) then return true end
  end
  return false
end

-- Counted from the list, since a count kept beside it may have been torn by changes made at once before changes
-- of a player went one at a time.
function membership.is_full(team_id, size)
  return #membership.member_ids(team_id) >= size
end

-- The state of each player whom the team holds, join requests included, by the player's id.
function membership.states_of(team_id)
  local states = {}
  for _, entry in ipairs(users_of(team_id)) do states[entry.user.user_id] = entry.state end
  return states
end

function membership.member_ids(team_id)
  local ids = {}
  for _, entry in ipairs(users_of(team_id)) do
    if membership.is_member(entry.state) then ids[#ids + 1] = entry.user.user_id end
  end
  return ids
end

-- A closed team's leader is told of every join request. So that asking and withdrawing over and over cannot
-- bury the leader's other notifications, a player who has withdrawn a request, also by entering another team,
-- asks that team again only once the last one is an hour old. A request that the leader answered, by
-- accepting or declining it, was not withdrawn, so the player may ask again at once. One object of the server
-- for each player and team holds the time of the last request and whether it was withdrawn.
local REQUESTS, REQUEST_WAIT_SECONDS = "team_join_request", 3600

local function request_key(team_id, user_id)
  return team_id .. "_" .. user_id
end

-- A closed team holds at most as many join requests as its leader is told of in an hour: so that many players
-- asking at once can neither bury the leader's notifications nor slow every call that lists the team, a
-- request beyond them in an hour is refused, and the oldest request gives way to a new one. One object of the
-- server for each team holds the times of the requests of the last hour.
local MOST_REQUESTS, REQUESTS_SPAN_SECONDS = 30, 3600
membership.MOST_REQUESTS = MOST_REQUESTS
local TEAM_REQUESTS = "team_join_requests"

-- Before a request that tells the team's leader; refuses one that comes too soon.
function membership.note_request(team_id, user_id)
  -- A call starts over only when another request has been written, which happens at most so often in an hour.
  rpc.retrying(function()
    local last, write_of = rpc.read_private(REQUESTS, request_key(team_id, user_id))
    local recent, recent_write_of = rpc.read_private(TEAM_REQUESTS, team_id)
    local now = rpc.now()
    rpc.check(last == nil or not last.withdrawn or now >= last.request_date + REQUEST_WAIT_SECONDS,
      "Bu takıma yeniden katılma isteği göndermek için beklemelisin", rpc.NOT_NOW)
    local times = {}
    for _, time in ipairs(type(recent) == "table" and type(recent.times) == "table" and recent.times or {}) do
      if type(time) == "number" and time > now - REQUESTS_SPAN_SECONDS then times[#times + 1] = time end
    end
    rpc.check(#times < MOST_REQUESTS, "Bu takıma çok katılma isteği geldi, daha sonra tekrar dene", rpc.NOT_NOW)
    times[#times + 1] = now
    nk.storage_write({write_of({request_date = now, withdrawn = false}), recent_write_of({times = times})})
  end, MOST_REQUESTS + 1)
end

local function note_withdrawal(team_id, user_id)
  rpc.retrying(function()
    local last, write_of = rpc.read_private(REQUESTS, request_key(team_id, user_id))
    if last == nil or last.withdrawn then return end
    last.withdrawn = true
    nk.storage_write({write_of(last)})
  end)
end

-- By a kick, because leaving would put a notice into the team's chat. A team that goes with its leader
-- needs no note of it.
local function end_request(team, user_id, withdrawn)
  if withdrawn then note_withdrawal(team.id, user_id) end
  nk.group_users_kick(team.id, {user_id})
  nk.notification_send(user_id, team.name .. " takımına katılma isteğin sona erdi.", {group_id = team.id},
    REQUEST_ENDED, nil, true)
end

-- Before a new request: the oldest ones give way until there is room for it. An ended request was not withdrawn,
-- so its player may ask again at once. Requests that come at the same moment may each end the same oldest one;
-- the next request then makes room again.
function membership.make_room_for_request(team)
  local pending = {}
  for _, entry in ipairs(users_of(team.id)) do
    if entry.state == REQUEST then pending[#pending + 1] = {user_id = entry.user.user_id, date = 0} end
  end
  if #pending < MOST_REQUESTS then return end
  local ids, dates = {}, {}
  for _, request in ipairs(pending) do
    ids[#ids + 1] = {collection = REQUESTS, key = request_key(team.id, request.user_id)}
  end
  for _, object in ipairs(nk.storage_read(ids)) do dates[object.key] = tonumber(object.value.request_date) end
  for _, request in ipairs(pending) do request.date = dates[request_key(team.id, request.user_id)] or 0 end
  table.sort(pending, function(a, b) return a.date < b.date end)
  for i = 1, #pending - MOST_REQUESTS + 1 do
    claims.removing(team.id, pending[i].user_id, function() end_request(team, pending[i].user_id, false) end)
  end
end

local function hand_over(team, heir, leader_id)
  -- Each promotion is one step towards the leader's state.
  for _ = 1, heir.state do nk.group_users_promote(team.id, {heir.user.user_id}) end
  nk.notification_send(heir.user.user_id, team.name .. " takımının yeni yöneticisi sensin!", {group_id = team.id},
    MADE_LEADER, leader_id, true)
end

-- The server keeps a team from losing its last leader, and its last member: such a leave fails.
local function is_last(failure)
  return type(failure) == "string" and (string.find(failure, "last group superadmin", 1, true) ~= nil or
    string.find(failure, "groups_check", 1, true) ~= nil)
end

-- The member of the highest state, the leader if there is one.
local function heir_of(entries, leaving_id)
  local heir = nil
  for _, entry in ipairs(entries) do
    if entry.user.user_id ~= leaving_id and membership.is_member(entry.state) then
      if heir == nil or entry.state < heir.state then heir = entry end
    end
  end
  return heir
end

-- The heir is chosen without the heir's claim, since promoting changes nobody's teams. An heir who leaves at the
-- same moment may leave the leader the last one once more; the leader then chooses again among those who stay.
local function leave_as_leader(team, player, claim)
  for _ = 1, MOST_HAND_OVERS do
    claims.check_held(claim)
    local entries, requests = users_of(team.id), {}
    for _, entry in ipairs(entries) do
      if entry.state == REQUEST then requests[#requests + 1] = entry.user.user_id end
    end
    local heir = heir_of(entries, player.id)
    if heir == nil then
      for _, user_id in ipairs(requests) do end_request(team, user_id, false) end
      nk.group_delete(team.id)
      return
    end
    if heir.state ~= LEADER then hand_over(team, heir, player.id) end
    local ok, failure = pcall(nk.group_user_leave, team.id, player.id, player.username)
    if ok then return end
    if not is_last(failure) then error(failure, 0) end
  end
  error({claims.BUSY, rpc.NOT_NOW})
end

-- Two leaders who leave at the same moment may each find the other still there; whoever leaves a team that then
-- has no leader makes one.
local function keep_a_leader(team)
  local entries = users_of(team.id)
  local heir = heir_of(entries, nil)
  if heir ~= nil and heir.state ~= LEADER then hand_over(team, heir, nil) end
end

-- A member whom a leaving leader has made leader meanwhile, or who is the last one left, leaves as a leader does.
local function leave(team, player, state, claim)
  membership.mark_changed(team.id)
  if state == REQUEST then
    end_request(team, player.id, true)
  elseif state == LEADER then
    leave_as_leader(team, player, claim)
  elseif membership.is_member(state) then
    local ok, failure = pcall(nk.group_user_leave, team.id, player.id, player.username)
    if ok then
      keep_a_leader(team)
    else
      if not is_last(failure) then error(failure, 0) end
      leave_as_leader(team, player, claim)
    end
  end
  notices.tidy(team.id)
end

-- Leaving what one is not in does nothing, and so does leaving while another call is taking the player out of
-- the team. Within a change that holds the player's claim, as `player.claim`, once less than a step of it is left
-- nothing more is changed.
function membership.leave(team_id, player)
  claims.check_held(player.claim)
  claims.removing(team_id, player.id, function(claim)
    claims.check_held(claim)
    local state, team = membership.state_in(team_id, player.id)
    if team then leave(team, player, state, claim) end
  end)
end

-- A player has one team: entering it ends the old membership and every other request. It comes after the
-- entering, so that a refusal there costs the player nothing; when it fails, a player who has just `entered`
-- the team leaves it again, as before the change. Needs the player's claim.
function membership.leave_all_but(team_id, player, entered)
  local ok, failure = pcall(function()
    for _, entry in ipairs(teams_of(player.id)) do
      if entry.group.id ~= team_id then membership.leave(entry.group.id, player) end
    end
  end)
  if ok then return end
  if entered then pcall(membership.leave, team_id, player) end
  error(failure, 0)
end

return membership
