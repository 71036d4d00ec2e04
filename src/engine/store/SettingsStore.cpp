#include "engine/store/SettingsStore.h"

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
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
// Row kinds in the "type" column.
constexpr int kIntRow = 0;
constexpr int kFloatRow = 1;
constexpr int kStringRow = 2;
// Bad rows named one per line up to this many, the rest summed up in one line.
constexpr int kNamedBadRows = 3;
// A dirty list grown by a bulk write gives its memory back after the flush.
constexpr std::size_t kDirtyCapacityKept = 1024;

// Fixed text, no parameters: PRAGMA values cannot be bound.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA application_id=1364611924;"
    "PRAGMA user_version=1;"
    "COMMIT;";
static_assert(kApplicationId == 1364611924 && kSchemaVersion == 1, "kCreateSchema spells both out");

bool isDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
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
  if (db_ && !entry.dirty) {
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

void SettingsStore::deleteKey(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end() || std::holds_alternative<std::monostate>(it->second.value)) return;
  --liveCount_;
  if (!db_) {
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
  clearAll_ = db_ != nullptr;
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
  if (!db_) return false;
  if (!hasPendingChanges()) return true;
  std::string failure;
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
  std::string reason;
  Attach result = attach(reason);
  if (result == Attach::Foreign) {
    if (!setAside(reason)) {
      useMemory("it " + reason);
      return false;
    }
    result = attach(reason);
  }
  if (result == Attach::ReadOnly) {
    Log::warning(kTag, "settings file " + path_ + " is read-only; changes this session stay in memory");
    return false;
  }
  if (result != Attach::Ready) {
    useMemory(reason);
    return false;
  }
  return true;
}

void SettingsStore::close() {
  if (db_) {
    flush();
    detach();
  }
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
  resetContents();
  Log::error(kTag, "cannot use settings file " + path_ + ": " + reason + "; settings stay in memory this session");
}

SettingsStore::Attach SettingsStore::attach(std::string& reason) {
  resetContents();
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    reason = describe(db_, rc);
    detach();
    return Attach::Unusable;
  }
  // The file is outside data: its schema must not be able to run anything or weaken checks.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);

  bool fresh = false;
  Attach result = validate(reason, fresh);
  bool readOnly = sqlite3_db_readonly(db_, "main") == 1;
  if (result == Attach::Ready && readOnly && ::access(path_.c_str(), W_OK) == 0) {
    // Writable on disk but not for SQLite: the header asks for a newer file format.
    reason = "needs a newer SQLite to be written";
    result = Attach::Foreign;
  }
  if (result == Attach::Ready && !readOnly) {
    // Settings the file only once it is known to be ours: switching to WAL rewrites its header.
    // WAL with synchronous=FULL makes each commit atomic and durable once flush() returns.
    sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      reason = describe(db_, rc);
      result = isDamage(rc) ? Attach::Foreign : Attach::Unusable;
    }
  }
  if (result == Attach::Ready && fresh) result = readOnly ? Attach::Unusable : createSchema(reason);
  if (result == Attach::Ready && !readOnly && !prepareStatements(reason)) result = Attach::Unusable;
  if (result == Attach::Ready) result = load(reason);
  if (result == Attach::Ready && readOnly) {
    // Keep what was read; without a file every later change stays in memory.
    detach();
    for (auto& [key, entry] : entries_) entry.dirty = false;
    std::erase_if(entries_, [](const auto& node) { return std::holds_alternative<std::monostate>(node.second.value); });
    dirty_.clear();
    return Attach::ReadOnly;
  }
  if (result != Attach::Ready) {
    detach();
    resetContents();
  }
  return result;
}

SettingsStore::Attach SettingsStore::validate(std::string& reason, bool& fresh) {
  auto fail = [&](int rc) {
    reason = describe(db_, rc);
    return isDamage(rc) ? Attach::Foreign : Attach::Unusable;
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
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return isDamage(rc) ? Attach::Foreign : Attach::Unusable;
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
    return isDamage(rc) ? Attach::Foreign : Attach::Unusable;
  }
  return Attach::Ready;
}

bool SettingsStore::setAside(std::string& reason) {
  detach();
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
    if (!fs::exists(side, ec)) continue;
    fs::rename(side, target + suffix, ec);
    if (ec && !fs::remove(side, ec)) {
      reason += " and its journal " + side + " cannot be moved aside (" + ec.message() + ")";
      return false;
    }
  }
  fs::remove(path_ + "-shm", ec);
  Log::warning(kTag, "settings file " + path_ + " " + reason + "; moved aside to " + target +
                         ", starting with empty settings");
  return true;
}

}  // namespace qv
