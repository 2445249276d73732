// The Win32-shaped registry calls: handles, the predefined roots, access
// rights, the 32-bit view of the machine hive, and the size rules of the
// caller's buffers. The rows themselves live in the hive store
// (registry_hive_internal.h); every call here runs in one of its transactions.
#include "platform/registry.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/registry_hive_internal.h"

// The object behind each handle that is not predefined. Calls work on a copy from Lookup, so
// changes they make to it never reach the handle.
struct platform::RegKeyObject {
  int hive = 0;                      // hive::HiveKind
  std::vector<std::string> logical;  // path below the hive root as the caller named it
  int64_t id = 0;                    // key row; 0 = the virtual kHkeyUsers root, -1 = not yet resolved
  REGSAM access = 0;
  REGSAM view = 0;  // kKeyWow64_64Key or 0
};

namespace platform {
namespace {

using hive::Connection;
using hive::Db;
using hive::kMachineHive;
using hive::kRootId;
using hive::kUserHive;
using hive::kUsersRoot;
using hive::Walk;

// The longest key name in bytes, the longest value name in bytes, and the most names a key's full
// logical path may have.
constexpr size_t kMaxKeyNameLength = 255;
constexpr size_t kMaxValueNameLength = 16383;
constexpr size_t kMaxDepth = 512;
// Rights that need a writable hive; asking for any of them on a hive this user cannot write is
// refused when the key is opened.
constexpr REGSAM kWriteRights = kKeySetValue | kKeyCreateSubKey | kKeyCreateLink | kDelete | 0x00040000 | 0x00080000;

// ---------------------------------------------------------------- text helpers

bool SameName(const std::string& a, const char* b) {
  // Folds ASCII letters only, as NOCASE does: "software" equals "SOFTWARE", while bytes above 127
  // must match exactly.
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
  // A null path and empty names are skipped, so "a\\\\b\\" gives {"a","b"}, while "" or "\\" gives
  // no names and means the key itself. Lengths are counted in bytes.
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
  // {"Software","Vendor","App"} becomes {"Software","WOW6432Node","Vendor","App"}. Paths under
  // Software\Classes or already under WOW6432Node, and "Software" alone, come back unchanged.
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

std::string CurrentUserName() {
  // The effective user's name, or its uid in decimal when it has no passwd entry; ResolveUsersRoot
  // accepts only this name below kHkeyUsers.
  if (const passwd* pw = getpwuid(geteuid())) {
    if (pw->pw_name && *pw->pw_name) return pw->pw_name;
  }
  return std::to_string(geteuid());
}

void SplitFileTime(int64_t written, FILETIME* out) {
  // The 64-bit FILETIME count split into its low and high 32-bit halves.
  out->dwLowDateTime = static_cast<DWORD>(written & 0xffffffff);
  out->dwHighDateTime = static_cast<DWORD>(static_cast<uint64_t>(written) >> 32);
}

// ------------------------------------------------------------ handle helpers

std::unordered_set<RegKeyObject*>& Handles() {
  // Holds each handle NewHandle made and RegCloseKey has not closed. Lookup checks membership
  // before dereferencing, so an unknown or closed handle gives kErrorInvalidHandle. The set is
  // never destroyed.
  static auto* h = new std::unordered_set<RegKeyObject*>();
  return *h;
}

bool IsPredefined(HKEY key) {
  return key == kHkeyClassesRoot || key == kHkeyCurrentUser || key == kHkeyLocalMachine || key == kHkeyUsers ||
         key == kHkeyCurrentConfig;
}

// A copy of the key object behind a handle (roots are made on the fly).
LONG Lookup(HKEY key, RegKeyObject& out) {
  // The predefined roots are never stored; each lookup builds one with full access.
  // kHkeyClassesRoot and kHkeyCurrentConfig are paths in the machine hive with id -1, so they are
  // walked again from the root on each use.
  out = RegKeyObject();
  out.access = kKeyAllAccess;
  if (key == kHkeyCurrentUser) {
    out.hive = kUserHive;
    out.id = kRootId;
  } else if (key == kHkeyLocalMachine) {
    out.hive = kMachineHive;
    out.id = kRootId;
  } else if (key == kHkeyClassesRoot) {
    out.hive = kMachineHive;
    out.logical = {"Software", "Classes"};
    out.id = -1;
  } else if (key == kHkeyCurrentConfig) {
    out.hive = kMachineHive;
    out.logical = {"System", "CurrentControlSet", "Hardware Profiles", "Current"};
    out.id = -1;
  } else if (key == kHkeyUsers) {
    out.hive = kUsersRoot;
    out.id = 0;
  } else {
    if (!key || !Handles().count(key)) return kErrorInvalidHandle;
    out = *key;
  }
  return kErrorSuccess;
}

// Turns a key below kHkeyUsers into a key of the user hive. False when the
// path names another user.
bool ResolveUsersRoot(RegKeyObject& base, std::vector<std::string>& sub) {
  // "<current user>\Software" below kHkeyUsers becomes the user hive's root with sub {"Software"}.
  // An empty sub keeps the virtual root.
  if (base.hive != kUsersRoot) return true;
  if (sub.empty()) return true;
  if (!SameName(sub[0], CurrentUserName().c_str())) return false;
  base.hive = kUserHive;
  base.id = kRootId;
  base.logical.clear();
  sub.erase(sub.begin());
  return true;
}

// kMaximumAllowed becomes full access when the hive can be written and read access otherwise, and
// always read access for kHkeyUsers. Other requests are kept as asked, view flags included, which
// NewHandle strips.
REGSAM Granted(int hive, REGSAM asked) {
  if (asked & kMaximumAllowed) {
    return (hive != kUsersRoot && hive::HiveWritable(hive::HivePath(hive))) ? kKeyAllAccess : kKeyRead;
  }
  return asked;
}

// The handle's logical path is the base's followed by sub, as the caller wrote it and without
// WOW6432Node; PlanWalk inserts that again when needed.
HKEY NewHandle(const RegKeyObject& base, std::vector<std::string> sub, int64_t id, REGSAM access, REGSAM view) {
  auto* h = new RegKeyObject();
  h->hive = base.hive;
  h->logical = base.logical;
  h->logical.insert(h->logical.end(), sub.begin(), sub.end());
  h->id = id;
  h->access = access & ~(kKeyWow64_64Key | kKeyWow64_32Key);
  h->view = view;
  Handles().insert(h);
  return h;
}

// kKeyWow64_64Key selects the 64-bit view, and kKeyWow64_32Key selects 0, the redirected one. With
// neither, the base's view is inherited, which is 0 for the predefined roots, so the machine hive
// is redirected by default.
REGSAM ViewOf(const RegKeyObject& base, REGSAM access) {
  if (access & kKeyWow64_64Key) return kKeyWow64_64Key;
  if (access & kKeyWow64_32Key) return 0;
  return base.view;
}

// Where a walk starts and which names it follows, from an open key and the
// sub-path asked for. The 32-bit view redirects below Software of the machine
// hive, so keys above that point walk from the hive root.
Walk PlanWalk(const RegKeyObject& base, const std::vector<std::string>& sub, REGSAM view) {
  Walk w;
  // kHkeyLocalMachine (id 1, no logical names) with "Software\Vendor" in view 0 walks from the
  // root through {"Software","WOW6432Node","Vendor"}. A handle on "Software\Vendor" (two logical
  // names) walks sub from its own row, which already lies past the redirection point. Keys with id
  // 0 or -1 always walk their full path.
  bool redirect = base.hive == kMachineHive && !(view & kKeyWow64_64Key);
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

// The row of an open key in a hive that has its tables, checked to still exist.
LONG KeyRow(Connection& c, const RegKeyObject& k, int64_t* id) {
  // A key's row may have been deleted by another call since it was opened, hence the check. A key
  // with id -1 walks its logical path, and a missing key gives kErrorFileNotFound.
  if (k.id > 0) {
    *id = k.id;
    return hive::KeyExists(c, k.id) ? kErrorSuccess : kErrorKeyDeleted;
  }
  LONG e = hive::FollowExisting(c, PlanWalk(k, {}, k.view), id);
  if (e != kErrorSuccess) return e;
  return *id ? kErrorSuccess : kErrorFileNotFound;
}

// The start every call on a key shares: the registry lock held and the handle
// looked up; then, when the call asks, its hive's connection and one
// transaction. Whatever is not committed rolls back when the call returns.
class KeyCall {
 public:
  // lock_ is the first member, so the registry lock is taken before the lookup. Members are
  // destroyed in reverse, so it is released last, after the transaction has rolled back.
  explicit KeyCall(HKEY key) : lock_(hive::Mutex()) { result_ = Lookup(key, key_); }
  KeyCall(const KeyCall&) = delete;
  KeyCall& operator=(const KeyCall&) = delete;

  // Success when the handle is valid.
  LONG result() const { return result_; }
  // The key (callers may resolve it further before acquiring the hive).
  RegKeyObject& key() { return key_; }

  // The connection of the key's hive (none for a missing hive when reading).
  // Ends a transaction begun before.
  LONG AcquireHive(bool write) {
    // The transaction ends first: Acquire may destroy the cached connection it runs on, and SQLite
    // cannot begin a second transaction inside a first one, as when CreateImpl calls Begin(false)
    // and then Begin(true).
    t_.reset();
    return hive::Acquire(key_.hive, write, &c_);
  }
  // AcquireHive, then a transaction unless the hive has no tables.
  LONG Begin(bool write) {
    LONG r = AcquireHive(write);
    // A missing or empty hive gets no transaction, so callers check HiveEmpty before they use
    // connection() or Row().
    if (r != kErrorSuccess || HiveEmpty()) return r;
    t_.emplace(*c_, write);
    return t_->result();
  }
  bool HiveEmpty() const { return !c_ || c_->empty; }
  Connection& connection() { return *c_; }
  // The key's row, inside the transaction.
  LONG Row(int64_t* id) { return KeyRow(*c_, key_, id); }
  // Valid only after Begin has opened a transaction.
  LONG Commit() { return t_->Commit(); }

 private:
  std::lock_guard<std::mutex> lock_;
  RegKeyObject key_;
  LONG result_ = kErrorSuccess;
  Connection* c_ = nullptr;
  std::optional<hive::Transaction> t_;
};

// ------------------------------------------------------------- key operations

LONG OpenImpl(HKEY key, const char* subKey, REGSAM access, HKEY* result) {
  if (!result) return kErrorInvalidParameter;
  *result = nullptr;
  KeyCall call(key);
  if (call.result() != kErrorSuccess) return call.result();
  RegKeyObject& base = call.key();
  std::vector<std::string> sub;
  if (!SplitPath(subKey, sub)) return kErrorInvalidParameter;
  // A predefined root with no sub-path returns the same predefined handle, not a new one.
  if (sub.empty() && IsPredefined(key)) {
    *result = key;
    return kErrorSuccess;
  }
  // No other user's keys exist below kHkeyUsers.
  if (!ResolveUsersRoot(base, sub)) return kErrorFileNotFound;
  if (base.logical.size() + sub.size() > kMaxDepth) return kErrorInvalidParameter;
  REGSAM granted = Granted(base.hive, access);
  // kHkeyUsers itself opens read-only, with id 0.
  if (base.hive == kUsersRoot) {
    if (granted & kWriteRights) return kErrorAccessDenied;
    *result = NewHandle(base, {}, 0, granted, 0);
    return kErrorSuccess;
  }
  // Write rights are checked against the hive file when the key is opened, before anything is
  // read.
  if ((granted & kWriteRights) && !hive::HiveWritable(hive::HivePath(base.hive))) return kErrorAccessDenied;
  REGSAM view = ViewOf(base, access);
  LONG r = call.Begin(false);
  if (r != kErrorSuccess) return r;
  int64_t id = 0;
  // A missing or empty hive holds only its root, which a handle already on the root row can open;
  // kHkeyClassesRoot (id -1) is not found there.
  if (call.HiveEmpty()) {
    id = (base.id == kRootId && sub.empty()) ? kRootId : 0;
  } else {
    r = hive::FollowExisting(call.connection(), PlanWalk(base, sub, view), &id);
    if (r != kErrorSuccess) return r;
  }
  if (id == 0) return kErrorFileNotFound;
  *result = NewHandle(base, sub, id, granted, view);
  return kErrorSuccess;
}

LONG CreateImpl(HKEY key, const char* subKey, const char* className, REGSAM access, HKEY* result, DWORD* disposition) {
  if (!result) return kErrorInvalidParameter;
  *result = nullptr;
  KeyCall call(key);
  if (call.result() != kErrorSuccess) return call.result();
  RegKeyObject& base = call.key();
  std::vector<std::string> sub;
  if (!SplitPath(subKey, sub)) return kErrorInvalidParameter;
  // Keys of another user cannot be created.
  if (!ResolveUsersRoot(base, sub)) return kErrorAccessDenied;
  if (base.hive == kUsersRoot) return kErrorAccessDenied;
  if (base.logical.size() + sub.size() > kMaxDepth) return kErrorInvalidParameter;
  REGSAM granted = Granted(base.hive, access);
  if ((granted & kWriteRights) && !hive::HiveWritable(hive::HivePath(base.hive))) return kErrorAccessDenied;
  REGSAM view = ViewOf(base, access);
  Walk walk = PlanWalk(base, sub, view);

  // Most creations find the key in place: look first without the write lock.
  LONG r = call.Begin(false);
  if (r != kErrorSuccess) return r;
  int64_t id = 0;
  if (!call.HiveEmpty()) {
    r = hive::FollowExisting(call.connection(), walk, &id);
    if (r != kErrorSuccess) return r;
  } else if (walk.names.empty() && walk.start == kRootId) {
    id = kRootId;
  }
  bool created = false;
  // The create right is checked on the parent handle, and only when something must be made.
  // Begin(true) may create the hive file and its tables. FollowCreating walks again under the
  // write lock, since another writer may have made some of the keys in between; created counts
  // only the keys inserted here.
  if (id == 0) {
    if (!(base.access & kKeyCreateSubKey)) return kErrorAccessDenied;
    r = call.Begin(true);
    if (r != kErrorSuccess) return r;
    r = hive::FollowCreating(call.connection(), walk, className, &id, &created);
    if (r != kErrorSuccess) return r;
    r = call.Commit();
    if (r != kErrorSuccess) return r;
  }
  // Reports whether this call inserted a key.
  if (disposition) *disposition = created ? kRegCreatedNewKey : kRegOpenedExistingKey;
  *result = NewHandle(base, sub, id, granted, view);
  return kErrorSuccess;
}

// Reads one value of the call's key: 2 when missing.
LONG ReadValue(KeyCall& call, const char* name, DWORD* type, std::string* data) {
  const RegKeyObject& k = call.key();
  // kHkeyUsers holds no values.
  if (k.hive == kUsersRoot) return kErrorFileNotFound;
  LONG r = call.Begin(false);
  if (r != kErrorSuccess) return r;
  // With no tables, the root and path-based keys simply have no value, while a handle to any other
  // row points to a key that is gone. A null name is the default value "".
  if (call.HiveEmpty()) return k.id == kRootId || k.id < 0 ? kErrorFileNotFound : kErrorKeyDeleted;
  int64_t id = 0;
  r = call.Row(&id);
  if (r != kErrorSuccess) return r;
  return hive::ReadValueRow(call.connection(), id, name ? name : "", type, data);
}

// Copies bytes into a caller's buffer with the Win32 size rules.
LONG CopyOut(const std::string& bytes, uint8_t* data, DWORD* dataSize) {
  // Data without dataSize is invalid, and with neither it succeeds. Null data asks for the size
  // only. A 10-byte value with *dataSize 4 sets 10 and gives kErrorMoreData. Data over UINT32_MAX
  // bytes has no DWORD size.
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
  // "abc" needs 4 characters: with *size 3 it sets 3 and gives kErrorMoreData, and with 4 or more
  // it copies "abc" with its zero and sets 3.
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
  KeyCall call(key);
  if (call.result() != kErrorSuccess) return call.result();
  RegKeyObject& base = call.key();
  std::vector<std::string> sub;
  if (!SplitPath(subKey, sub)) return kErrorInvalidParameter;
  // A key can be deleted by its own handle only in the tree form, which empties it and keeps it.
  if (sub.empty() && !tree) return kErrorInvalidParameter;
  if (!ResolveUsersRoot(base, sub)) return kErrorFileNotFound;
  if (base.hive == kUsersRoot) return kErrorAccessDenied;
  // The hive is acquired for reading first, so deleting from a missing hive never creates its
  // file. There the handle's own tree counts as deleted, and a named sub-key is not found.
  LONG r = call.AcquireHive(false);
  if (r != kErrorSuccess) return r;
  if (call.HiveEmpty()) return sub.empty() ? kErrorSuccess : kErrorFileNotFound;
  // Begin(true) then acquires the hive again for writing.
  if (!hive::HiveWritable(hive::HivePath(base.hive))) return kErrorAccessDenied;
  r = call.Begin(true);
  if (r != kErrorSuccess) return r;
  // access only supplies the view flags here.
  REGSAM view = ViewOf(base, access);
  int64_t id = 0;
  r = hive::FollowExisting(call.connection(), PlanWalk(base, sub, view), &id);
  if (r != kErrorSuccess) return r;
  if (id == 0) return kErrorFileNotFound;
  if (tree) {
    // Everything below the key; the key itself too unless it is the hive root
    // or the key of the handle.
    r = hive::DeleteTree(call.connection(), id, sub.empty() || id == kRootId);
  } else {
    // The hive root cannot be deleted, and DeleteLeafKey refuses a key that still has sub-keys.
    if (id == kRootId) return kErrorAccessDenied;
    r = hive::DeleteLeafKey(call.connection(), id);
  }
  if (r != kErrorSuccess) return r;
  return call.Commit();
}

// ------------------------------------------------------------ batches

// A change of a batch, resolved to its hive and the walk to its key.
struct PlannedChange {
  const RegChange* change = nullptr;
  // The change's position in the batch, reported through *failed.
  size_t index = 0;
  int hive = kUserHive;
  // Planned before any hive is opened, so it holds names only and no row ids.
  Walk walk;
  bool keepSelf = false;  // a tree deletion of the root key: emptied, kept
};

// Removals may be skipped when their target cannot exist, while any other change creates keys as
// needed.
bool Removes(const RegChange& c) { return c.kind == RegChange::kDeleteTree || c.kind == RegChange::kDeleteValue; }

// Resolves a change; *skip when it removes something that cannot exist (a
// key of another user below kHkeyUsers).
LONG PlanChange(const RegChange& change, PlannedChange& out, bool* skip) {
  *skip = false;
  // Changes are plain data with no open handles, so only the predefined roots are accepted.
  if (!IsPredefined(change.root)) return kErrorInvalidHandle;
  RegKeyObject base;
  LONG r = Lookup(change.root, base);
  if (r != kErrorSuccess) return r;
  std::vector<std::string> sub;
  if (!SplitPath(change.subKey.c_str(), sub)) return kErrorInvalidParameter;
  if (!ResolveUsersRoot(base, sub)) {
    // A removal from another user's keys has nothing to remove and is skipped; a creation there is
    // refused.
    if (Removes(change)) *skip = true;
    return Removes(change) ? kErrorSuccess : kErrorAccessDenied;
  }
  if (base.hive == kUsersRoot) return kErrorAccessDenied;
  if (base.logical.size() + sub.size() > kMaxDepth) return kErrorInvalidParameter;
  // Checked here, so an oversized name or data fails before any hive is touched.
  if (change.kind == RegChange::kSetValue &&
      (change.valueName.size() > kMaxValueNameLength || change.data.size() > UINT32_MAX))
    return kErrorInvalidParameter;
  out.change = &change;
  out.hive = base.hive;
  // An empty sub-path means the root's own key, which a tree deletion empties and keeps.
  out.keepSelf = sub.empty();
  // Only kKeyWow64_64Key is kept from the change's view, so without it the machine hive is
  // redirected as for a default handle.
  out.walk = PlanWalk(base, sub, change.view & kKeyWow64_64Key);
  return kErrorSuccess;
}

// Creations and values make the missing keys on the way, with no class. A removal of a key or
// value that is missing succeeds without change, so a batch may repeat one.
LONG ApplyChange(Db db, const PlannedChange& p) {
  const RegChange& c = *p.change;
  int64_t id = 0;
  bool created = false;
  LONG r = kErrorSuccess;
  switch (c.kind) {
    case RegChange::kCreateKey: return hive::FollowCreating(db, p.walk, nullptr, &id, &created);
    case RegChange::kSetValue:
      r = hive::FollowCreating(db, p.walk, nullptr, &id, &created);
      return r != kErrorSuccess ? r : hive::PutValue(db, id, c.valueName, c.type, c.data.data(), c.data.size());
    case RegChange::kDeleteTree:
      r = hive::FollowExisting(db, p.walk, &id);
      if (r != kErrorSuccess || id == 0) return r;
      // A tree deletion of a root's own key, or of the hive root, empties it and keeps it.
      return hive::DeleteTree(db, id, p.keepSelf || id == kRootId);
    case RegChange::kDeleteValue:
      r = hive::FollowExisting(db, p.walk, &id);
      if (r != kErrorSuccess || id == 0) return r;
      r = hive::RemoveValue(db, id, c.valueName);
      return r == kErrorFileNotFound ? kErrorSuccess : r;
  }
  return kErrorInvalidParameter;
}

// Every change is planned before any file is opened, so a bad change fails with its index and
// nothing written.
LONG ApplyChangesImpl(const std::vector<RegChange>& changes, size_t* failed) {
  // Stores the index of the change a failure is charged to; a failed commit is charged to
  // changes.size(), one past the last change.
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
    // Skipped changes are left out of planned.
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
  // For each hive, its first change (for error reports) and whether any change would make
  // something.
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
    // A hive that only has removals and no file yet is left out.
    if (!creates && stat(hive::HivePath(hive).c_str(), &st) != 0) continue;
    if (!hive::HiveWritable(hive::HivePath(hive))) return fail(first->index, kErrorAccessDenied);
    hives.push_back(hive);
    firstChange.push_back(first->index);
  }
  if (hives.empty()) return kErrorSuccess;
  // Each hive file made (with its tables) before the two come together.
  for (size_t i = 0; i < hives.size(); ++i) {
    // The cached connection is not used here; Acquire is called so the file and its tables exist
    // for OpenJoined, which never creates them.
    Connection* cached = nullptr;
    LONG r = hive::Acquire(hives[i], true, &cached);
    if (r != kErrorSuccess) return fail(firstChange[i], r);
  }

  // One connection and one transaction over every hive of the batch.
  std::unique_ptr<Connection> batch;
  LONG r = hive::OpenJoined(hives, batch);
  // Failures before any change runs are charged to the first planned change.
  if (r != kErrorSuccess) return fail(planned.front().index, r);
  // Lock files are taken user hive first, in the order of hives; with one hive attachedWriterLock
  // is -1 and skipped.
  hive::Transaction t(*batch, true, {batch->writerLock, batch->attachedWriterLock});
  if (t.result() != kErrorSuccess) return fail(planned.front().index, t.result());
  for (const PlannedChange& p : planned) {
    if (std::find(hives.begin(), hives.end(), p.hive) == hives.end()) continue;  // removals from a missing hive
    // hives[0] is the main schema and the second hive is "other", so Db sets which tables each
    // change's SQL names. An early return destroys t before batch, rolling back every hive
    // together.
    r = ApplyChange(Db(*batch, p.hive == hives[0] ? hive::kMainSchema : hive::kOtherSchema), p);
    if (r != kErrorSuccess) return fail(p.index, r);
  }
  r = t.Commit();
  return r == kErrorSuccess ? r : fail(changes.size(), r);
}

}  // namespace

// ------------------------------------------------------------------ the calls

LONG RegApplyChanges(const std::vector<RegChange>& changes, size_t* failed) {
  // The lock is held for the whole batch, so no other thread's call runs between planning and
  // commit.
  std::lock_guard<std::mutex> lock(hive::Mutex());
  return ApplyChangesImpl(changes, failed);
}

std::string RegistryUserHivePath() { return hive::HivePath(kUserHive); }
std::string RegistryMachineHivePath() { return hive::HivePath(kMachineHive); }

LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD, const char* className, DWORD, REGSAM access, const void*,
                     HKEY* result, DWORD* disposition) {
  return CreateImpl(key, subKey, className, access, result, disposition);
}

LONG RegCreateKeyA(HKEY key, const char* subKey, HKEY* result) {
  // kMaximumAllowed gives full access on a writable hive and read access otherwise.
  return CreateImpl(key, subKey, nullptr, kMaximumAllowed, result, nullptr);
}

LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD, REGSAM access, HKEY* result) {
  return OpenImpl(key, subKey, access, result);
}

