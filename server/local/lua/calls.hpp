#pragma once

#include <span>

#include "local/records/world.hpp"

namespace dizava::server {

/// The arguments of a call from Lua, counted from 1. One of the wrong type is a Refusal; only nil counts as
/// left out.
class Arguments {
public:
    explicit Arguments(json values) : values_(std::move(values)) {}

    const json& operator[](size_t position) const;
    bool Has(size_t position) const { return !(*this)[position].is_null(); }

    /// Must not be empty.
    std::string Text(size_t position) const;
    std::string TextOr(size_t position, const std::string& absent) const;
    std::string Id(size_t position) const;
    std::string IdOrServer(size_t position) const { return Has(position) ? Id(position) : serverId; }
    int64_t IntegerOr(size_t position, int64_t absent) const;
    bool FlagOr(size_t position, bool absent) const;
    /// A table as JSON text, or null.
    json Encoded(size_t position) const;
    json List(size_t position) const;
    /// A list of ids; nil is an empty one.
    std::vector<std::string> Ids(size_t position) const;

private:
    void Expect(bool condition, size_t position, const char* expected) const;

    json values_;
};

/// A function of the `nakama` module.
struct LuaCall {
    using Results = std::vector<json>;

    const char* name;
    Results (*run)(World& world, const Arguments& arguments);
};

/// Time, JSON, the log, accounts, storage and notifications.
std::span<const LuaCall> GeneralCalls();
std::span<const LuaCall> BoardCalls();
std::span<const LuaCall> GroupCalls();

/// One result.
inline LuaCall::Results Single(json value) {
    LuaCall::Results results;
    results.push_back(std::move(value));
    return results;
}

}  // namespace dizava::server
