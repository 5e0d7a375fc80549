/*
 * Binds the Lua calls on groups to the functions that list and change the records. Each adapter
 * reads its arguments by position, passes them on and turns the outcome into Lua results; those
 * that update, delete or move members give none. The table at the end pairs the names that scripts
 * use with the adapters. Runtime takes it from GroupCalls, and its CallFromLua runs an entry
 * inside a transaction and turns a refusal into a Lua error.
 */
#include "local/lua/calls.hpp"
#include "local/records/groups.hpp"

namespace dizava::server {
namespace {

using Results = LuaCall::Results;

/// The fields of a group, which start with its name at `first`.
json GroupFields(const Arguments& arguments, size_t first) {
    // Positions follow from `first`: group_create passes 2, so max_count is argument 9, while
    // group_update passes 3 and has it at 10. An absent creator or open flag stays null, which
    // keeps it apart from an explicit false.
    return {{"name", arguments[first]},
            {"creator_id", arguments.Has(first + 1) ? json(arguments.Id(first + 1)) : json()},
            {"lang_tag", arguments[first + 2]},
            {"description", arguments[first + 3]},
            {"avatar_url", arguments[first + 4]},
            {"open", arguments.Has(first + 5) ? json(arguments.FlagOr(first + 5, false)) : json()},
            {"metadata", arguments.Encoded(first + 6)},
            {"max_count", arguments.IntegerOr(first + 7, 0)}};
}

Paging PagingOf(const Arguments& arguments, size_t limitPosition, size_t cursorPosition) {
    const int64_t limit = arguments.IntegerOr(limitPosition, 100);
    // Checked before the narrowing to int. An absent limit counts as 100, while 0 and 101 are
    // refused.
    Require(limit >= 1 && limit <= 100, "expects limit to be 1-100");
    return {static_cast<int>(limit), arguments.TextOr(cursorPosition, "")};
}

// Gives two results, the page and the cursor. `key` must be in the listing, since operator[] on a
// const json cannot add a missing one.
Results WithCursor(const json& listing, const char* key) {
    return {ForFunction(listing[key]), FieldAt(listing, "cursor")};
}

Results Create(World& world, const Arguments& arguments) {
    return Single(ForFunction(CreateGroup(world, arguments.Id(1), GroupFields(arguments, 2))));
}

Results Update(World& world, const Arguments& arguments) {
    UpdateGroup(world, arguments.IdOrServer(2), arguments.Id(1), GroupFields(arguments, 3));
    return {};
}

Results Delete(World& world, const Arguments& arguments) {
    DeleteGroup(world, arguments.Id(1));
    return {};
}

Results GroupsById(World& world, const Arguments& arguments) {
    json groups = json::array();
    // An id without a group is skipped, so the list can be shorter than the one asked for.
    for (const std::string& id : arguments.Ids(1))
        if (const json group = FindGroup(world, id); !group.is_null()) groups.push_back(ForFunction(group));
    return Single(groups);
}

Results Groups(World& world, const Arguments& arguments) {
    Require(!arguments.Has(2) && !arguments.Has(3) && !arguments.Has(4),
            "the local server filters groups by name only");
    return WithCursor(ListGroups(world, arguments.TextOr(1, ""), PagingOf(arguments, 5, 6)), "groups");
}

Results UsersOfGroup(World& world, const Arguments& arguments) {
    return WithCursor(ListGroupUsers(world, arguments.Id(1), arguments[3], PagingOf(arguments, 2, 4)),
                      "group_users");
}

Results GroupsOfUser(World& world, const Arguments& arguments) {
    return WithCursor(ListUserGroups(world, arguments.Id(1), arguments[3], PagingOf(arguments, 2, 4)),
                      "user_groups");
}

template <auto move>
Results ByUser(World& world, const Arguments& arguments) {
    arguments.Text(3);  // the username is required, though the stored one is used
    move(world, arguments.Id(1), arguments.Id(2));
    return {};
}

template <auto change>
Results ForEachUser(World& world, const Arguments& arguments) {
    // A refusal partway leaves through the transaction around the whole call, so the users handled
    // before it are undone too.
    for (const std::string& userId : arguments.Ids(2))
        change(world, arguments.IdOrServer(3), arguments.Id(1), userId);
    return {};
}

// Must stay static, since Runtime keeps plain pointers to the entries in its Lua closures.
constexpr LuaCall calls[] = {
    {"group_create", Create},
    {"group_update", Update},
    {"group_delete", Delete},
    {"groups_get_id", GroupsById},
    {"groups_list", Groups},
    {"group_users_list", UsersOfGroup},
    {"user_groups_list", GroupsOfUser},
    {"group_user_join", ByUser<JoinGroup>},
    {"group_user_leave", ByUser<LeaveGroup>},
    {"group_users_add", ForEachUser<AddToGroup>},
    {"group_users_promote", ForEachUser<PromoteInGroup>},
    {"group_users_kick", ForEachUser<KickFromGroup>},
};

}  // namespace

std::span<const LuaCall> GroupCalls() {
    return calls;
}

}  // namespace dizava::server
