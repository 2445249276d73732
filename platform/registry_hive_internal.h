// The store under the registry calls: hive files on SQLite, their
// connections, transactions, and the rows of keys and values. Each hive file
// holds two tables: keys (a tree by parent id) and vals (typed values of a
// key). Names use the NOCASE collation, which folds ASCII letters only, so
// lookups are case-insensitive while the stored name keeps its case.
// registry_linux.cpp shapes the Win32 calls on top of it.
#pragma once

#include <sqlite3.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/registry.h"

namespace platform::hive {

enum HiveKind { kUserHive = 0, kMachineHive = 1, kUsersRoot = 2 };

// The row of a hive's root key.
constexpr int64_t kRootId = 1;

// The Win32 error number of an SQLite result code.
LONG FromSqlite(int rc);

// An open hive file.
struct Connection {
  sqlite3* db = nullptr;
  bool readOnly = false;
  bool empty = false;  // opened read-only on a file without the tables
  dev_t dev = 0;
  ino_t ino = 0;
  int writerLock = -1;          // the hive's ".lock" file, held while writing
  int attachedWriterLock = -1;  // the same for the hive attached as "other"
  std::map<const char*, sqlite3_stmt*> statements;

  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();
};

// One statement of a connection, prepared once and reset after each use.
class Stmt {
 public:
  Stmt(Connection& c, const char* sql) {
    auto it = c.statements.find(sql);
    if (it != c.statements.end()) {
      stmt_ = it->second;
    } else if (sqlite3_prepare_v3(c.db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) == SQLITE_OK) {
      c.statements[sql] = stmt_;
    } else {
      error_ = sqlite3_errcode(c.db);
      stmt_ = nullptr;
    }
  }
  ~Stmt() {
    if (stmt_) {
      sqlite3_reset(stmt_);
      sqlite3_clear_bindings(stmt_);
    }
  }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;

  Stmt& Bind(int i, int64_t v) {
    if (stmt_) sqlite3_bind_int64(stmt_, i, v);
    return *this;
  }
  Stmt& Bind(int i, const std::string& v) {
    if (stmt_) sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Stmt& BindBlob(int i, const void* data, size_t size) {
    if (stmt_) sqlite3_bind_blob64(stmt_, i, size ? data : "", size, SQLITE_TRANSIENT);
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step() {
    if (!stmt_) return error_;
    return sqlite3_step(stmt_);
  }
  int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }
  std::string Text(int col) const {
    const unsigned char* t = sqlite3_column_text(stmt_, col);
    int n = sqlite3_column_bytes(stmt_, col);
    return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(n)) : std::string();
  }
  std::string Blob(int col) const {
    const void* b = sqlite3_column_blob(stmt_, col);
    int n = sqlite3_column_bytes(stmt_, col);
    return b ? std::string(static_cast<const char*>(b), static_cast<size_t>(n)) : std::string();
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int error_ = SQLITE_ERROR;
};

// The schema a hive's tables are in: "main" for a connection of its own;
// a batch across hives attaches the second one as "other".
constexpr const char* kMainSchema = "main";
constexpr const char* kOtherSchema = "other";

// sql with every "~" replaced by the schema and a dot ("~keys" becomes
// "main.keys"). The text is made once per statement and schema, so its
// address keys the connection's statement cache. Called with Mutex() held.
const char* InSchema(const char* sql, const char* schema);

// A hive's tables inside a connection.
struct Db {
  Db(Connection& connection, const char* schemaName = kMainSchema) : c(connection), schema(schemaName) {}
  Connection& c;
  const char* schema;
  const char* Sql(const char* sql) const { return InSchema(sql, schema); }
};

// A transaction that rolls back unless committed. Writers first queue on the
// hive's lock file: the kernel wakes a waiting writer as soon as the lock is
// free, where SQLite's own busy wait polls and can starve a writer behind a
// busy one.
class Transaction {
 public:
  Transaction(Connection& c, bool write) : Transaction(c, write, std::vector<int>{c.writerLock}) {}
  // A write transaction over the hives of writerLocks (taken in their order).
  Transaction(Connection& c, bool write, const std::vector<int>& writerLocks);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  LONG result() const { return result_; }
  LONG Commit();

 private:
  Connection& c_;
  bool open_ = false;
  std::vector<int> locked_;
  LONG result_ = kErrorSuccess;
};

// The lock every registry call holds while it runs (the connections and the
// handles are shared by the threads of the process).
std::mutex& Mutex();

// Where a hive's file is.
std::string HivePath(int hive);

// True when the hive could be written: an existing file with a write bit set
// that this user may write, or a missing file whose nearest folder is writable.
bool HiveWritable(const std::string& path);

// The connection of a hive, kept open across calls. A missing hive gives
// nullptr for reading and is created for writing; writing a hive the user may
// not write gives 5. Called with Mutex() held.
LONG Acquire(int hive, bool forWrite, Connection** out);

// A connection of its own over the given hives (one or two, each made by
// Acquire first): the first is its main database and the second is attached
// as "other", so that one transaction covers both (SQLite commits several
// database files atomically through a super-journal).
LONG OpenJoined(const std::vector<int>& hives, std::unique_ptr<Connection>& out);

// Where a walk starts and which names it follows.
struct Walk {
  int64_t start = kRootId;
  std::vector<std::string> names;
};

bool KeyExists(Db db, int64_t id);

// Follows the names; *id is 0 when a key is missing.
LONG FollowExisting(Db db, const Walk& w, int64_t* id);

// Follows the names, creating the missing keys (inside a write transaction).
LONG FollowCreating(Db db, const Walk& w, const char* className, int64_t* id, bool* created);

// Deletes everything below the key id, and the key itself unless keepSelf.
LONG DeleteTree(Db db, int64_t id, bool keepSelf);

// Deletes the key id with its values; 5 when it has sub-keys.
LONG DeleteLeafKey(Db db, int64_t id);

// Creates or replaces a value of the key id.
LONG PutValue(Db db, int64_t id, const std::string& name, DWORD type, const void* data, size_t size);

// Deletes a value of the key id; 2 when there is none.
LONG RemoveValue(Db db, int64_t id, const std::string& name);

// One value of the key id; 2 when there is none.
LONG ReadValueRow(Db db, int64_t id, const std::string& name, DWORD* type, std::string* data);

// The index-th sub-key of id in name order; 259 past the end.
LONG NthSubKey(Db db, int64_t id, DWORD index, std::string* name, std::string* className, int64_t* written);

// The index-th value of id in creation order; 259 past the end.
LONG NthValue(Db db, int64_t id, DWORD index, std::string* name, DWORD* type, std::string* data);

// Counts and longest lengths of a key (names and data in bytes).
struct KeyInfo {
  std::string className;
  int64_t written = 0;
  int64_t subKeys = 0, maxSubKeyLength = 0, maxClassLength = 0;
  int64_t values = 0, maxValueNameLength = 0, maxValueLength = 0;
};
LONG ReadKeyInfo(Db db, int64_t id, KeyInfo* info);

}  // namespace platform::hive