LONG RegOpenKeyA(HKEY key, const char* subKey, HKEY* result) { return OpenImpl(key, subKey, kMaximumAllowed, result); }

LONG RegCloseKey(HKEY key) {
  std::lock_guard<std::mutex> lock(hive::Mutex());
  // Predefined roots are never stored and need no closing.
  if (IsPredefined(key)) return kErrorSuccess;
  auto& handles = Handles();
  auto it = handles.find(key);
  if (it == handles.end()) return kErrorInvalidHandle;
  // Removed from the set before being freed, so a later use of the same pointer fails Lookup.
  handles.erase(it);
  delete key;
  return kErrorSuccess;
}

LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD*, DWORD* type, uint8_t* data, DWORD* dataSize) {
  KeyCall call(key);
  if (call.result() != kErrorSuccess) return call.result();
  if (!(call.key().access & kKeyQueryValue)) return kErrorAccessDenied;
  // Data without a size is invalid; a size without data asks for the size only.
  if (data && !dataSize) return kErrorInvalidParameter;
  DWORD t = kRegNone;
  std::string bytes;
  LONG r = ReadValue(call, valueName, &t, &bytes);
  if (r != kErrorSuccess) return r;
  if (type) *type = t;
  return CopyOut(bytes, data, dataSize);
}

