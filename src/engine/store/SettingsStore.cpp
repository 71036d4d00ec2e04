#include "engine/store/SettingsStore.h"

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cmath>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <mutex>
#include <set>
#include <system_error>
#include <unistd.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTag = LogTag::Store;
// PRAGMA application_id of our files ("QVST"); tells a settings file from anyone else's database.
constexpr int kApplicationId = 0x51565354;
constexpr int kSchemaVersion = 1;
// How long a flush waits for another process holding the file (another game instance, a tool)
// before it gives up until the next flush; short, because the caller is the frame loop.
constexpr int kBusyTimeoutMs = 250;
// open() waits longer for another process opening the same file at the same moment: each try
// waits up to kBusyTimeoutMs for its lock.
constexpr int kOpenTries = 16;
// Row kinds in the "type" column.
constexpr int kIntRow = 0;
constexpr int kFloatRow = 1;
constexpr int kStringRow = 2;
// Bad rows named one per line up to this many, the rest summed up in one line.
constexpr int kNamedBadRows = 3;
// A dirty list grown by a bulk write gives its memory back after the flush.
constexpr std::size_t kDirtyCapacityKept = 1024;

// Fixed text, no parameters: PRAGMA values cannot be bound.
// Runs inside the write transaction that found the file without a table.
constexpr const char* kCreateSchema =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA application_id=1364611924;"
    "PRAGMA user_version=1;";
static_assert(kApplicationId == 1364611924 && kSchemaVersion == 1, "kCreateSchema spells both out");

bool isDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Faults of writing rather than of the file: a full disk, a read-only file, folder or medium,
// companion files that cannot be made, another process holding the write lock.
bool isWriteFault(int rc) {
  switch (rc & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_PERM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return true;
    default: return false;
  }
}

bool isBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// "file:" URI of a path with the query `query`.
std::string fileUri(const std::string& path, const char* query) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : fs::absolute(path).string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + "?" + query;
}

// Opened as an unchanging file: no locks, no companion files (what is in a write-ahead log is
// not seen).
std::string immutableUri(const std::string& path) { return fileUri(path, "immutable=1"); }

// Opened without file locks, so that with the exclusive locking mode SQLite keeps the log's
// index in its own memory instead of the "-shm" file.
std::string lockFreeUri(const std::string& path) { return fileUri(path, "vfs=unix-none"); }

// A write-ahead log beside the file whose index ("-shm") is gone: a copy of the files, or a
// store cut short on a medium that has since become read-only.
bool hasLogWithoutIndex(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path + "-wal", ec) && fs::file_size(path + "-wal", ec) > 0 && !ec &&
         !fs::exists(fs::symlink_status(path + "-shm", ec));
}

// Files held by an open store of this process, so that no other store of it moves them aside.
// Stores on different files may live on different threads.
class FilesInUse {
 public:
  void add(const std::string& file) {
    std::lock_guard lock(mutex_);
    files_.insert(file);
  }
  void remove(const std::string& file) {
    std::lock_guard lock(mutex_);
    // One entry per open store: two stores may hold one file.
    if (auto it = files_.find(file); it != files_.end()) files_.erase(it);
  }
  bool contains(const std::string& file) {
    std::lock_guard lock(mutex_);
    return files_.count(file) > 0;
  }

 private:
  std::mutex mutex_;
  std::multiset<std::string> files_;
};

FilesInUse& filesInUse() {
  static FilesInUse files;
  return files;
}

std::string identity(const std::string& path) {
  std::error_code ec;
  fs::path canonical = fs::weakly_canonical(path, ec);
  return ec ? path : canonical.string();
}

