// The registry store on SQLite. Each hive file holds two tables: keys (a tree
// by parent id) and vals (typed values of a key). Names use the NOCASE
// collation, which folds ASCII letters only, so lookups are case-insensitive
// while the stored name keeps its case. Every call runs in one transaction;
// writers take the write lock up front (BEGIN IMMEDIATE) and wait for each
// other through SQLite's busy timeout. A batch (RegApplyChanges) runs in one
// transaction over both hives: the second is attached to the first's
// connection, and SQLite commits the two files together.
#include "platform/registry.h"

#include <pthread.h>
#include <pwd.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/paths.h"

struct platform::RegKeyObject {
  int hive = 0;                       // HiveKind
  std::vector<std::string> logical;   // path below the hive root as the caller named it
  int64_t id = 0;                     // key row; 0 = the virtual HKEY_USERS root, -1 = not yet resolved
  REGSAM access = 0;
  REGSAM view = 0;                    // KEY_WOW64_64KEY or 0
};

namespace platform {
namespace {

enum HiveKind { kUserHive = 0, kMachineHive = 1, kUsersRoot = 2 };

constexpr int64_t kRootId = 1;
constexpr size_t kMaxKeyNameLength = 255;
constexpr size_t kMaxValueNameLength = 16383;
constexpr size_t kMaxDepth = 512;
constexpr int kBusyTimeoutMs = 15000;
constexpr REGSAM kWriteRights = KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK | DELETE | 0x00040000 | 0x00080000;

const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS keys("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " parent INTEGER NOT NULL,"
    " name TEXT NOT NULL COLLATE NOCASE,"
    " class TEXT NOT NULL DEFAULT '',"
    " written INTEGER NOT NULL DEFAULT 0,"
    " UNIQUE(parent, name));"
    "CREATE TABLE IF NOT EXISTS vals("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " key INTEGER NOT NULL,"
    " name TEXT NOT NULL COLLATE NOCASE,"
    " type INTEGER NOT NULL,"
    " data BLOB NOT NULL,"
    " UNIQUE(key, name));"
    "INSERT OR IGNORE INTO keys(id, parent, name) VALUES(1, 0, '');"
    "PRAGMA user_version = 1;";

// ---------------------------------------------------------------- text helpers

bool SameName(const std::string& a, const char* b) {
  size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Splits "a\b\c" into its names; false when a name is too long.
bool SplitPath(const char* path, std::vector<std::string>& out) {
  out.clear();
  if (!path) return true;
  std::string part;
  for (const char* p = path;; ++p) {
    if (*p == '\\' || *p == '\0') {
      if (!part.empty()) {
        if (part.size() > kMaxKeyNameLength) return false;
        out.push_back(part);
        part.clear();
      }
      if (*p == '\0') break;
    } else {
      part += *p;
    }
  }
  return true;
}

// The 32-bit view of the machine hive: Software\X lives in Software\WOW6432Node\X.
std::vector<std::string> Redirected(const std::vector<std::string>& path) {
  if (path.size() >= 2 && SameName(path[0], "Software") && !SameName(path[1], "Classes") &&
      !SameName(path[1], "WOW6432Node")) {
    std::vector<std::string> out;
    out.reserve(path.size() + 1);
    out.push_back(path[0]);
    out.emplace_back("WOW6432Node");
    out.insert(out.end(), path.begin() + 1, path.end());
    return out;
  }
  return path;
}

int64_t NowFileTime() {
  using namespace std::chrono;
  int64_t unix100ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
  return unix100ns + 116444736000000000LL;  // 1601-01-01 to 1970-01-01 in 100 ns
}

std::string CurrentUserName() {
  if (const passwd* pw = getpwuid(geteuid())) {
    if (pw->pw_name && *pw->pw_name) return pw->pw_name;
  }
  return std::to_string(geteuid());
}

std::string RegistryFolderOverride() {
  const char* dir = std::getenv("FERRONA_REGISTRY_DIR");
  return dir && *dir ? WithTrailingSeparator(dir) : std::string();
}

std::string HivePath(int hive) {
  std::string dir = RegistryFolderOverride();
  if (hive == kUserHive) return (dir.empty() ? UserDataFolder() + "ferrona/registry/" : dir) + "user.db";
  return (dir.empty() ? std::string("/var/lib/ferrona/registry/") : dir) + "machine.db";
}

// ----------------------------------------------------------------- SQLite edge

LONG FromSqlite(int rc) {
  switch (rc & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return kErrorSuccess;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN: return kErrorAccessDenied;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return kErrorBusy;
    case SQLITE_FULL: return kErrorDiskFull;
    case SQLITE_NOMEM: return kErrorNotEnoughMemory;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_SCHEMA:
    case SQLITE_ERROR: return kErrorRegistryCorrupt;
    default: return kErrorRegistryIo;
  }
}

struct Connection {
  sqlite3* db = nullptr;
  bool readOnly = false;
  bool empty = false;  // opened read-only on a file without the tables
  dev_t dev = 0;
  ino_t ino = 0;
  int writerLock = -1;  // the hive's ".lock" file, held while writing
  std::map<const char*, sqlite3_stmt*> statements;

  ~Connection() {
    for (auto& s : statements) sqlite3_finalize(s.second);
    if (db) sqlite3_close_v2(db);
    if (writerLock >= 0) close(writerLock);
  }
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

LONG Exec(Connection& c, const char* sql) {
  Stmt s(c, sql);
  int rc = s.Step();
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? kErrorSuccess : FromSqlite(rc);
}

// The schema a hive's tables are in: "main" for a connection of its own;
// a batch across hives attaches the second one as "other".
constexpr const char* kMainSchema = "main";
constexpr const char* kOtherSchema = "other";

// sql with every "~" replaced by the schema and a dot ("~keys" becomes
// "main.keys"). The text is made once per statement and schema, so its
// address keys the connection's statement cache. Called with Mutex() held.
const char* InSchema(const char* sql, const char* schema) {
  static auto* texts = new std::map<std::pair<const char*, const char*>, std::string>();
  auto it = texts->find({sql, schema});
  if (it == texts->end()) {
    std::string text;
    for (const char* p = sql; *p; ++p) {
      if (*p == '~') text.append(schema).append(".");
      else text += *p;
    }
    it = texts->emplace(std::make_pair(sql, schema), std::move(text)).first;
  }
  return it->second.c_str();
}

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
  Transaction(Connection& c, bool write, const std::vector<int>& writerLocks) : c_(c) {
    for (int fd : writerLocks) {
      if (!write || fd < 0) continue;
      while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
      }
      locked_.push_back(fd);
    }
    result_ = Exec(c_, write ? "BEGIN IMMEDIATE" : "BEGIN");
    open_ = result_ == kErrorSuccess;
  }
  ~Transaction() {
    if (open_) Exec(c_, "ROLLBACK");
    for (int fd : locked_) flock(fd, LOCK_UN);
  }
  LONG result() const { return result_; }
  LONG Commit() {
    LONG r = Exec(c_, "COMMIT");
    if (r == kErrorSuccess) open_ = false;
    return r;
  }

 private:
  Connection& c_;
  bool open_ = false;
  std::vector<int> locked_;
  LONG result_ = kErrorSuccess;
};

// ---------------------------------------------------------- process-wide state

std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
std::map<std::string, std::unique_ptr<Connection>>& Connections() {
  static auto* c = new std::map<std::string, std::unique_ptr<Connection>>();
  return *c;
}
std::unordered_set<RegKeyObject*>& Handles() {
  static auto* h = new std::unordered_set<RegKeyObject*>();
  return *h;
}

// A child of fork must not use its parent's SQLite connections: forget them
// (without closing, which could disturb the parent's file locks).
void AtForkPrepare() { Mutex().lock(); }
void AtForkParent() { Mutex().unlock(); }
void AtForkChild() {
  for (auto& c : Connections()) c.second.release();
  Connections().clear();
  Mutex().unlock();
}

struct ForkGuard {
  ForkGuard() { pthread_atfork(AtForkPrepare, AtForkParent, AtForkChild); }
};

// True when the hive could be written: an existing file with a write bit set
// that this user may write, or a missing file whose nearest folder is writable.
bool HiveWritable(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) == 0) return (st.st_mode & 0222) != 0 && access(path.c_str(), W_OK) == 0;
  std::string folder = path.substr(0, path.rfind('/') + 1);
  while (!folder.empty()) {
    if (stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode) && access(folder.c_str(), W_OK | X_OK) == 0;
    folder.pop_back();
    size_t slash = folder.rfind('/');
    if (slash == std::string::npos) return false;
    folder.erase(slash + 1);
  }
  return false;
}

// The ".lock" file beside a hive that its writers queue on (-1 when it
// cannot be opened: the writer then relies on SQLite's busy wait alone).
int OpenWriterLock(const std::string& hivePath) {
  return open((hivePath + ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
}

LONG OpenConnection(const std::string& path, bool readOnly, bool create, const struct stat* st,
                    std::unique_ptr<Connection>& out) {
  auto c = std::make_unique<Connection>();
  int flags = SQLITE_OPEN_NOMUTEX | (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
  if (create) flags |= SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(path.c_str(), &c->db, flags, nullptr);
  if (rc != SQLITE_OK) return FromSqlite(rc);
  c->readOnly = readOnly;
  sqlite3_busy_timeout(c->db, kBusyTimeoutMs);
  sqlite3_exec(c->db, "PRAGMA synchronous=FULL; PRAGMA trusted_schema=OFF;", nullptr, nullptr, nullptr);
  int64_t version = -1;
  {
    Stmt v(*c, "PRAGMA user_version");
    rc = v.Step();
    if (rc == SQLITE_ROW) version = v.Int(0);
    else return FromSqlite(rc);
  }
  if (version == 0) {
    if (readOnly) {
      c->empty = true;
    } else {
      rc = sqlite3_exec(c->db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      if (rc == SQLITE_OK) rc = sqlite3_exec(c->db, kSchema, nullptr, nullptr, nullptr);
      if (rc == SQLITE_OK) rc = sqlite3_exec(c->db, "COMMIT", nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) {
        sqlite3_exec(c->db, "ROLLBACK", nullptr, nullptr, nullptr);
        return FromSqlite(rc);
      }
    }
  } else if (version != 1) {
    return kErrorRegistryCorrupt;
  }
  if (!readOnly) c->writerLock = OpenWriterLock(path);
  struct stat now;
  if (st) now = *st;
  else if (stat(path.c_str(), &now) != 0) return kErrorRegistryIo;
  c->dev = now.st_dev;
  c->ino = now.st_ino;
  out = std::move(c);
  return kErrorSuccess;
}

// The connection of a hive. A missing hive gives nullptr for reading and is
// created for writing; writing a hive the user may not write gives 5.
LONG Acquire(int hive, bool forWrite, Connection** out) {
  static ForkGuard forkGuard;
  *out = nullptr;
  const std::string path = HivePath(hive);
  auto& cache = Connections();
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    cache.erase(path);
    if (!forWrite) return kErrorSuccess;
    std::string folder = path.substr(0, path.rfind('/') + 1);
    if (!HiveWritable(path) || !MakeFolders(folder, hive == kUserHive)) return kErrorAccessDenied;
    std::unique_ptr<Connection> c;
    LONG r = OpenConnection(path, false, true, nullptr, c);
    if (r != kErrorSuccess) return r;
    if (hive == kUserHive) chmod(path.c_str(), 0600);
    *out = c.get();
    cache[path] = std::move(c);
    return kErrorSuccess;
  }
  if (!S_ISREG(st.st_mode)) return forWrite ? kErrorAccessDenied : kErrorRegistryCorrupt;
  const bool writable = (st.st_mode & 0222) != 0 && access(path.c_str(), W_OK) == 0;
  if (forWrite && !writable) return kErrorAccessDenied;
  auto it = cache.find(path);
  if (it != cache.end()) {
    Connection& c = *it->second;
    bool same = c.dev == st.st_dev && c.ino == st.st_ino;
    if (same && !(c.empty && writable) && (!forWrite || !c.readOnly)) {
      *out = &c;
      return kErrorSuccess;
    }
    cache.erase(it);
  }
  std::unique_ptr<Connection> c;
  LONG r = OpenConnection(path, !writable, false, &st, c);
  if (r != kErrorSuccess) return r;
  *out = c.get();
  cache[path] = std::move(c);
  return kErrorSuccess;
}

// ------------------------------------------------------------- key operations

bool KeyExists(Db db, int64_t id) {
  Stmt s(db.c, db.Sql("SELECT 1 FROM ~keys WHERE id = ?"));
  return s.Bind(1, id).Step() == SQLITE_ROW;
}

// The child row named name of parent: 0 when missing, negative on error.
int64_t FindChild(Db db, int64_t parent, const std::string& name, LONG* error) {
  Stmt s(db.c, db.Sql("SELECT id FROM ~keys WHERE parent = ? AND name = ?"));
  int rc = s.Bind(1, parent).Bind(2, name).Step();
  if (rc == SQLITE_ROW) return s.Int(0);
  if (rc != SQLITE_DONE) *error = FromSqlite(rc);
  return 0;
}

LONG Touch(Db db, int64_t id) {
  Stmt s(db.c, db.Sql("UPDATE ~keys SET written = ? WHERE id = ?"));
  int rc = s.Bind(1, NowFileTime()).Bind(2, id).Step();
  return rc == SQLITE_DONE ? kErrorSuccess : FromSqlite(rc);
}

// Where a walk starts and which names it follows, from an open key and the
// sub-path asked for. The 32-bit view redirects below Software of the machine
// hive, so keys above that point walk from the hive root.
struct Walk {
  int64_t start = kRootId;
  std::vector<std::string> names;
};

Walk PlanWalk(const RegKeyObject& base, const std::vector<std::string>& sub, REGSAM view) {
  Walk w;
  bool redirect = base.hive == kMachineHive && !(view & KEY_WOW64_64KEY);
  if (base.id > 0 && !(redirect && base.logical.size() < 2)) {
    w.start = base.id;
    w.names = sub;
    return w;
  }
  std::vector<std::string> full = base.logical;
  full.insert(full.end(), sub.begin(), sub.end());
  w.names = redirect ? Redirected(full) : full;
  return w;
}

// Follows the names; *id is 0 when a key is missing.
LONG FollowExisting(Db db, const Walk& w, int64_t* id) {
  if (w.start != kRootId && !KeyExists(db, w.start)) return kErrorKeyDeleted;
  int64_t cur = w.start;
  LONG error = kErrorSuccess;
  for (const std::string& name : w.names) {
    cur = FindChild(db, cur, name, &error);
    if (error != kErrorSuccess) return error;
    if (cur == 0) break;
  }
  *id = cur;
  return kErrorSuccess;
}

// Follows the names, creating the missing keys (inside a write transaction).
LONG FollowCreating(Db db, const Walk& w, const char* className, int64_t* id, bool* created) {
  if (w.start != kRootId && !KeyExists(db, w.start)) return kErrorKeyDeleted;
  int64_t cur = w.start;
  *created = false;
  for (size_t i = 0; i < w.names.size(); ++i) {
    LONG error = kErrorSuccess;
    int64_t next = FindChild(db, cur, w.names[i], &error);
    if (error != kErrorSuccess) return error;
    if (next == 0) {
      bool last = i + 1 == w.names.size();
      Stmt s(db.c, db.Sql("INSERT INTO ~keys(parent, name, class, written) VALUES(?, ?, ?, ?)"));
      s.Bind(1, cur).Bind(2, w.names[i]).Bind(3, std::string(last && className ? className : ""));
      int rc = s.Bind(4, NowFileTime()).Step();
      if (rc != SQLITE_DONE) return FromSqlite(rc);
      next = sqlite3_last_insert_rowid(db.c.db);
      LONG t = Touch(db, cur);
      if (t != kErrorSuccess) return t;
      *created = true;
    }
    cur = next;
  }
  *id = cur;
  return kErrorSuccess;
}

// Deletes everything below the key id, and the key itself unless keepSelf.
LONG DeleteTree(Db db, int64_t id, bool keepSelf) {
  const char* dropValues =
      "WITH RECURSIVE t(id) AS (SELECT ? UNION ALL SELECT k.id FROM ~keys k JOIN t ON k.parent = t.id)"
      " DELETE FROM ~vals WHERE key IN t";
  const char* dropKeys =
      "WITH RECURSIVE t(id) AS (SELECT ? UNION ALL SELECT k.id FROM ~keys k JOIN t ON k.parent = t.id)"
      " DELETE FROM ~keys WHERE id IN t AND id <> ?";
  {
    Stmt s(db.c, db.Sql(dropValues));
    int rc = s.Bind(1, id).Step();
    if (rc != SQLITE_DONE) return FromSqlite(rc);
  }
  Stmt s(db.c, db.Sql(dropKeys));
  int rc = s.Bind(1, id).Bind(2, keepSelf ? id : -1).Step();
  return rc == SQLITE_DONE ? kErrorSuccess : FromSqlite(rc);
}

// Creates or replaces a value of the key id.
LONG PutValue(Db db, int64_t id, const std::string& name, DWORD type, const void* data, size_t size) {
  Stmt s(db.c, db.Sql("INSERT INTO ~vals(key, name, type, data) VALUES(?, ?, ?, ?)"
                      " ON CONFLICT(key, name) DO UPDATE SET type = excluded.type, data = excluded.data"));
  int rc = s.Bind(1, id).Bind(2, name).Bind(3, type).BindBlob(4, data, size).Step();
  if (rc != SQLITE_DONE) return FromSqlite(rc);
  return Touch(db, id);
}

// Deletes a value of the key id; 2 when there is none.
LONG RemoveValue(Db db, int64_t id, const std::string& name) {
  Stmt s(db.c, db.Sql("DELETE FROM ~vals WHERE key = ? AND name = ?"));
  int rc = s.Bind(1, id).Bind(2, name).Step();
  if (rc != SQLITE_DONE) return FromSqlite(rc);
  if (sqlite3_changes(db.c.db) == 0) return kErrorFileNotFound;
  return Touch(db, id);
}

// ------------------------------------------------------------ handle helpers

bool IsPredefined(HKEY key) {
  return key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE ||
         key == HKEY_USERS || key == HKEY_CURRENT_CONFIG;
}

// A copy of the key object behind a handle (roots are made on the fly).
LONG Lookup(HKEY key, RegKeyObject& out) {
  out = RegKeyObject();
  out.access = KEY_ALL_ACCESS;
  if (key == HKEY_CURRENT_USER) {
    out.hive = kUserHive;
    out.id = kRootId;
  } else if (key == HKEY_LOCAL_MACHINE) {
    out.hive = kMachineHive;
    out.id = kRootId;
  } else if (key == HKEY_CLASSES_ROOT) {
    out.hive = kMachineHive;
    out.logical = {"Software", "Classes"};
    out.id = -1;
  } else if (key == HKEY_CURRENT_CONFIG) {
    out.hive = kMachineHive;
    out.logical = {"System", "CurrentControlSet", "Hardware Profiles", "Current"};
    out.id = -1;
  } else if (key == HKEY_USERS) {
    out.hive = kUsersRoot;
    out.id = 0;
  } else {
    if (!key || !Handles().count(key)) return kErrorInvalidHandle;
    out = *key;
  }
  return kErrorSuccess;
}

// Turns a key below HKEY_USERS into a key of the user hive. False when the
// path names another user.
bool ResolveUsersRoot(RegKeyObject& base, std::vector<std::string>& sub) {
  if (base.hive != kUsersRoot) return true;
  if (sub.empty()) return true;
  if (!SameName(sub[0], CurrentUserName().c_str())) return false;
  base.hive = kUserHive;
  base.id = kRootId;
  base.logical.clear();
  sub.erase(sub.begin());
  return true;
}

REGSAM Granted(int hive, REGSAM asked) {
  if (asked & MAXIMUM_ALLOWED) {
    return (hive != kUsersRoot && HiveWritable(HivePath(hive))) ? KEY_ALL_ACCESS : KEY_READ;
  }
  return asked;
}

HKEY NewHandle(const RegKeyObject& base, std::vector<std::string> sub, int64_t id, REGSAM access, REGSAM view) {
  auto* h = new RegKeyObject();
  h->hive = base.hive;
  h->logical = base.logical;
  h->logical.insert(h->logical.end(), sub.begin(), sub.end());
  h->id = id;
  h->access = access & ~(KEY_WOW64_64KEY | KEY_WOW64_32KEY);
  h->view = view;
  Handles().insert(h);
  return h;
}

REGSAM ViewOf(const RegKeyObject& base, REGSAM access) {
  if (access & KEY_WOW64_64KEY) return KEY_WOW64_64KEY;
  if (access & KEY_WOW64_32KEY) return 0;
  return base.view;
}

// The row of an open key in a hive that has its tables, checked to still exist.
LONG KeyRow(Connection& c, const RegKeyObject& k, int64_t* id) {
  if (k.id > 0) {
    *id = k.id;
    return KeyExists(c, k.id) ? kErrorSuccess : kErrorKeyDeleted;
  }
  LONG e = FollowExisting(c, PlanWalk(k, {}, k.view), id);
  if (e != kErrorSuccess) return e;
  return *id ? kErrorSuccess : kErrorFileNotFound;
}

LONG OpenImpl(HKEY key, const char* subKey, REGSAM access, HKEY* result) {
  if (!result) return kErrorInvalidParameter;
  *result = nullptr;
  RegKeyObject base;
  LONG r = Lookup(key, base);
  if (r != kErrorSuccess) return r;
  std::vector<std::string> sub;
  if (!SplitPath(subKey, sub)) return kErrorInvalidParameter;
  if (sub.empty() && IsPredefined(key)) {
    *result = key;
    return kErrorSuccess;
  }
  if (!ResolveUsersRoot(base, sub)) return kErrorFileNotFound;
  if (base.logical.size() + sub.size() > kMaxDepth) return kErrorInvalidParameter;
  REGSAM granted = Granted(base.hive, access);
  if (base.hive == kUsersRoot) {
    if (granted & kWriteRights) return kErrorAccessDenied;
    *result = NewHandle(base, {}, 0, granted, 0);
    return kErrorSuccess;
  }
  if ((granted & kWriteRights) && !HiveWritable(HivePath(base.hive))) return kErrorAccessDenied;
  REGSAM view = ViewOf(base, access);
  Connection* c = nullptr;
  r = Acquire(base.hive, false, &c);
  if (r != kErrorSuccess) return r;
  int64_t id = 0;
  if (!c || c->empty) {
    id = (base.id == kRootId && sub.empty()) ? kRootId : 0;
  } else {
    Transaction t(*c, false);
    if (t.result() != kErrorSuccess) return t.result();
    r = FollowExisting(*c, PlanWalk(base, sub, view), &id);
    if (r != kErrorSuccess) return r;
  }
  if (id == 0) return kErrorFileNotFound;
  *result = NewHandle(base, sub, id, granted, view);
  return kErrorSuccess;
}

LONG CreateImpl(HKEY key, const char* subKey, const char* className, REGSAM access, HKEY* result,
                DWORD* disposition) {
  if (!result) return kErrorInvalidParameter;
  *result = nullptr;
  RegKeyObject base;
  LONG r = Lookup(key, base);
  if (r != kErrorSuccess) return r;
  std::vector<std::string> sub;
  if (!SplitPath(subKey, sub)) return kErrorInvalidParameter;
  if (!ResolveUsersRoot(base, sub)) return kErrorAccessDenied;
  if (base.hive == kUsersRoot) return kErrorAccessDenied;
  if (base.logical.size() + sub.size() > kMaxDepth) return kErrorInvalidParameter;
  REGSAM granted = Granted(base.hive, access);
  if ((granted & kWriteRights) && !HiveWritable(HivePath(base.hive))) return kErrorAccessDenied;
  REGSAM view = ViewOf(base, access);
  Walk walk = PlanWalk(base, sub, view);

  // Most creations find the key in place: look first without the write lock.
  Connection* c = nullptr;
  r = Acquire(base.hive, false, &c);
  if (r != kErrorSuccess) return r;
  int64_t id = 0;
  if (c && !c->empty) {
    Transaction t(*c, false);
    if (t.result() != kErrorSuccess) return t.result();
    r = FollowExisting(*c, walk, &id);
    if (r != kErrorSuccess) return r;
  } else if (walk.names.empty() && walk.start == kRootId) {
    id = kRootId;
  }
  bool created = false;
  if (id == 0) {
    if (!(base.access & KEY_CREATE_SUB_KEY)) return kErrorAccessDenied;
    r = Acquire(base.hive, true, &c);
    if (r != kErrorSuccess) return r;
    Transaction t(*c, true);
    if (t.result() != kErrorSuccess) return t.result();
    r = FollowCreating(*c, walk, className, &id, &created);
    if (r != kErrorSuccess) return r;
    r = t.Commit();
    if (r != kErrorSuccess) return r;
  }
  if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  *result = NewHandle(base, sub, id, granted, view);
  return kErrorSuccess;
}

// Reads one value of an open key: 2 when missing.
LONG ReadValue(const RegKeyObject& k, const char* name, DWORD* type, std::string* data) {
  if (k.hive == kUsersRoot) return kErrorFileNotFound;
  Connection* c = nullptr;
  int64_t id = 0;
  LONG r = Acquire(k.hive, false, &c);
  if (r != kErrorSuccess) return r;
  if (!c || c->empty) return k.id == kRootId || k.id < 0 ? kErrorFileNotFound : kErrorKeyDeleted;
  Transaction t(*c, false);
  if (t.result() != kErrorSuccess) return t.result();
  r = KeyRow(*c, k, &id);
  if (r != kErrorSuccess) return r;
  Stmt s(*c, "SELECT type, data FROM vals WHERE key = ? AND name = ?");
  int rc = s.Bind(1, id).Bind(2, std::string(name ? name : "")).Step();
  if (rc == SQLITE_DONE) return kErrorFileNotFound;
  if (rc != SQLITE_ROW) return FromSqlite(rc);
  *type = static_cast<DWORD>(s.Int(0));
  *data = s.Blob(1);
  return kErrorSuccess;
}

// Copies bytes into a caller's buffer with the Win32 size rules.
LONG CopyOut(const std::string& bytes, uint8_t* data, DWORD* dataSize) {
  if (!dataSize) return data ? kErrorInvalidParameter : kErrorSuccess;
  if (bytes.size() > UINT32_MAX) return kErrorInvalidData;
  DWORD need = static_cast<DWORD>(bytes.size());
  if (!data) {
    *dataSize = need;
    return kErrorSuccess;
  }
  if (*dataSize < need) {
    *dataSize = need;
    return kErrorMoreData;
  }
  if (need) std::memcpy(data, bytes.data(), need);
  *dataSize = need;
  return kErrorSuccess;
}

// Copies a name with its zero; *size is in characters with the zero on input
// and without it on output.
LONG CopyName(const std::string& name, char* out, DWORD* size) {
  if (!out || !size) return kErrorInvalidParameter;
  if (name.size() + 1 > *size) {
    *size = static_cast<DWORD>(name.size());
    return kErrorMoreData;
  }
  std::memcpy(out, name.c_str(), name.size() + 1);
  *size = static_cast<DWORD>(name.size());
  return kErrorSuccess;
}

LONG DeleteKeyImpl(HKEY key, const char* subKey, REGSAM access, bool tree) {
  RegKeyObject base;
  LONG r = Lookup(key, base);
  if (r != kErrorSuccess) return r;
  std::vector<std::string> sub;
  if (!SplitPath(subKey, sub)) return kErrorInvalidParameter;
  if (sub.empty() && !tree) return kErrorInvalidParameter;
  if (!ResolveUsersRoot(base, sub)) return kErrorFileNotFound;
  if (base.hive == kUsersRoot) return kErrorAccessDenied;
  Connection* c = nullptr;
  r = Acquire(base.hive, false, &c);
  if (r != kErrorSuccess) return r;
  if (!c || c->empty) return sub.empty() ? kErrorSuccess : kErrorFileNotFound;
  if (!HiveWritable(HivePath(base.hive))) return kErrorAccessDenied;
  r = Acquire(base.hive, true, &c);
  if (r != kErrorSuccess) return r;
  Transaction t(*c, true);
  if (t.result() != kErrorSuccess) return t.result();
  REGSAM view = ViewOf(base, access);
  int64_t id = 0;
  r = FollowExisting(*c, PlanWalk(base, sub, view), &id);
  if (r != kErrorSuccess) return r;
  if (id == 0) return kErrorFileNotFound;
  if (tree) {
    // Everything below the key; the key itself too unless it is the hive root
    // or the key of the handle.
    r = DeleteTree(*c, id, sub.empty() || id == kRootId);
    if (r != kErrorSuccess) return r;
  } else {
    if (id == kRootId) return kErrorAccessDenied;
    {
      Stmt s(*c, "SELECT 1 FROM keys WHERE parent = ? LIMIT 1");
      int rc = s.Bind(1, id).Step();
      if (rc == SQLITE_ROW) return kErrorAccessDenied;
      if (rc != SQLITE_DONE) return FromSqlite(rc);
    }
    {
      Stmt s(*c, "DELETE FROM vals WHERE key = ?");
      int rc = s.Bind(1, id).Step();
      if (rc != SQLITE_DONE) return FromSqlite(rc);
    }
    {
      Stmt s(*c, "DELETE FROM keys WHERE id = ?");
      int rc = s.Bind(1, id).Step();
      if (rc != SQLITE_DONE) return FromSqlite(rc);
    }
  }
  return t.Commit();
}

// ------------------------------------------------------------ batches

// A change of a batch, resolved to its hive and the walk to its key.
struct PlannedChange {
  const RegChange* change = nullptr;
  size_t index = 0;
  int hive = kUserHive;
  Walk walk;
  bool keepSelf = false;  // a tree deletion of the root key: emptied, kept
};

bool Removes(const RegChange& c) { return c.kind == RegChange::kDeleteTree || c.kind == RegChange::kDeleteValue; }

// Resolves a change; *skip when it removes something that cannot exist (a
// key of another user below HKEY_USERS).
LONG PlanChange(const RegChange& change, PlannedChange& out, bool* skip) {
  *skip = false;
  if (!IsPredefined(change.root)) return kErrorInvalidHandle;
  RegKeyObject base;
  LONG r = Lookup(change.root, base);
  if (r != kErrorSuccess) return r;
  std::vector<std::string> sub;
  if (!SplitPath(change.subKey.c_str(), sub)) return kErrorInvalidParameter;
  if (!ResolveUsersRoot(base, sub)) {
    if (Removes(change)) *skip = true;
    return Removes(change) ? kErrorSuccess : kErrorAccessDenied;
  }
  if (base.hive == kUsersRoot) return kErrorAccessDenied;
  if (base.logical.size() + sub.size() > kMaxDepth) return kErrorInvalidParameter;
  if (change.kind == RegChange::kSetValue &&
      (change.valueName.size() > kMaxValueNameLength || change.data.size() > UINT32_MAX))
    return kErrorInvalidParameter;
  out.change = &change;
  out.hive = base.hive;
  out.keepSelf = sub.empty();
  out.walk = PlanWalk(base, sub, change.view & KEY_WOW64_64KEY);
  return kErrorSuccess;
}

LONG ApplyChange(Db db, const PlannedChange& p) {
  const RegChange& c = *p.change;
  int64_t id = 0;
  bool created = false;
  LONG r = kErrorSuccess;
  switch (c.kind) {
    case RegChange::kCreateKey:
      return FollowCreating(db, p.walk, nullptr, &id, &created);
    case RegChange::kSetValue:
      r = FollowCreating(db, p.walk, nullptr, &id, &created);
      return r != kErrorSuccess ? r : PutValue(db, id, c.valueName, c.type, c.data.data(), c.data.size());
    case RegChange::kDeleteTree:
      r = FollowExisting(db, p.walk, &id);
      if (r != kErrorSuccess || id == 0) return r;
      return DeleteTree(db, id, p.keepSelf || id == kRootId);
    case RegChange::kDeleteValue:
      r = FollowExisting(db, p.walk, &id);
      if (r != kErrorSuccess || id == 0) return r;
      r = RemoveValue(db, id, c.valueName);
      return r == kErrorFileNotFound ? kErrorSuccess : r;
  }
  return kErrorInvalidParameter;
}

// Closes a writer lock file at the end of a batch.
struct LockFile {
  int fd = -1;
  ~LockFile() {
    if (fd >= 0) close(fd);
  }
};

LONG ApplyChangesImpl(const std::vector<RegChange>& changes, size_t* failed) {
  auto fail = [&](size_t index, LONG r) {
    if (failed) *failed = index;
    return r;
  };
  std::vector<PlannedChange> planned;
  planned.reserve(changes.size());
  for (size_t i = 0; i < changes.size(); ++i) {
    PlannedChange p;
    bool skip = false;
    LONG r = PlanChange(changes[i], p, &skip);
    if (r != kErrorSuccess) return fail(i, r);
    if (skip) continue;
    p.index = i;
    planned.push_back(std::move(p));
  }
  // The hives the batch writes, the user's first: every batch takes their
  // writer locks in this order. Removals from a hive that does not exist yet
  // have nothing to remove and leave it uncreated.
  const int kHives[] = {kUserHive, kMachineHive};
  std::vector<int> hives;
  std::vector<size_t> firstChange;
  for (int hive : kHives) {
    const PlannedChange* first = nullptr;
    bool creates = false;
    for (const PlannedChange& p : planned) {
      if (p.hive != hive) continue;
      if (!first) first = &p;
      creates = creates || !Removes(*p.change);
    }
    if (!first) continue;
    struct stat st;
    if (!creates && stat(HivePath(hive).c_str(), &st) != 0) continue;
    if (!HiveWritable(HivePath(hive))) return fail(first->index, kErrorAccessDenied);
    hives.push_back(hive);
    firstChange.push_back(first->index);
  }
  if (hives.empty()) return kErrorSuccess;
  // Each hive file made (with its tables) before the two come together.
  for (size_t i = 0; i < hives.size(); ++i) {
    Connection* cached = nullptr;
    LONG r = Acquire(hives[i], true, &cached);
    if (r != kErrorSuccess) return fail(firstChange[i], r);
  }

  // One connection: the first hive is its main database and the second is
  // attached, so that one transaction covers both (SQLite commits several
  // database files atomically through a super-journal).
  std::unique_ptr<Connection> batch;
  LONG r = OpenConnection(HivePath(hives[0]), false, false, nullptr, batch);
  if (r != kErrorSuccess) return fail(planned.front().index, r);
  LockFile otherLock;
  if (hives.size() > 1) {
    const std::string path = HivePath(hives[1]);
    int rc = SQLITE_OK;
    {
      Stmt attach(*batch, "ATTACH DATABASE ? AS other");
      rc = attach.Bind(1, path).Step();
    }
    if (rc == SQLITE_DONE) rc = sqlite3_exec(batch->db, "PRAGMA other.synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_DONE && rc != SQLITE_OK) return fail(planned.front().index, FromSqlite(rc));
    Stmt version(*batch, "PRAGMA other.user_version");
    if (version.Step() != SQLITE_ROW || version.Int(0) != 1) return fail(planned.front().index, kErrorRegistryCorrupt);
    otherLock.fd = OpenWriterLock(path);
  }
  Transaction t(*batch, true, {batch->writerLock, otherLock.fd});
  if (t.result() != kErrorSuccess) return fail(planned.front().index, t.result());
  for (const PlannedChange& p : planned) {
    if (std::find(hives.begin(), hives.end(), p.hive) == hives.end()) continue;  // removals from a missing hive
    r = ApplyChange(Db(*batch, p.hive == hives[0] ? kMainSchema : kOtherSchema), p);
    if (r != kErrorSuccess) return fail(p.index, r);
  }
  r = t.Commit();
  return r == kErrorSuccess ? r : fail(changes.size(), r);
}

}  // namespace

// ------------------------------------------------------------------ the calls

LONG RegApplyChanges(const std::vector<RegChange>& changes, size_t* failed) {
  std::lock_guard<std::mutex> lock(Mutex());
  return ApplyChangesImpl(changes, failed);
}

std::string RegistryUserHivePath() { return HivePath(kUserHive); }
std::string RegistryMachineHivePath() { return HivePath(kMachineHive); }

LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD, const char* className, DWORD, REGSAM access,
                     const void*, HKEY* result, DWORD* disposition) {
  std::lock_guard<std::mutex> lock(Mutex());
  return CreateImpl(key, subKey, className, access, result, disposition);
}

LONG RegCreateKeyA(HKEY key, const char* subKey, HKEY* result) {
  std::lock_guard<std::mutex> lock(Mutex());
  return CreateImpl(key, subKey, nullptr, MAXIMUM_ALLOWED, result, nullptr);
}

LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD, REGSAM access, HKEY* result) {
  std::lock_guard<std::mutex> lock(Mutex());
  return OpenImpl(key, subKey, access, result);
}

LONG RegOpenKeyA(HKEY key, const char* subKey, HKEY* result) {
  std::lock_guard<std::mutex> lock(Mutex());
  return OpenImpl(key, subKey, MAXIMUM_ALLOWED, result);
}

LONG RegCloseKey(HKEY key) {
  std::lock_guard<std::mutex> lock(Mutex());
  if (IsPredefined(key)) return kErrorSuccess;
  auto& handles = Handles();
  auto it = handles.find(key);
  if (it == handles.end()) return kErrorInvalidHandle;
  handles.erase(it);
  delete key;
  return kErrorSuccess;
}

LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD*, DWORD* type, uint8_t* data, DWORD* dataSize) {
  std::lock_guard<std::mutex> lock(Mutex());
  RegKeyObject k;
  LONG r = Lookup(key, k);
  if (r != kErrorSuccess) return r;
  if (!(k.access & KEY_QUERY_VALUE)) return kErrorAccessDenied;
  if (data && !dataSize) return kErrorInvalidParameter;
  DWORD t = REG_NONE;
  std::string bytes;
  r = ReadValue(k, valueName, &t, &bytes);
  if (r != kErrorSuccess) return r;
  if (type) *type = t;
  return CopyOut(bytes, data, dataSize);
}

LONG RegSetValueExA(HKEY key, const char* valueName, DWORD, DWORD type, const uint8_t* data, DWORD dataSize) {
  std::lock_guard<std::mutex> lock(Mutex());
  RegKeyObject k;
  LONG r = Lookup(key, k);
  if (r != kErrorSuccess) return r;
  if (!(k.access & KEY_SET_VALUE) || k.hive == kUsersRoot) return kErrorAccessDenied;
  if (!data && dataSize) return kErrorInvalidParameter;
  std::string name = valueName ? valueName : "";
  if (name.size() > kMaxValueNameLength) return kErrorInvalidParameter;
  Connection* c = nullptr;
  r = Acquire(k.hive, true, &c);
  if (r != kErrorSuccess) return r;
  Transaction t(*c, true);
  if (t.result() != kErrorSuccess) return t.result();
  int64_t id = 0;
  r = KeyRow(*c, k, &id);
  if (r != kErrorSuccess) return r;
  r = PutValue(*c, id, name, type, data, dataSize);
  if (r != kErrorSuccess) return r;
  return t.Commit();
}

LONG RegDeleteValueA(HKEY key, const char* valueName) {
  std::lock_guard<std::mutex> lock(Mutex());
  RegKeyObject k;
  LONG r = Lookup(key, k);
  if (r != kErrorSuccess) return r;
  if (!(k.access & KEY_SET_VALUE) || k.hive == kUsersRoot) return kErrorAccessDenied;
  DWORD type = 0;
  std::string bytes;
  r = ReadValue(k, valueName, &type, &bytes);
  if (r != kErrorSuccess) return r;
  Connection* c = nullptr;
  r = Acquire(k.hive, true, &c);
  if (r != kErrorSuccess) return r;
  Transaction t(*c, true);
  if (t.result() != kErrorSuccess) return t.result();
  int64_t id = 0;
  r = KeyRow(*c, k, &id);
  if (r != kErrorSuccess) return r;
  r = RemoveValue(*c, id, valueName ? valueName : "");
  if (r != kErrorSuccess) return r;
  return t.Commit();
}

LONG RegQueryValueA(HKEY key, const char* subKey, char* data, LONG* dataSize) {
  HKEY sub = nullptr;
  LONG r = RegOpenKeyExA(key, subKey, 0, KEY_QUERY_VALUE, &sub);
  if (r != kErrorSuccess) return r;
  DWORD type = REG_NONE;
  std::string bytes;
  {
    std::lock_guard<std::mutex> lock(Mutex());
    RegKeyObject k;
    r = Lookup(sub, k);
    if (r == kErrorSuccess) r = ReadValue(k, "", &type, &bytes);
  }
  RegCloseKey(sub);
  if (r == kErrorFileNotFound) {
    bytes.clear();
    type = REG_SZ;
    r = kErrorSuccess;
  }
  if (r != kErrorSuccess) return r;
  if (type != REG_SZ) return kErrorInvalidData;
  if (bytes.empty() || bytes.back() != '\0') bytes += '\0';
  if (!dataSize) return data ? kErrorInvalidParameter : kErrorSuccess;
  DWORD size = *dataSize < 0 ? 0 : static_cast<DWORD>(*dataSize);
  r = CopyOut(bytes, reinterpret_cast<uint8_t*>(data), &size);
  *dataSize = static_cast<LONG>(size);
  return r;
}

LONG RegSetValueA(HKEY key, const char* subKey, DWORD type, const char* data, DWORD) {
  if (type != REG_SZ || !data) return kErrorInvalidParameter;
  HKEY sub = nullptr;
  LONG r = RegCreateKeyExA(key, subKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &sub, nullptr);
  if (r != kErrorSuccess) return r;
  r = RegSetValueExA(sub, "", 0, REG_SZ, reinterpret_cast<const uint8_t*>(data),
                     static_cast<DWORD>(std::strlen(data) + 1));
  RegCloseKey(sub);
  return r;
}

LONG RegDeleteKeyA(HKEY key, const char* subKey) {
  std::lock_guard<std::mutex> lock(Mutex());
  return DeleteKeyImpl(key, subKey, 0, false);
}

LONG RegDeleteKeyExA(HKEY key, const char* subKey, REGSAM access, DWORD) {
  std::lock_guard<std::mutex> lock(Mutex());
  return DeleteKeyImpl(key, subKey, access, false);
}

LONG RegDeleteTreeA(HKEY key, const char* subKey) {
  std::lock_guard<std::mutex> lock(Mutex());
  return DeleteKeyImpl(key, subKey, 0, true);
}

LONG RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD*, char* className,
                   DWORD* classNameSize, FILETIME* lastWriteTime) {
  std::lock_guard<std::mutex> lock(Mutex());
  RegKeyObject k;
  LONG r = Lookup(key, k);
  if (r != kErrorSuccess) return r;
  if (!(k.access & KEY_ENUMERATE_SUB_KEYS)) return kErrorAccessDenied;
  if (!name || !nameSize) return kErrorInvalidParameter;
  std::string found, cls;
  int64_t written = 0;
  if (k.hive == kUsersRoot) {
    if (index > 0) return kErrorNoMoreItems;
    found = CurrentUserName();
  } else {
    Connection* c = nullptr;
    r = Acquire(k.hive, false, &c);
    if (r != kErrorSuccess) return r;
    if (!c || c->empty) return k.id == kRootId ? kErrorNoMoreItems : kErrorFileNotFound;
    Transaction t(*c, false);
    if (t.result() != kErrorSuccess) return t.result();
    int64_t id = 0;
    r = KeyRow(*c, k, &id);
    if (r != kErrorSuccess) return r;
    Stmt s(*c, "SELECT name, class, written FROM keys WHERE parent = ? ORDER BY name LIMIT 1 OFFSET ?");
    int rc = s.Bind(1, id).Bind(2, index).Step();
    if (rc == SQLITE_DONE) return kErrorNoMoreItems;
    if (rc != SQLITE_ROW) return FromSqlite(rc);
    found = s.Text(0);
    cls = s.Text(1);
    written = s.Int(2);
  }
  r = CopyName(found, name, nameSize);
  if (r != kErrorSuccess) return r;
  if (className && classNameSize) {
    r = CopyName(cls, className, classNameSize);
    if (r != kErrorSuccess) return r;
  }
  if (lastWriteTime) {
    lastWriteTime->dwLowDateTime = static_cast<DWORD>(written & 0xffffffff);
    lastWriteTime->dwHighDateTime = static_cast<DWORD>(static_cast<uint64_t>(written) >> 32);
  }
  return kErrorSuccess;
}