LONG RegSetValueExA(HKEY key, const char* valueName, DWORD, DWORD type, const uint8_t* data, DWORD dataSize) {
  KeyCall call(key);
  if (call.result() != kErrorSuccess) return call.result();
  const RegKeyObject& k = call.key();
  if (!(k.access & kKeySetValue) || k.hive == kUsersRoot) return kErrorAccessDenied;
  // A size without data is refused. Null data with size 0 stores an empty value, since BindBlob
  // binds an empty blob rather than NULL, which the data column refuses.
  if (!data && dataSize) return kErrorInvalidParameter;
  std::string name = valueName ? valueName : "";
  if (name.size() > kMaxValueNameLength) return kErrorInvalidParameter;
  // A write Begin creates a missing hive file, and the handle's row must still be in it.
  LONG r = call.Begin(true);
  if (r != kErrorSuccess) return r;
  int64_t id = 0;
  r = call.Row(&id);
  if (r != kErrorSuccess) return r;
  r = hive::PutValue(call.connection(), id, name, type, data, dataSize);
  if (r != kErrorSuccess) return r;
  return call.Commit();
}

LONG RegDeleteValueA(HKEY key, const char* valueName) {
  KeyCall call(key);
  if (call.result() != kErrorSuccess) return call.result();
  const RegKeyObject& k = call.key();
  if (!(k.access & kKeySetValue) || k.hive == kUsersRoot) return kErrorAccessDenied;
  DWORD type = 0;
  std::string bytes;
  // Reading first reports a missing key or value from a read transaction, and on a missing hive it
  // returns before Begin(true) could create the file.
  LONG r = ReadValue(call, valueName, &type, &bytes);
  if (r != kErrorSuccess) return r;
  r = call.Begin(true);
  if (r != kErrorSuccess) return r;
  int64_t id = 0;
  r = call.Row(&id);
  if (r != kErrorSuccess) return r;
  r = hive::RemoveValue(call.connection(), id, valueName ? valueName : "");
  if (r != kErrorSuccess) return r;
  return call.Commit();
}

