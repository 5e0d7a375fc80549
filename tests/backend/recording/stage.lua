-- What the recording found on its server, and stand-ins for the calls that it made but the game does not.
local nk = require("nakama")

nk.register_rpc(function(_, payload) return payload end, "echo")
nk.register_rpc(function(_, payload) error(payload == "table" and {"group name in use", 6} or "plain text") end, "fail")

local function create_cup(id, start, end_time)
  nk.tournament_create(id, false, "desc", "best", 600, nil, {}, id, id, 0, start, end_time, 0, 0, true, true)
end

local now = os.time()
nk.leaderboard_create("board", false, "desc", "best", "0 0 1 * *", {}, true)
create_cup("cup", 0, now + 7200)
create_cup("cup_result", now - 1000, now + 7200)
create_cup("cup_over", now - 2000, now - 1000)

nk.register_rpc(function(context, payload)
  local call, me, name = nk.json_decode(payload), context.user_id, context.username
  local group, verb, other = string.match(call.path, "^/v2/group/([^/]+)/(%a+)%??[%a_]*=?(.*)$")
  local body = call.body
  if call.path == "/v2/leaderboard/board" then
    nk.leaderboard_record_write("board", me, name, tonumber(body.score))
  elseif call.path == "/v2/tournament/cup/join" then
    nk.tournament_join("cup", me, name)
  elseif call.path == "/v2/group" then
    return nk.group_create(me, body.name, me, body.lang_tag, body.description, body.avatar_url, body.open, nil,
      body.max_count).id
  elseif other == "" then
    nk["group_user_" .. verb](group, me, name)
  else
    nk["group_users_" .. verb](group, {other}, me)
  end
end, "stage")
