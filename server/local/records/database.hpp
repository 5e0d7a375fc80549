#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

struct sqlite3;
struct sqlite3_stmt;

namespace dizava::server {

using nlohmann::json;

/// A statement, which can only be a literal: values reach it as bound parameters or not at all.
struct Sql {
    consteval Sql(const char* text) : text(text) {}

    const char* text;
};

/// The server's SQLite file, which it has to itself. A row is a JSON object keyed by column name.
class Database {
public:
    using Action = std::function<void()>;

    explicit Database(const std::filesystem::path& file);

    template <class... Values>
    json Rows(Sql sql, const Values&... values) {
        json rows = json::array();
        Each(sql, {json(values)...}, [&](json& row) { rows.push_back(std::move(row)); });
        return rows;
    }

    /// The first row, or null.
    template <class... Values>
    json Row(Sql sql, const Values&... values) {
        json rows = Rows(sql, values...);
        return rows.empty() ? json() : std::move(rows[0]);
    }

    /// Gives the number of rows changed.
    template <class... Values>
    int Run(Sql sql, const Values&... values) {
        Rows(sql, values...);
        return Changes();
    }

    /// `visit` must not run the same statement.
    void Each(Sql sql, std::initializer_list<json> values, const std::function<void(json&)>& visit);

    /// All of `work` takes effect or, when it throws, none of it. Transactions nest.
    void Transact(const Action& work);
    /// For what must not be seen before the outermost transaction is stored.
    void AfterCommit(Action action) { afterCommit_.push_back(std::move(action)); }
    void AfterRollback(Action action) { afterRollback_.push_back(std::move(action)); }

private:
    sqlite3_stmt* Prepare(Sql sql);
    int Changes() const;
    void RollBack(size_t commitMark, size_t rollbackMark);
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements_;
    std::vector<Action> afterCommit_, afterRollback_;
    int depth_ = 0;
};

}  // namespace dizava::server
