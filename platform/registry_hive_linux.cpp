// The hive store on SQLite. Every registry call runs in one transaction;
// writers take the write lock up front (BEGIN IMMEDIATE) and wait for each
// other through SQLite's busy timeout. A batch runs in one transaction over
// both hives: the second is attached to the first's connection, and SQLite
// commits the two files together.
#include "platform/registry_hive_internal.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <utility>

#include "platform/paths.h"

namespace platform::hive {
namespace {

// How long a statement keeps retrying while another process holds the file's SQLite lock, 15
// seconds, before it fails with SQLITE_BUSY, which FromSqlite turns into kErrorBusy.
constexpr int kBusyTimeoutMs = 15000;

// Runs only on a writable file whose user_version is still 0. IF NOT EXISTS and INSERT OR IGNORE
// let a second run succeed without change. Row 1 is the root key (kRootId), with parent 0 and an
// empty name. UNIQUE(parent, name) under NOCASE makes "Run" and "RUN" the same child.
// AUTOINCREMENT never reuses ids, which gives NthValue its creation order. Setting user_version to
// 1 comes last and marks the tables as made.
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

// The current time as a FILETIME count of 100 ns ticks since 1601; the Unix epoch itself gives 0 +
// 116444736000000000.
int64_t NowFileTime() {
  using namespace std::chrono;
  // Integer division drops whatever is finer than 100 ns.
  int64_t unix100ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
  return unix100ns + 116444736000000000LL;  // 1601-01-01 to 1970-01-01 in 100 ns
}

// The registry folder named in the environment, or empty when the variable is unset or empty;
// HivePath then uses the default folders.
std::string RegistryFolderOverride() {
  const char* dir = std::getenv("FERRONA_REGISTRY_DIR");
  return dir && *dir ? WithTrailingSeparator(dir) : std::string();
}

LONG Exec(Connection& c, const char* sql) {
  Stmt s(c, sql);
  int rc = s.Step();
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? kErrorSuccess : FromSqlite(rc);
}

// The open connections by hive path. The map is allocated once and never destroyed, so it stays
// usable during static destruction; Acquire fills it and replaces entries whose file changed.
std::map<std::string, std::unique_ptr<Connection>>& Connections() {
  static auto* c = new std::map<std::string, std::unique_ptr<Connection>>();
  return *c;
}

// A child of fork must not use its parent's SQLite connections: forget them
// (without closing, which could disturb the parent's file locks).
void AtForkPrepare() { Mutex().lock(); }
void AtForkParent() { Mutex().unlock(); }
// Prepare takes the registry lock, so no thread is in the middle of a call when fork copies
// memory. The child releases every inherited pointer before clearing the map, so no Connection
// destructor runs on the parent's SQLite objects, and then it unlocks.
void AtForkChild() {
  for (auto& c : Connections()) c.second.release();
  Connections().clear();
  Mutex().unlock();
}

struct ForkGuard {
  // Built by a function-local static in Acquire, so the handlers are registered once, before the
  // first connection exists.
  ForkGuard() { pthread_atfork(AtForkPrepare, AtForkParent, AtForkChild); }
};

// The ".lock" file beside a hive that its writers queue on (-1 when it
// cannot be opened: the writer then relies on SQLite's busy wait alone).
int OpenWriterLock(const std::string& hivePath) {
  // O_CREAT makes the file on first use, and read-only access is enough for flock. O_NOFOLLOW
  // refuses a symlink in its place, and O_CLOEXEC keeps the descriptor from programs the process
  // executes.
  return open((hivePath + ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
}

// st, when given, is the caller's stat of the same file and spares a second one. On every early
// return c is destroyed, and its destructor closes whatever had been opened.
LONG OpenConnection(const std::string& path, bool readOnly, bool create, const struct stat* st,
                    std::unique_ptr<Connection>& out) {
  auto c = std::make_unique<Connection>();
  // SQLITE_OPEN_NOMUTEX: SQLite adds no locking of its own to this connection, so each use must be
  // serialized by Mutex().
  int flags = SQLITE_OPEN_NOMUTEX | (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
  if (create) flags |= SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(path.c_str(), &c->db, flags, nullptr);
  if (rc != SQLITE_OK) return FromSqlite(rc);
  c->readOnly = readOnly;
  // While another process holds the file's lock, statements wait and retry up to kBusyTimeoutMs.
  sqlite3_busy_timeout(c->db, kBusyTimeoutMs);
  sqlite3_exec(c->db, "PRAGMA synchronous=FULL; PRAGMA trusted_schema=OFF;", nullptr, nullptr, nullptr);
  int64_t version = -1;
  {
    // user_version reads 0 for a new file and 1 once kSchema has run.
    Stmt v(*c, "PRAGMA user_version");
    rc = v.Step();
    if (rc == SQLITE_ROW) version = v.Int(0);
    else return FromSqlite(rc);
  }
  if (version == 0) {
    if (readOnly) {
      // A read-only connection cannot make the tables. It is marked empty, and callers then treat
      // the hive as holding only its root key.
      c->empty = true;
    } else {
      // The write lock is taken before the schema runs, so two processes making the same new file
      // do not interleave. Any failure rolls back, leaving user_version at 0.
      rc = sqlite3_exec(c->db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      if (rc == SQLITE_OK) rc = sqlite3_exec(c->db, kSchema, nullptr, nullptr, nullptr);
      if (rc == SQLITE_OK) rc = sqlite3_exec(c->db, "COMMIT", nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) {
        sqlite3_exec(c->db, "ROLLBACK", nullptr, nullptr, nullptr);
        return FromSqlite(rc);
      }
    }
  } else if (version != 1) {
    // Any version other than 0 or 1 is a layout this code does not read.
    return kErrorRegistryCorrupt;
  }
  // Only writable connections get a lock file; a read-only one keeps -1, which Transaction skips.
  if (!readOnly) c->writerLock = OpenWriterLock(path);
  struct stat now;
  if (st) now = *st;
  else if (stat(path.c_str(), &now) != 0) return kErrorRegistryIo;
  // Acquire compares dev and ino with a fresh stat to notice that the file was replaced or deleted
  // and made again.
  c->dev = now.st_dev;
  c->ino = now.st_ino;
  out = std::move(c);
  return kErrorSuccess;
}

// The child row named name of parent: 0 when missing, negative on error.
int64_t FindChild(Db db, int64_t parent, const std::string& name, LONG* error) {
  // The NOCASE name column makes this lookup case-insensitive. On an SQLite error *error is set
  // and 0 is returned, so callers check *error before the id.
  Stmt s(db.c, db.Sql("SELECT id FROM ~keys WHERE parent = ? AND name = ?"));
  int rc = s.Bind(1, parent).Bind(2, name).Step();
  if (rc == SQLITE_ROW) return s.Int(0);
  if (rc != SQLITE_DONE) *error = FromSqlite(rc);
  return 0;
}

// Sets the key's written time to now; FollowCreating, PutValue and RemoveValue call it for the key
// they changed.
LONG Touch(Db db, int64_t id) {
  Stmt s(db.c, db.Sql("UPDATE ~keys SET written = ? WHERE id = ?"));
  int rc = s.Bind(1, NowFileTime()).Bind(2, id).Step();
  return rc == SQLITE_DONE ? kErrorSuccess : FromSqlite(rc);
}

}  // namespace

// ----------------------------------------------------------------- SQLite edge

LONG FromSqlite(int rc) {
  // Extended result codes keep their primary code in the low 8 bits, so the mask maps, for
  // example, SQLITE_BUSY_SNAPSHOT to SQLITE_BUSY and thus to kErrorBusy.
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
    // SQLITE_ERROR, the generic code that a statement gets when, for example, a table it names is
    // missing, also counts as a corrupt registry.
    case SQLITE_ERROR: return kErrorRegistryCorrupt;
    default: return kErrorRegistryIo;
  }
}

Connection::~Connection() {
  // The cached statements are finalized before the close; sqlite3_close_v2 would otherwise keep
  // the connection alive until they were.
  for (auto& s : statements) sqlite3_finalize(s.second);
  if (db) sqlite3_close_v2(db);
  if (writerLock >= 0) close(writerLock);
  if (attachedWriterLock >= 0) close(attachedWriterLock);
}

// The cache is keyed by the two pointers and not by the text, so equal strings at different
// addresses get separate entries. "SELECT id FROM ~keys" with "other" gives "SELECT id FROM
// other.keys". Entries are never removed and std::map nodes do not move, so the returned pointer
// stays valid and can key Connection::statements.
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

// A read transaction takes no lock file. A write transaction takes an exclusive flock on each
// descriptor in order, skipping -1, so writers wait in the kernel before SQLite's lock is tried.
Transaction::Transaction(Connection& c, bool write, const std::vector<int>& writerLocks) : c_(c) {
  for (int fd : writerLocks) {
    if (!write || fd < 0) continue;
    // A wait interrupted by a signal is retried.
    while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {}
    locked_.push_back(fd);
  }
  // BEGIN IMMEDIATE takes SQLite's write lock at once, so the transaction never has to upgrade
  // from a read lock part of the way through. A plain BEGIN takes no lock until the first read.
  result_ = Exec(c_, write ? "BEGIN IMMEDIATE" : "BEGIN");
  open_ = result_ == kErrorSuccess;
}

// Rolls back before releasing the flocks, so a writer woken by the release does not then find
// SQLite's lock still held.
Transaction::~Transaction() {
  if (open_) Exec(c_, "ROLLBACK");
  for (int fd : locked_) flock(fd, LOCK_UN);
}

LONG Transaction::Commit() {
  LONG r = Exec(c_, "COMMIT");
  // A failed COMMIT leaves open_ set, so the destructor then rolls the transaction back.
  if (r == kErrorSuccess) open_ = false;
  return r;
}

// ----------------------------------------------------------------- hive files

std::mutex& Mutex() {
  static std::mutex m;
  return m;
}

// Every hive other than kUserHive maps to the machine file, kUsersRoot included.
std::string HivePath(int hive) {
  std::string dir = RegistryFolderOverride();
  if (hive == kUserHive) return (dir.empty() ? UserDataFolder() + "ferrona/registry/" : dir) + "user.db";
  return (dir.empty() ? std::string("/var/lib/ferrona/registry/") : dir) + "machine.db";
}

// For a missing file, walks up to the nearest existing path and needs it to be a folder with write
// and search rights. For "/a/b/c.db" with only "/a/" present, it tries "/a/b/" and then "/a/". A
// path with no "/" has an empty folder and gives false.
bool HiveWritable(const std::string& path) {
  struct stat st;
  // The mode check requires some write bit even for root, for whom access() can report a file
  // writable whatever its mode bits are.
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

LONG Acquire(int hive, bool forWrite, Connection** out) {
  static ForkGuard forkGuard;
  *out = nullptr;
  const std::string path = HivePath(hive);
  auto& cache = Connections();
  struct stat st;
  // A missing file drops any cached connection still open on its old inode.
  if (stat(path.c_str(), &st) != 0) {
    cache.erase(path);
    // Reading a missing hive succeeds with *out left null, which callers treat as an empty hive.
    if (!forWrite) return kErrorSuccess;
    std::string folder = path.substr(0, path.rfind('/') + 1);
    if (!HiveWritable(path) || !MakeFolders(folder, hive == kUserHive)) return kErrorAccessDenied;
    std::unique_ptr<Connection> c;
    LONG r = OpenConnection(path, false, true, nullptr, c);
    if (r != kErrorSuccess) return r;
    // The user hive is made readable and writable by its owner only.
    if (hive == kUserHive) chmod(path.c_str(), 0600);
    *out = c.get();
    cache[path] = std::move(c);
    return kErrorSuccess;
  }
  // Something other than a regular file in the hive's place counts as corrupt for reading and is
  // denied for writing.
  if (!S_ISREG(st.st_mode)) return forWrite ? kErrorAccessDenied : kErrorRegistryCorrupt;
  const bool writable = (st.st_mode & 0222) != 0 && access(path.c_str(), W_OK) == 0;
  if (forWrite && !writable) return kErrorAccessDenied;
  auto it = cache.find(path);
  if (it != cache.end()) {
    Connection& c = *it->second;
    bool same = c.dev == st.st_dev && c.ino == st.st_ino;
    // The cached connection is reused only while it is the same file, was not opened empty on a
    // file that can now be written (a writable reopen makes the tables), and is writable when
    // writing is asked. Otherwise it is destroyed here, together with its cached statements.
    if (same && !(c.empty && writable) && (!forWrite || !c.readOnly)) {
      *out = &c;
      return kErrorSuccess;
    }
    cache.erase(it);
  }
  std::unique_ptr<Connection> c;
  // A file this user cannot write is opened read-only. Existing files are never created here, and
  // the stat above is passed on.
  LONG r = OpenConnection(path, !writable, false, &st, c);
  if (r != kErrorSuccess) return r;
  *out = c.get();
  cache[path] = std::move(c);
  return kErrorSuccess;
}

LONG OpenJoined(const std::vector<int>& hives, std::unique_ptr<Connection>& out) {
  std::unique_ptr<Connection> joined;
  LONG r = OpenConnection(HivePath(hives[0]), false, false, nullptr, joined);
  if (r != kErrorSuccess) return r;
  if (hives.size() > 1) {
    const std::string path = HivePath(hives[1]);
    int rc = SQLITE_OK;
    {
      Stmt attach(*joined, "ATTACH DATABASE ? AS other");
      rc = attach.Bind(1, path).Step();
    }
    // ATTACH ends with SQLITE_DONE and sqlite3_exec with SQLITE_OK, so both count as success
    // below.
    if (rc == SQLITE_DONE) rc = sqlite3_exec(joined->db, "PRAGMA other.synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_DONE && rc != SQLITE_OK) return FromSqlite(rc);
    Stmt version(*joined, "PRAGMA other.user_version");
    if (version.Step() != SQLITE_ROW || version.Int(0) != 1) return kErrorRegistryCorrupt;
    joined->attachedWriterLock = OpenWriterLock(path);
  }
  out = std::move(joined);
  return kErrorSuccess;
}

// ---------------------------------------------------------------------- rows

bool KeyExists(Db db, int64_t id) {
  // FollowExisting, FollowCreating and KeyRow use this to find that a key another call deleted is
  // gone.
  Stmt s(db.c, db.Sql("SELECT 1 FROM ~keys WHERE id = ?"));
  return s.Bind(1, id).Step() == SQLITE_ROW;
}

// Follows the names; *id is 0 when a key is missing.
LONG FollowExisting(Db db, const Walk& w, int64_t* id) {
  // The root row is made with the tables and is not checked; any other start row must still exist.
  // A missing name ends the walk with *id 0 and success: for "a\b" with no "a", "b" is never
  // looked up.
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
      // Only the last key gets className; keys made on the way get an empty class. Each insert
      // also touches the parent's written time. The new row id becomes the next parent, and
      // *created is true once any key was inserted.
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
  // The recursive query collects id and all of its descendants, so the values of id itself go too,
  // even when the key is kept. dropKeys excludes id through "id <> ?" when keepSelf, and binds -1
  // otherwise, which matches no row since ids start at 1.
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
  // On a name clash (NOCASE) the existing row keeps its id, and so its place in NthValue's
  // creation order, while its type and data are replaced.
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
  // sqlite3_changes tells whether a row matched; when none did, the key's written time is left as
  // it was.
  if (sqlite3_changes(db.c.db) == 0) return kErrorFileNotFound;
  return Touch(db, id);
}

LONG DeleteLeafKey(Db db, int64_t id) {
  {
    // A key with any sub-key is refused before anything is removed; its values then go before its
    // row.
    Stmt s(db.c, db.Sql("SELECT 1 FROM ~keys WHERE parent = ? LIMIT 1"));
    int rc = s.Bind(1, id).Step();
    if (rc == SQLITE_ROW) return kErrorAccessDenied;
    if (rc != SQLITE_DONE) return FromSqlite(rc);
  }
  {
    Stmt s(db.c, db.Sql("DELETE FROM ~vals WHERE key = ?"));
    int rc = s.Bind(1, id).Step();
    if (rc != SQLITE_DONE) return FromSqlite(rc);
  }
  Stmt s(db.c, db.Sql("DELETE FROM ~keys WHERE id = ?"));
  int rc = s.Bind(1, id).Step();
  return rc == SQLITE_DONE ? kErrorSuccess : FromSqlite(rc);
}

LONG ReadValueRow(Db db, int64_t id, const std::string& name, DWORD* type, std::string* data) {
  Stmt s(db.c, db.Sql("SELECT type, data FROM ~vals WHERE key = ? AND name = ?"));
  int rc = s.Bind(1, id).Bind(2, name).Step();
  // No row means no value of that name.
  if (rc == SQLITE_DONE) return kErrorFileNotFound;
  if (rc != SQLITE_ROW) return FromSqlite(rc);
  *type = static_cast<DWORD>(s.Int(0));
  *data = s.Blob(1);
  return kErrorSuccess;
}

LONG NthSubKey(Db db, int64_t id, DWORD index, std::string* name, std::string* className, int64_t* written) {
  // ORDER BY name sorts with the column's NOCASE collation. OFFSET re-reads the earlier rows on
  // each call, and an index past the end gives kErrorNoMoreItems.
  Stmt s(db.c, db.Sql("SELECT name, class, written FROM ~keys WHERE parent = ? ORDER BY name LIMIT 1 OFFSET ?"));
  int rc = s.Bind(1, id).Bind(2, index).Step();
  if (rc == SQLITE_DONE) return kErrorNoMoreItems;
  if (rc != SQLITE_ROW) return FromSqlite(rc);
  *name = s.Text(0);
  *className = s.Text(1);
  *written = s.Int(2);
  return kErrorSuccess;
}

LONG NthValue(Db db, int64_t id, DWORD index, std::string* name, DWORD* type, std::string* data) {
  // Sorting by id gives creation order, which PutValue keeps when it replaces a value.
  Stmt s(db.c, db.Sql("SELECT name, type, data FROM ~vals WHERE key = ? ORDER BY id LIMIT 1 OFFSET ?"));
  int rc = s.Bind(1, id).Bind(2, index).Step();
  if (rc == SQLITE_DONE) return kErrorNoMoreItems;
  if (rc != SQLITE_ROW) return FromSqlite(rc);
  *name = s.Text(0);
  *type = static_cast<DWORD>(s.Int(1));
  *data = s.Blob(2);
  return kErrorSuccess;
}

// A missing key row leaves className and written unchanged, and the counts below then come out 0.
LONG ReadKeyInfo(Db db, int64_t id, KeyInfo* info) {
  {
    Stmt s(db.c, db.Sql("SELECT class, written FROM ~keys WHERE id = ?"));
    if (s.Bind(1, id).Step() == SQLITE_ROW) {
      info->className = s.Text(0);
      info->written = s.Int(1);
    }
  }
  {
    // CAST AS BLOB makes length() count bytes rather than characters, and coalesce turns the NULL
    // max of no rows into 0.
    Stmt s(db.c, db.Sql("SELECT count(*), coalesce(max(length(CAST(name AS BLOB))), 0),"
                        " coalesce(max(length(CAST(class AS BLOB))), 0) FROM ~keys WHERE parent = ?"));
    int rc = s.Bind(1, id).Step();
    if (rc != SQLITE_ROW) return FromSqlite(rc);
    info->subKeys = s.Int(0);
    info->maxSubKeyLength = s.Int(1);
    info->maxClassLength = s.Int(2);
  }
  // length() of a blob is its size in bytes.
  Stmt s(db.c, db.Sql("SELECT count(*), coalesce(max(length(CAST(name AS BLOB))), 0), coalesce(max(length(data)), 0)"
                      " FROM ~vals WHERE key = ?"));
  int rc = s.Bind(1, id).Step();
  if (rc != SQLITE_ROW) return FromSqlite(rc);
  info->values = s.Int(0);
  info->maxValueNameLength = s.Int(1);
  info->maxValueLength = s.Int(2);
  return kErrorSuccess;
}

}  // namespace platform::hive