LONG RegQueryValueA(HKEY key, const char* subKey, char* data, LONG* dataSize) {
  HKEY sub = nullptr;
  LONG r = RegOpenKeyExA(key, subKey, 0, kKeyQueryValue, &sub);
  if (r != kErrorSuccess) return r;
  DWORD type = kRegNone;
  std::string bytes;
  {
    // The block ends the KeyCall, releasing the registry lock before RegCloseKey takes the same
    // std::mutex, which cannot be locked twice by one thread.
    KeyCall call(sub);
    r = call.result();
    if (r == kErrorSuccess) r = ReadValue(call, "", &type, &bytes);
  }
  RegCloseKey(sub);
  // A missing default value reads as an empty string.
  if (r == kErrorFileNotFound) {
    bytes.clear();
    type = kRegSz;
    r = kErrorSuccess;
  }
  if (r != kErrorSuccess) return r;
  if (type != kRegSz) return kErrorInvalidData;
  // The result always ends in a zero: a stored "hi" with none is returned as the 3 bytes "hi\0".
  if (bytes.empty() || bytes.back() != '\0') bytes += '\0';
  if (!dataSize) return data ? kErrorInvalidParameter : kErrorSuccess;
  // A negative size counts as 0.
  DWORD size = *dataSize < 0 ? 0 : static_cast<DWORD>(*dataSize);
  r = CopyOut(bytes, reinterpret_cast<uint8_t*>(data), &size);
  *dataSize = static_cast<LONG>(size);
  return r;
}

