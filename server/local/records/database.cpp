/*
 * Wraps one SQLite connection: it creates the tables, runs cached statements with JSON values in
 * and JSON rows out, and nests transactions by savepoints. Every query goes through Each, which
 * takes its statement from Prepare. Transact keeps the depth and two queues of actions, one to run
 * once the outermost transaction is stored and one to undo work in memory when a level fails.
 */
#include "local/records/database.hpp"

#include <sqlite3.h>

#include <utility>

namespace dizava::server {
namespace {

// With the write-ahead log, a commit survives the process being killed without a sync of its own.
constexpr const char* schema = R"(
PRAGMA locking_mode = EXCLUSIVE;
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
PRAGMA cache_size = -32768;
BEGIN IMMEDIATE;
CREATE TABLE IF NOT EXISTS users (
    id TEXT PRIMARY KEY, username TEXT NOT NULL UNIQUE, facebook_id TEXT UNIQUE,
    display_name TEXT DEFAULT '', avatar_url TEXT DEFAULT '', lang_tag TEXT DEFAULT 'en', location TEXT DEFAULT '',
    metadata TEXT DEFAULT '{}', create_time INTEGER, update_time INTEGER);
CREATE TABLE IF NOT EXISTS devices (id TEXT PRIMARY KEY, user_id TEXT NOT NULL) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS devices_by_user ON devices (user_id);
CREATE TABLE IF NOT EXISTS objects (
    collection TEXT, key TEXT, user_id TEXT, value TEXT, version TEXT,
    permission_read INTEGER, permission_write INTEGER, create_time INTEGER, update_time INTEGER,
    PRIMARY KEY (collection, key, user_id)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS boards (
    id TEXT PRIMARY KEY, authoritative INTEGER, reset TEXT,
    duration INTEGER, start_time INTEGER, end_time INTEGER, join_required INTEGER) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS records (
    leaderboard_id TEXT, expiry_time INTEGER, owner_id TEXT, username TEXT, score INTEGER, subscore INTEGER,
    num_score INTEGER, metadata TEXT, create_time INTEGER, update_time INTEGER,
    PRIMARY KEY (leaderboard_id, expiry_time, owner_id)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS groups (
    id TEXT PRIMARY KEY, creator_id TEXT, name TEXT NOT NULL UNIQUE, description TEXT, lang_tag TEXT,
    metadata TEXT, avatar_url TEXT, open INTEGER, max_count INTEGER, create_time INTEGER, update_time INTEGER,
    folded_name TEXT);
CREATE TABLE IF NOT EXISTS members (
    position INTEGER PRIMARY KEY, group_id TEXT, user_id TEXT, state INTEGER, UNIQUE (group_id, user_id));
CREATE INDEX IF NOT EXISTS members_by_user ON members (user_id);
CREATE TABLE IF NOT EXISTS messages (
    position INTEGER PRIMARY KEY, message_id TEXT UNIQUE, group_id TEXT, code INTEGER, sender_id TEXT,
    username TEXT, content TEXT, create_time INTEGER);
CREATE INDEX IF NOT EXISTS messages_by_group ON messages (group_id);
CREATE TABLE IF NOT EXISTS notifications (
    position INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT UNIQUE, user_id TEXT, subject TEXT, content TEXT,
    code INTEGER, sender_id TEXT, create_time INTEGER);
CREATE INDEX IF NOT EXISTS notifications_by_user ON notifications (user_id);
COMMIT;
)";

// Takes text, null, booleans (as 0 or 1) and numbers (as integers). An object or array makes get
// throw, so callers must turn those into text first.
void Bind(sqlite3_stmt* statement, int index, const json& value) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        // SQLite copies the text, because the cached statement keeps its bindings after the
        // caller's value is gone.
        sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else if (value.is_null()) {
        sqlite3_bind_null(statement, index);
    } else {
        sqlite3_bind_int64(statement, index, value.is_boolean() ? value.get<bool>() : value.get<int64_t>());
    }
}

json Column(sqlite3_stmt* statement, int index) {
    const int type = sqlite3_column_type(statement, index);
    if (type == SQLITE_NULL) return nullptr;
    if (type == SQLITE_INTEGER) return static_cast<int64_t>(sqlite3_column_int64(statement, index));
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    // The byte count is asked for after the text, as it then measures the UTF-8 form; it also
    // keeps any zero byte inside the text.
    return std::string(text, sqlite3_column_bytes(statement, index));
}

}  // namespace

Database::Database(const std::filesystem::path& file) : handle_(nullptr, sqlite3_close) {
    namespace fs = std::filesystem;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // Owned before the result is checked: sqlite3_open usually gives a handle even on failure,
    // which Fail reads and which must still be closed.
    handle_.reset(opened);
    if (result != SQLITE_OK) Fail();
    // Device ids are all it takes to log in.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // Runs at each start. An existing table is left as it is, so a column added to the schema does
    // not reach an older file.
    if (sqlite3_exec(opened, schema, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
}

void Database::Each(Sql sql, std::initializer_list<json> values, const std::function<void(json&)>& visit) {
    // Resets the statement on every way out, also when `visit` throws, so that the next use can
    // bind to it again.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> running(Prepare(sql), sqlite3_reset);
    sqlite3_stmt* statement = running.get();
    for (int index = 1; const json& value : values) Bind(statement, index++, value);
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        json row = json::object();
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
            row[sqlite3_column_name(statement, i)] = Column(statement, i);
        visit(row);
    }
    if (result != SQLITE_DONE) Fail();
}

void Database::Transact(const Action& work) {
    // Whatever lies beyond these marks was queued by this level or one inside it, and is what a
    // failure here takes back.
    const size_t commitMark = afterCommit_.size(), rollbackMark = afterRollback_.size();
    // Some errors make SQLite drop the whole transaction; a function that caught one must not go on writing.
    if (depth_ > 0 && sqlite3_get_autocommit(handle_.get()))
        throw std::runtime_error("the transaction is lost");
    // With no transaction open, a savepoint starts one, and releasing it commits. The name can
    // repeat, as SQLite picks the innermost.
    Run("SAVEPOINT work");
    ++depth_;
    try {
        work();
        // Stands inside the try so that a commit that fails is rolled back like an exception from
        // `work`.
        Run("RELEASE work");
    } catch (...) {
        --depth_;
        RollBack(commitMark, rollbackMark);
        throw;
    }
    // An inner level leaves its actions queued, since an outer one can still fail.
    if (--depth_ > 0) return;
    afterRollback_.clear();
    // The queue is emptied before the actions run, so one of them may start a transaction or queue
    // more without disturbing this loop.
    for (const Action& action : std::exchange(afterCommit_, {})) action();
}

void Database::RollBack(size_t commitMark, size_t rollbackMark) {
    // ROLLBACK TO keeps the savepoint, hence the RELEASE. The result is ignored because SQLite may
    // already have dropped the transaction, and the actions below must run regardless.
    sqlite3_exec(handle_.get(), depth_ == 0 ? "ROLLBACK" : "ROLLBACK TO work; RELEASE work", nullptr, nullptr,
                 nullptr);
    afterCommit_.resize(commitMark);
    // Newest first, so each action finds the state that its own change left.
    for (; afterRollback_.size() > rollbackMark; afterRollback_.pop_back()) afterRollback_.back()();
}

sqlite3_stmt* Database::Prepare(Sql sql) {
    // The key is the literal's address and not its text. Sql admits only literals, so the address
    // stays valid; equal texts at two addresses merely get two statements.
    if (const auto known = statements_.find(sql.text); known != statements_.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle_.get(), sql.text, -1, &statement, nullptr) != SQLITE_OK) Fail();
    statements_.try_emplace(sql.text, statement, sqlite3_finalize);
    return statement;
}

// Counts the latest INSERT, UPDATE or DELETE, so after any other statement it still gives the
// earlier number.
int Database::Changes() const {
    return sqlite3_changes(handle_.get());
}

void Database::Fail() const {
    if (sqlite3_errcode(handle_.get()) == SQLITE_BUSY)
        throw std::runtime_error("another server is using this data folder");
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(handle_.get()));
}

}  // namespace dizava::server