// True when another process has the file open in WAL mode: each connection holds a shared lock
// on one byte of the "-shm" file (SQLite's unix VFS, byte 128) for as long as it is open.
bool openInAnotherProcess(const std::string& path) {
  int fd = ::open((path + "-shm").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct flock probe {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  probe.l_start = 128;
  probe.l_len = 1;
  bool held = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
  ::close(fd);
  return held;
}

// Log lines are one line; SQLite's integrity messages are not.
std::string oneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// Why a SQLite call failed, worded for the log line.
std::string describe(sqlite3* db, int rc) {
  std::string message = oneLine(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  return isDamage(rc) ? "is damaged (" + message + ")" : message;
}

std::string utcStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

std::string columnText(sqlite3_stmt* statement, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  int size = sqlite3_column_bytes(statement, column);
  return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

// Runs a statement to its end; returns the step's result code (SQLITE_DONE on success).
int runToEnd(sqlite3_stmt* statement) {
  int rc;
  do {
    rc = sqlite3_step(statement);
  } while (rc == SQLITE_ROW);
  sqlite3_reset(statement);
  return rc;
}

}  // namespace

SettingsStore::~SettingsStore() {
  close();
  if (Prefs::store() == this) Prefs::use(nullptr);
}

// ---- Contents -------------------------------------------------------------------------------

template <typename T>
void SettingsStore::put(const std::string& key, T&& value) {
  using Plain = std::remove_cvref_t<T>;
  auto [it, inserted] = entries_.try_emplace(key);
  Entry& entry = it->second;
  if (inserted || std::holds_alternative<std::monostate>(entry.value)) ++liveCount_;
  // Assigning into the held alternative keeps a string's buffer.
  if (auto* held = std::get_if<Plain>(&entry.value)) {
    *held = std::forward<T>(value);
  } else {
    entry.value.template emplace<Plain>(std::forward<T>(value));
  }
  if (tracking() && !entry.dirty) {
    entry.dirty = true;
    dirty_.push_back(&*it);
  }
}

void SettingsStore::setInt(const std::string& key, std::int32_t value) { put(key, value); }
void SettingsStore::setFloat(const std::string& key, float value) { put(key, value); }
void SettingsStore::setString(const std::string& key, const std::string& value) { put(key, value); }

const SettingsStore::Value* SettingsStore::find(const std::string& key) const {
  auto it = entries_.find(key);
  if (it == entries_.end() || std::holds_alternative<std::monostate>(it->second.value)) return nullptr;
  return &it->second.value;
}

std::int32_t SettingsStore::getInt(const std::string& key, std::int32_t fallback) const {
  const Value* value = find(key);
  const auto* held = value ? std::get_if<std::int32_t>(value) : nullptr;
  return held ? *held : fallback;
}

float SettingsStore::getFloat(const std::string& key, float fallback) const {
  const Value* value = find(key);
  const auto* held = value ? std::get_if<float>(value) : nullptr;
  return held ? *held : fallback;
}

std::string SettingsStore::getString(const std::string& key, const std::string& fallback) const {
  const Value* value = find(key);
  const auto* held = value ? std::get_if<std::string>(value) : nullptr;
  return held ? *held : fallback;
}

bool SettingsStore::hasKey(const std::string& key) const { return find(key) != nullptr; }

std::vector<std::string> SettingsStore::keys() const {
  std::vector<std::string> names;
  names.reserve(liveCount_);
  for (const auto& [key, entry] : entries_) {
    if (!std::holds_alternative<std::monostate>(entry.value)) names.push_back(key);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void SettingsStore::deleteKey(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end() || std::holds_alternative<std::monostate>(it->second.value)) return;
  --liveCount_;
  if (!tracking()) {
    entries_.erase(it);
    return;
  }
  // Kept as a marker until the flush removes the row.
  it->second.value = std::monostate{};
  if (!it->second.dirty) {
    it->second.dirty = true;
    dirty_.push_back(&*it);
  }
}

void SettingsStore::deleteAll() {
  entries_.clear();
  dirty_.clear();
  liveCount_ = 0;
  clearAll_ = tracking();
}

void SettingsStore::resetContents() {
  Map().swap(entries_);
  std::vector<Map::value_type*>().swap(dirty_);
  liveCount_ = 0;
  clearAll_ = false;
  flushFailing_ = false;
}

// ---- Flush ----------------------------------------------------------------------------------

bool SettingsStore::bindEntry(const std::string& key, const Value& value) {
  sqlite3_stmt* s = upsert_;
  if (sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK) return false;
  int rc = SQLITE_OK;
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    rc = sqlite3_bind_int(s, 2, kIntRow);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(s, 3, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    rc = sqlite3_bind_int(s, 2, kFloatRow);
    // SQLite has no NaN: it would store NULL anyway, and load() reads NULL back as NaN.
    if (rc == SQLITE_OK) rc = std::isnan(*f) ? sqlite3_bind_null(s, 3) : sqlite3_bind_double(s, 3, *f);
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    rc = sqlite3_bind_int(s, 2, kStringRow);
    if (rc == SQLITE_OK) rc = sqlite3_bind_text64(s, 3, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return rc == SQLITE_OK;
}

bool SettingsStore::writePending(std::string& failure) {
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    failure = oneLine(sqlite3_errmsg(db_));
    return false;
  }
  bool ok = !clearAll_ || runToEnd(clear_) == SQLITE_DONE;
  for (std::size_t i = 0; ok && i < dirty_.size(); ++i) {
    const auto& [key, entry] = *dirty_[i];
    if (std::holds_alternative<std::monostate>(entry.value)) {
      ok = sqlite3_bind_text64(erase_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK &&
           runToEnd(erase_) == SQLITE_DONE;
    } else {
      ok = bindEntry(key, entry.value) && runToEnd(upsert_) == SQLITE_DONE;
    }
  }
  if (ok) ok = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok) {
    // The failure's message, before the rollback replaces it.
    failure = oneLine(sqlite3_errmsg(db_));
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return ok;
}

bool SettingsStore::flush() {
  if (!db_ && !writeBlocked_) return false;
  if (!hasPendingChanges()) return true;
  std::string failure;
  if (!db_) {
    // Opened read-only: try writing again; the file's keys are already loaded.
    if (attachWritable(failure, 1) != Attach::Ready) {
      detach();
      return false;
    }
    writeBlocked_ = false;
  }
  if (!writePending(failure)) {
    // One line per run of failures: a full disk would otherwise log on every periodic flush.
    if (!flushFailing_) {
      Log::error(kTag, "flush to " + path_ + " failed (" + failure + "); keeping changes for the next flush");
      flushFailing_ = true;
    }
    return false;
  }
  if (flushFailing_) Log::info(kTag, "flush to " + path_ + " works again");
  flushFailing_ = false;
  for (Map::value_type* node : dirty_) {
    if (std::holds_alternative<std::monostate>(node->second.value)) {
      entries_.erase(entries_.find(node->first));
    } else {
      node->second.dirty = false;
    }
  }
  dirty_.clear();
  if (dirty_.capacity() > kDirtyCapacityKept) std::vector<Map::value_type*>().swap(dirty_);
  clearAll_ = false;
  return true;
}

// ---- Open and close -------------------------------------------------------------------------

bool SettingsStore::open(const std::string& filePath) {
  close();
  path_ = filePath;
  if (filePath.empty()) {
    useMemory("no file path given");
    return false;
  }
  std::error_code ec;
  fs::path parent = fs::path(filePath).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  if (ec) {
    useMemory("cannot create folder " + parent.string() + " (" + ec.message() + ")");
    return false;
  }
  if (fs::is_directory(filePath, ec)) {
    useMemory("it is a folder");
    return false;
  }
  std::string reason;
  Attach result = attach(reason);
  if (result == Attach::Foreign) {
    if (!setAside(reason)) {
      useMemory("it " + reason);
      return false;
    }
    result = attach(reason);
  }
  if (result == Attach::Unusable || result == Attach::Foreign) {
    useMemory(reason);
    return false;
  }
  identity_ = identity(path_);
  filesInUse().add(identity_);
  if (result == Attach::ReadOnly) {
    writeBlocked_ = true;
    flushFailing_ = true;  // the next successful flush says so
    Log::warning(kTag, "settings file " + path_ + " cannot be written (" + reason +
                           "); changes stay in memory until a flush can write them");
    return false;
  }
  return true;
}

void SettingsStore::close() {
  if (db_ || writeBlocked_) {
    flush();
    detach();
  }
  if (!identity_.empty()) {
    filesInUse().remove(identity_);
    identity_.clear();
  }
  writeBlocked_ = false;
  resetContents();
}

void SettingsStore::detach() {
  for (sqlite3_stmt** s : {&upsert_, &erase_, &clear_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void SettingsStore::useMemory(const std::string& reason) {
  detach();
  writeBlocked_ = false;
  resetContents();
  Log::error(kTag, "cannot use settings file " + path_ + ": " + reason + "; settings stay in memory this session");
}

int SettingsStore::connect(int flags, const std::string& name, std::string& reason) {
  int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    reason = describe(db_, rc);
    detach();
    return rc;
  }
  // The file is outside data: its schema must not be able to run anything or weaken checks.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  return SQLITE_OK;
}

int SettingsStore::execRetrying(const char* sql, int tries) {
  int rc = SQLITE_BUSY;
  for (int attempt = 0; attempt < tries && isBusy(rc); ++attempt) rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  return rc;
}

SettingsStore::Attach SettingsStore::attach(std::string& reason) {
  resetContents();
  Attach result = attachWritable(reason, kOpenTries);
  if (result == Attach::Ready) result = load(reason);
  if (result == Attach::ReadOnly) {
    // Stored data is never hidden by a failure to write: read what the file holds.
    detach();
    resetContents();
    std::string readFailure;
    result = attachReadOnly(readFailure);
    if (result == Attach::ReadOnly && !readFailure.empty()) reason += "; nor read: " + readFailure + ", starting empty";
    if (result != Attach::ReadOnly) reason = readFailure;
  }
  if (result != Attach::Ready && result != Attach::ReadOnly) {
    detach();
    resetContents();
  }
  return result;
}

SettingsStore::Attach SettingsStore::attachWritable(std::string& reason, int tries) {
  int rc = connect(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, path_, reason);
  if (rc != SQLITE_OK) return isWriteFault(rc) ? Attach::ReadOnly : Attach::Unusable;

  // The check and the creation of the table happen in one write transaction, so that two
  // processes opening a new file at once never judge each other's half-made file.
  Attach result = Attach::Ready;
  rc = execRetrying("BEGIN IMMEDIATE", tries);
  if (rc != SQLITE_OK) {
    reason = describe(db_, rc);
    result = classify(rc);
  }
  bool fresh = false;
  if (result == Attach::Ready) result = validate(reason, fresh);
  if (result == Attach::Ready && fresh) result = createSchema(reason);
  if (result == Attach::Ready && (rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr)) != SQLITE_OK) {
    reason = describe(db_, rc);
    result = classify(rc);
  }
  if (result != Attach::Ready && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  if (result == Attach::ReadOnly && sqlite3_db_readonly(db_, "main") == 1 && ::access(path_.c_str(), W_OK) == 0) {
    // Writable on disk but not for SQLite: the header asks for a newer file format.
    reason = "needs a newer SQLite to be written";
    result = Attach::Foreign;
  }
  if (result == Attach::Ready) {
    // Set only once the file is known to be ours: switching to WAL rewrites its header.
    // WAL with synchronous=FULL makes each commit atomic and durable once flush() returns.
    execRetrying("PRAGMA journal_mode=WAL", tries);
    rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      reason = describe(db_, rc);
      result = classify(rc);
    }
  }
  if (result == Attach::Ready && !prepareStatements(reason)) result = Attach::Unusable;
  if (result != Attach::Ready) detach();
  return result;
}

SettingsStore::Attach SettingsStore::attachReadOnly(std::string& failure) {
  // A WAL file is read through its companion files. Where the log's index cannot be made (a
  // read-only folder or medium) the log is read with an index in memory, which needs no lock
  // file: nobody can write there. Without a log, or when that fails too, it is read as an
  // unchanging file, which needs no companion files at all.
  Attach result = readOnce(SQLITE_OPEN_READONLY, path_, failure);
  if (result == Attach::ReadOnly && !failure.empty() && hasLogWithoutIndex(path_)) {
    std::string logFailure;
    result = readOnce(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, lockFreeUri(path_), logFailure, true);
    if (result != Attach::ReadOnly || logFailure.empty()) failure = logFailure;
  }
  if (result == Attach::ReadOnly && !failure.empty()) {
    std::string immutableFailure;
    result = readOnce(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, immutableUri(path_), immutableFailure);
    if (result != Attach::ReadOnly || immutableFailure.empty()) failure = immutableFailure;
  }
  return result;
}

SettingsStore::Attach SettingsStore::readOnce(int flags, const std::string& name, std::string& failure,
                                              bool exclusive) {
  resetContents();
  failure.clear();
  if (int rc = connect(flags, name, failure); rc != SQLITE_OK) {
    // Nothing can be read at all: the file counts as missing.
    return isDamage(rc) ? Attach::Foreign : Attach::ReadOnly;
  }
  if (exclusive && sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    failure = describe(db_, sqlite3_errcode(db_));
    detach();
    return Attach::ReadOnly;
  }
  std::string reason;
  bool fresh = false;
  sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);  // one snapshot for the checks and the rows
  Attach checked = validate(reason, fresh);
  if (checked == Attach::Ready && !fresh) checked = load(reason);
  sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  detach();
  if (checked == Attach::Ready) return Attach::ReadOnly;
  failure = reason;
  if (checked == Attach::Foreign) return Attach::Foreign;
  resetContents();
  return Attach::ReadOnly;
}

SettingsStore::Attach SettingsStore::classify(int rc) const {
  if (isDamage(rc)) return Attach::Foreign;
  return isWriteFault(rc) ? Attach::ReadOnly : Attach::Unusable;
}

SettingsStore::Attach SettingsStore::validate(std::string& reason, bool& fresh) {
  auto fail = [&](int rc) {
    reason = describe(db_, rc);
    return classify(rc);
  };
  auto pragmaInt = [&](const char* sql, int& out) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &s, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
      out = sqlite3_column_int(s, 0);
      rc = SQLITE_OK;
    }
    sqlite3_finalize(s);
    return rc;
  };

  int applicationId = 0;
  int version = 0;
  if (int rc = pragmaInt("PRAGMA application_id", applicationId); rc != SQLITE_OK) return fail(rc);
  if (int rc = pragmaInt("PRAGMA user_version", version); rc != SQLITE_OK) return fail(rc);
  if (applicationId != 0 && applicationId != kApplicationId) {
    reason = "belongs to another application";
    return Attach::Foreign;
  }

  bool hasTable = false;
  int otherObjects = 0;
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT type, name FROM sqlite_schema", -1, &s, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
    std::string type = columnText(s, 0);
    std::string name = columnText(s, 1);
    if (type == "table" && name == "settings") {
      hasTable = true;
    } else if (name.rfind("sqlite_", 0) != 0) {
      ++otherObjects;
    }
    rc = SQLITE_OK;
  }
  sqlite3_finalize(s);
  if (rc != SQLITE_DONE) return fail(rc);

  if (otherObjects > 0) {
    reason = "holds tables that are not settings";
    return Attach::Foreign;
  }
  if (!hasTable) {
    fresh = true;
    return Attach::Ready;
  }
  if (applicationId != kApplicationId) {
    reason = "has a settings table of another application";
    return Attach::Foreign;
  }
  // Columns, in order, with the key as the primary key.
  std::string shape;
  rc = sqlite3_prepare_v2(db_, "SELECT name, pk FROM pragma_table_info('settings')", -1, &s, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
    shape += columnText(s, 0) + ":" + std::to_string(sqlite3_column_int(s, 1)) + " ";
    rc = SQLITE_OK;
  }
  sqlite3_finalize(s);
  if (rc != SQLITE_DONE) return fail(rc);
  if (shape != "key:1 type:0 value:0 ") {
    reason = "has a settings table of another shape";
    return Attach::Foreign;
  }

  if (version != kSchemaVersion) {
    reason = "has settings format version " + std::to_string(version);
    return Attach::Foreign;
  }

  std::string check;
  rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &s, nullptr);
  if (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) check = columnText(s, 0);
  sqlite3_finalize(s);
  if (rc != SQLITE_ROW) return fail(rc);
  if (check != "ok") {
    reason = "fails the integrity check (" + oneLine(check) + ")";
    return Attach::Foreign;
  }
  return Attach::Ready;
}

SettingsStore::Attach SettingsStore::createSchema(std::string& reason) {
  int rc = sqlite3_exec(db_, kCreateSchema, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return Attach::Ready;
  reason = describe(db_, rc);
  return classify(rc);
}

bool SettingsStore::prepareStatements(std::string& reason) {
  struct Prepared {
    sqlite3_stmt** statement;
    const char* sql;
  };
  const Prepared all[] = {
      {&upsert_, "INSERT OR REPLACE INTO settings(key, type, value) VALUES(?1, ?2, ?3)"},
      {&erase_, "DELETE FROM settings WHERE key = ?1"},
      {&clear_, "DELETE FROM settings"},
  };
  for (auto [statement, sql] : all) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
      reason = describe(db_, SQLITE_ERROR);
      return false;
    }
  }
  return true;
}

SettingsStore::Attach SettingsStore::load(std::string& reason) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM settings", -1, &s, nullptr);
  int badRows = 0;
  while (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
    rc = SQLITE_OK;
    std::string key = columnText(s, 0);
    int kind = sqlite3_column_int(s, 1);
    int stored = sqlite3_column_type(s, 2);
    Value value;
    if (kind == kIntRow && stored == SQLITE_INTEGER) {
      sqlite3_int64 wide = sqlite3_column_int64(s, 2);
      if (wide >= std::numeric_limits<std::int32_t>::min() && wide <= std::numeric_limits<std::int32_t>::max()) {
        value = static_cast<std::int32_t>(wide);
      }
    } else if (kind == kFloatRow && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)) {
      value = static_cast<float>(sqlite3_column_double(s, 2));
    } else if (kind == kFloatRow && stored == SQLITE_NULL) {
      value = std::numeric_limits<float>::quiet_NaN();
    } else if (kind == kStringRow && stored == SQLITE_TEXT) {
      value = columnText(s, 2);
    }

    auto it = entries_.try_emplace(std::move(key)).first;
    if (!std::holds_alternative<std::monostate>(value)) {
      if (std::holds_alternative<std::monostate>(it->second.value)) ++liveCount_;
      it->second.value = std::move(value);
      continue;
    }
    // Unreadable: skipped, and its row is dropped by the next flush.
    if (++badRows <= kNamedBadRows) {
      Log::warning(kTag, "settings file " + path_ + ": unreadable value for key \"" + it->first + "\" (type " +
                             std::to_string(kind) + "), skipped");
    }
    if (db_ && !it->second.dirty) {
      it->second.dirty = true;
      dirty_.push_back(&*it);
    }
  }
  sqlite3_finalize(s);
  if (badRows > kNamedBadRows) {
    Log::warning(kTag, "settings file " + path_ + ": " + std::to_string(badRows - kNamedBadRows) +
                           " more unreadable values skipped");
  }
  if (rc != SQLITE_DONE) {
    reason = describe(db_, rc);
    return classify(rc);
  }
  return Attach::Ready;
}