LONG RegSetValueA(HKEY key, const char* subKey, DWORD type, const char* data, DWORD) {
  // Creates the sub-key when needed and stores data with its zero as the default value.
  if (type != kRegSz || !data) return kErrorInvalidParameter;
  HKEY sub = nullptr;
  LONG r = RegCreateKeyExA(key, subKey, 0, nullptr, 0, kKeySetValue, nullptr, &sub, nullptr);
  if (r != kErrorSuccess) return r;
  r = RegSetValueExA(sub, "", 0, kRegSz, reinterpret_cast<const uint8_t*>(data),
                     static_cast<DWORD>(std::strlen(data) + 1));
  RegCloseKey(sub);
  return r;
}

LONG RegDeleteKeyA(HKEY key, const char* subKey) { return DeleteKeyImpl(key, subKey, 0, false); }

LONG RegDeleteKeyExA(HKEY key, const char* subKey, REGSAM access, DWORD) {
  return DeleteKeyImpl(key, subKey, access, false);
}

LONG RegDeleteTreeA(HKEY key, const char* subKey) { return DeleteKeyImpl(key, subKey, 0, true); }

LONG RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD*, char* className, DWORD* classNameSize,
                   FILETIME* lastWriteTime) {
  KeyCall call(key);
  if (call.result() != kErrorSuccess) return call.result();
  const RegKeyObject& k = call.key();
  if (!(k.access & kKeyEnumerateSubKeys)) return kErrorAccessDenied;
  if (!name || !nameSize) return kErrorInvalidParameter;
  std::string found, cls;
  int64_t written = 0;
  LONG r = kErrorSuccess;
  // Below kHkeyUsers the only sub-key listed is the current user.
  if (k.hive == kUsersRoot) {
    if (index > 0) return kErrorNoMoreItems;
    found = CurrentUserName();
  } else {
    r = call.Begin(false);
    if (r != kErrorSuccess) return r;
    // An empty hive's root has no sub-keys, and no other key can be found in it.
    if (call.HiveEmpty()) return k.id == kRootId ? kErrorNoMoreItems : kErrorFileNotFound;
    int64_t id = 0;
    r = call.Row(&id);
    if (r != kErrorSuccess) return r;
    r = hive::NthSubKey(call.connection(), id, index, &found, &cls, &written);
    if (r != kErrorSuccess) return r;
  }
  r = CopyName(found, name, nameSize);
  if (r != kErrorSuccess) return r;
  // The class is copied only when both buffer and size are given; a short class buffer fails the
  // call after the name was copied.
  if (className && classNameSize) {
    r = CopyName(cls, className, classNameSize);
    if (r != kErrorSuccess) return r;
  }
  if (lastWriteTime) SplitFileTime(written, lastWriteTime);
  return kErrorSuccess;
}