LONG RegEnumKeyA(HKEY key, DWORD index, char* name, DWORD nameSize) {
  DWORD size = nameSize;
  return RegEnumKeyExA(key, index, name, &size, nullptr, nullptr, nullptr, nullptr);
}

LONG RegEnumValueA(HKEY key, DWORD index, char* valueName, DWORD* valueNameSize, DWORD*, DWORD* type,
                   uint8_t* data, DWORD* dataSize) {
  std::lock_guard<std::mutex> lock(Mutex());
  RegKeyObject k;
  LONG r = Lookup(key, k);
  if (r != kErrorSuccess) return r;
  if (!(k.access & KEY_QUERY_VALUE)) return kErrorAccessDenied;
  if (!valueName || !valueNameSize || (data && !dataSize)) return kErrorInvalidParameter;
  if (k.hive == kUsersRoot) return kErrorNoMoreItems;
  Connection* c = nullptr;
  r = Acquire(k.hive, false, &c);
  if (r != kErrorSuccess) return r;
  if (!c || c->empty) return k.id == kRootId ? kErrorNoMoreItems : kErrorFileNotFound;
  Transaction t(*c, false);
  if (t.result() != kErrorSuccess) return t.result();
  int64_t id = 0;
  r = KeyRow(*c, k, &id);
  if (r != kErrorSuccess) return r;
  Stmt s(*c, "SELECT name, type, data FROM vals WHERE key = ? ORDER BY id LIMIT 1 OFFSET ?");
  int rc = s.Bind(1, id).Bind(2, index).Step();
  if (rc == SQLITE_DONE) return kErrorNoMoreItems;
  if (rc != SQLITE_ROW) return FromSqlite(rc);
  r = CopyName(s.Text(0), valueName, valueNameSize);
  if (r != kErrorSuccess) return r;
  if (type) *type = static_cast<DWORD>(s.Int(1));
  return CopyOut(s.Blob(2), data, dataSize);
}