std::vector<std::string> SettingsStore::filesNamed(const std::string& fileName) {
  // setAside's names: ".corrupt-" + utcStamp(), then "-2", "-3", ... while taken, each with the
  // journal it had.
  const std::string aside = fileName + ".corrupt-????????T??????Z";
  return {fileName, fileName + "-wal", fileName + "-shm", fileName + "-journal", aside, aside + "-*"};
}

bool SettingsStore::setAside(std::string& reason) {
  detach();
  if (filesInUse().contains(identity(path_)) || openInAnotherProcess(path_)) {
    reason += " but another open store is using it, so it is not moved aside";
    return false;
  }
  std::string target = path_ + ".corrupt-" + utcStamp();
  std::error_code ec;
  for (int n = 2; fs::exists(target, ec); ++n) target = path_ + ".corrupt-" + utcStamp() + "-" + std::to_string(n);
  fs::rename(path_, target, ec);
  if (ec) {
    reason += " and cannot be moved aside (" + ec.message() + ")";
    return false;
  }
  // A journal left beside the file belongs to it: SQLite would replay it into the new store.
  for (const char* suffix : {"-wal", "-journal"}) {
    std::string side = path_ + suffix;
    std::error_code moved;
    fs::rename(side, target + suffix, moved);
    if (!moved || moved == std::errc::no_such_file_or_directory) continue;
    std::error_code removed;
    fs::remove(side, removed);
    if (removed) {
      reason += " and its journal " + side + " cannot be moved aside (" + moved.message() + ")";
      return false;
    }
  }
  fs::remove(path_ + "-shm", ec);
  Log::warning(kTag, "settings file " + path_ + " " + reason + "; moved aside to " + target +
                         ", starting with empty settings");
  return true;
}

}  // namespace qv