LONG RegEnumKeyA(HKEY key, DWORD index, char* name, DWORD nameSize) {
  // A copy, so the size written back never reaches the caller, who passed it by value.
  DWORD size = nameSize;
  return RegEnumKeyExA(key, index, name, &size, nullptr, nullptr, nullptr, nullptr);
}

LONG RegEnumValueA(HKEY key, DWORD index, char* valueName, DWORD* valueNameSize, DWORD*, DWORD* type, uint8_t* data,
                   DWORD* dataSize) {
  KeyCall call(key);
  if (call.result() != kErrorSuccess) return call.result();
  const RegKeyObject& k = call.key();
  if (!(k.access & kKeyQueryValue)) return kErrorAccessDenied;
  if (!valueName || !valueNameSize || (data && !dataSize)) return kErrorInvalidParameter;
  // kHkeyUsers holds no values.
  if (k.hive == kUsersRoot) return kErrorNoMoreItems;
  LONG r = call.Begin(false);
  if (r != kErrorSuccess) return r;
  if (call.HiveEmpty()) return k.id == kRootId ? kErrorNoMoreItems : kErrorFileNotFound;
  int64_t id = 0;
  r = call.Row(&id);
  if (r != kErrorSuccess) return r;
  std::string found, bytes;
  DWORD foundType = kRegNone;
  r = hive::NthValue(call.connection(), id, index, &found, &foundType, &bytes);
  if (r != kErrorSuccess) return r;
  r = CopyName(found, valueName, valueNameSize);
  if (r != kErrorSuccess) return r;
  if (type) *type = foundType;
  return CopyOut(bytes, data, dataSize);
}