LONG RegQueryInfoKeyA(HKEY key, char* className, DWORD* classNameSize, DWORD*, DWORD* subKeys,
                      DWORD* maxSubKeyLength, DWORD* maxClassLength, DWORD* values, DWORD* maxValueNameLength,
                      DWORD* maxValueLength, DWORD* securityDescriptorSize, FILETIME* lastWriteTime) {
  std::lock_guard<std::mutex> lock(Mutex());
  RegKeyObject k;
  LONG r = Lookup(key, k);
  if (r != kErrorSuccess) return r;
  if (!(k.access & KEY_QUERY_VALUE)) return kErrorAccessDenied;
  int64_t nSub = 0, maxSub = 0, maxCls = 0, nVal = 0, maxName = 0, maxData = 0, written = 0;
  std::string cls;
  if (k.hive == kUsersRoot) {
    nSub = 1;
    maxSub = static_cast<int64_t>(CurrentUserName().size());
  } else {
    Connection* c = nullptr;
    r = Acquire(k.hive, false, &c);
    if (r != kErrorSuccess) return r;
    if (c && !c->empty) {
      Transaction t(*c, false);
      if (t.result() != kErrorSuccess) return t.result();
      int64_t id = 0;
      r = KeyRow(*c, k, &id);
      if (r != kErrorSuccess) return r;
      {
        Stmt s(*c, "SELECT class, written FROM keys WHERE id = ?");
        if (s.Bind(1, id).Step() == SQLITE_ROW) {
          cls = s.Text(0);
          written = s.Int(1);
        }
      }
      {
        Stmt s(*c,
               "SELECT count(*), coalesce(max(length(CAST(name AS BLOB))), 0),"
               " coalesce(max(length(CAST(class AS BLOB))), 0) FROM keys WHERE parent = ?");
        int rc = s.Bind(1, id).Step();
        if (rc != SQLITE_ROW) return FromSqlite(rc);
        nSub = s.Int(0);
        maxSub = s.Int(1);
        maxCls = s.Int(2);
      }
      {
        Stmt s(*c,
               "SELECT count(*), coalesce(max(length(CAST(name AS BLOB))), 0), coalesce(max(length(data)), 0)"
               " FROM vals WHERE key = ?");
        int rc = s.Bind(1, id).Step();
        if (rc != SQLITE_ROW) return FromSqlite(rc);
        nVal = s.Int(0);
        maxName = s.Int(1);
        maxData = s.Int(2);
      }
    } else if (k.id != kRootId) {
      return kErrorFileNotFound;
    }
  }
  if (className && classNameSize) {
    r = CopyName(cls, className, classNameSize);
    if (r != kErrorSuccess) return r;
  } else if (classNameSize) {
    *classNameSize = static_cast<DWORD>(cls.size());
  }
  if (subKeys) *subKeys = static_cast<DWORD>(nSub);
  if (maxSubKeyLength) *maxSubKeyLength = static_cast<DWORD>(maxSub);
  if (maxClassLength) *maxClassLength = static_cast<DWORD>(maxCls);
  if (values) *values = static_cast<DWORD>(nVal);
  if (maxValueNameLength) *maxValueNameLength = static_cast<DWORD>(maxName);
  if (maxValueLength) *maxValueLength = static_cast<DWORD>(maxData);
  if (securityDescriptorSize) *securityDescriptorSize = 0;
  if (lastWriteTime) {
    lastWriteTime->dwLowDateTime = static_cast<DWORD>(written & 0xffffffff);
    lastWriteTime->dwHighDateTime = static_cast<DWORD>(static_cast<uint64_t>(written) >> 32);
  }
  return kErrorSuccess;
}

}  // namespace platform