LONG RegQueryInfoKeyA(HKEY key, char* className, DWORD* classNameSize, DWORD*, DWORD* subKeys, DWORD* maxSubKeyLength,
                      DWORD* maxClassLength, DWORD* values, DWORD* maxValueNameLength, DWORD* maxValueLength,
                      DWORD* securityDescriptorSize, FILETIME* lastWriteTime) {
  KeyCall call(key);
  if (call.result() != kErrorSuccess) return call.result();
  const RegKeyObject& k = call.key();
  if (!(k.access & kKeyQueryValue)) return kErrorAccessDenied;
  hive::KeyInfo info;
  LONG r = kErrorSuccess;
  // kHkeyUsers reports one sub-key, the current user's name, and nothing else.
  if (k.hive == kUsersRoot) {
    info.subKeys = 1;
    info.maxSubKeyLength = static_cast<int64_t>(CurrentUserName().size());
  } else {
    r = call.Begin(false);
    if (r != kErrorSuccess) return r;
    // An empty hive reports zeros for its root, and no other key can be found in it.
    if (!call.HiveEmpty()) {
      int64_t id = 0;
      r = call.Row(&id);
      if (r != kErrorSuccess) return r;
      r = hive::ReadKeyInfo(call.connection(), id, &info);
      if (r != kErrorSuccess) return r;
    } else if (k.id != kRootId) {
      return kErrorFileNotFound;
    }
  }
  const std::string& cls = info.className;
  // With both given the class is copied; with only the size, its length without the zero is
  // reported.
  if (className && classNameSize) {
    r = CopyName(cls, className, classNameSize);
    if (r != kErrorSuccess) return r;
  } else if (classNameSize) {
    *classNameSize = static_cast<DWORD>(cls.size());
  }
  if (subKeys) *subKeys = static_cast<DWORD>(info.subKeys);
  if (maxSubKeyLength) *maxSubKeyLength = static_cast<DWORD>(info.maxSubKeyLength);
  if (maxClassLength) *maxClassLength = static_cast<DWORD>(info.maxClassLength);
  if (values) *values = static_cast<DWORD>(info.values);
  if (maxValueNameLength) *maxValueNameLength = static_cast<DWORD>(info.maxValueNameLength);
  if (maxValueLength) *maxValueLength = static_cast<DWORD>(info.maxValueLength);
  // No security descriptors are kept, so the size is always 0.
  if (securityDescriptorSize) *securityDescriptorSize = 0;
  if (lastWriteTime) SplitFileTime(info.written, lastWriteTime);
  return kErrorSuccess;
}

}  // namespace platform
