#pragma once
// Persistent key-value settings: 32-bit ints, 32-bit floats and UTF-8 strings (booleans as 0/1).
//
// Life of a value:
//   set*()   the new value is visible to get*() at once; it lives in memory only.
//   flush()  every key changed or deleted since the last flush is written in one SQLite
//            transaction. Only those keys are written, so a flush costs about the same in a store
//            of ten keys as in one of ten thousand. After flush() returns true the values survive a crash
//            or power loss; values set after the last flush are lost if the process dies.
//   close()  flushes, then releases the file. The destructor closes.
// The caller flushes periodically (every few seconds) and on pause and quit.
//
// A key holds one type. Reading it as another type returns the caller's default, and setting it
// with another type replaces the value and its type (as player-prefs in common engines do).
//
// On disk: one SQLite file in WAL mode with synchronous=FULL, one row per key. A commit is atomic,
// so a write cut short by a crash or a kill leaves the last completed flush intact.
//
// Bad data never stops the game; each fault writes one "[Store] ..." log line:
//  - a file that is not a settings store (not SQLite, another application's database, a newer
//    format, a failed integrity check) is renamed to "<name>.corrupt-<UTC date-time>", with its
//    journal if it has one, and the store starts empty; a file that another open store (of this
//    or another process) is using is never renamed;
//  - a row that cannot be read (unknown type, int out of range) is skipped, and the next flush
//    removes it;
//  - a file that cannot be written (a full disk, a read-only file, folder or medium, another
//    process holding the write lock through the whole open) is read as it is, with what its
//    write-ahead log holds (also when the log's "-shm" index is missing there and cannot be
//    made); changes stay in memory, every flush tries to write them, and the first that can
//    writes them all. Such a file is never moved aside. Only a file that cannot be read at all
//    counts as missing. open() returns false;
//  - when no file can be used at all (the path is a folder, the rename fails) the store keeps
//    working in memory for the session and open() returns false;
//  - a failed flush keeps the changes pending and the next flush retries them.
//
// Two processes may open one new file at the same moment: the check of the file and the creation
// of its table happen in one write transaction, and open() waits for the other's.
//
// Floats are kept bit for bit, except that a NaN comes back from the file as the quiet NaN.
//
// Threads: a store belongs to the main thread. No call is safe concurrently with another call on
// the same store; different stores on different files are independent. Two stores open on one
// file do not see each other's changes; whichever flushes a key last wins.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace qv {

class SettingsStore {
 public:
  SettingsStore() = default;
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Opens (or creates, with its folders) the store file and loads every key; closes the file that
  // was open before. Values set before open() are replaced by the file's. Returns false when the
  // store had to fall back to memory only (logged); the store is usable either way.
  bool open(const std::string& filePath);
  // Flushes and releases the file; the store is then empty and in memory only.
  void close();
  // The names of the files a store of the file `fileName` writes in its folder: the file, its
  // SQLite companions ("-wal", "-shm", "-journal") and its set-aside copies with theirs, as
  // patterns of DataFolderNames ("settings.db.corrupt-????????T??????Z*").
  static std::vector<std::string> filesNamed(const std::string& fileName);

  // True while a file backs the store and takes writes (open() succeeded, or a later flush could
  // write a file that open() could only read, and close() was not called).
  bool isPersistent() const { return db_ != nullptr; }
  // The path given to the last open(); empty before.
  const std::string& path() const { return path_; }

  void setInt(const std::string& key, std::int32_t value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);

  // The stored value, or `fallback` when the key is missing or holds another type.
  std::int32_t getInt(const std::string& key, std::int32_t fallback = 0) const;
  float getFloat(const std::string& key, float fallback = 0.f) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;

  bool hasKey(const std::string& key) const;
  void deleteKey(const std::string& key);
  void deleteAll();
  // Number of keys currently held.
  std::size_t size() const { return liveCount_; }
  // The names of the keys currently held, in name order.
  std::vector<std::string> keys() const;

  // Writes pending changes in one transaction. Returns true when everything set so far is on
  // disk; false when the store runs in memory or the write failed (logged, retried next time).
  // A store whose file could not be written at open tries to open it for writing first.
  bool flush();
  // True when there are changes that flush() would write.
  bool hasPendingChanges() const { return clearAll_ || !dirty_.empty(); }

 private:
  // std::monostate marks a key deleted in memory whose row the next flush removes.
  using Value = std::variant<std::monostate, std::int32_t, float, std::string>;
  struct Entry {
    Value value;
    bool dirty = false;
  };
  using Map = std::unordered_map<std::string, Entry>;

  // Ready: loaded and writable. Foreign: the file is not a usable settings store and may be set
  // aside. Unusable: the file cannot be used at all. ReadOnly: the file cannot be written now;
  // what could be read is loaded (nothing when it could not be read at all).
  enum class Attach { Ready, Foreign, Unusable, ReadOnly };

  template <typename T>
  void put(const std::string& key, T&& value);
  const Value* find(const std::string& key) const;

  Attach attach(std::string& reason);
  Attach attachWritable(std::string& reason, int tries);
  Attach attachReadOnly(std::string& failure);
  // `exclusive`: the connection holds the file alone (locking_mode=EXCLUSIVE) before it reads.
  Attach readOnce(int flags, const std::string& name, std::string& failure, bool exclusive = false);
  int connect(int flags, const std::string& name, std::string& reason);
  int execRetrying(const char* sql, int tries);
  Attach classify(int rc) const;
  Attach validate(std::string& reason, bool& fresh);
  Attach createSchema(std::string& reason);
  Attach load(std::string& reason);
  bool prepareStatements(std::string& reason);
  bool setAside(std::string& reason);
  void detach();
  void useMemory(const std::string& reason);
  void resetContents();
  bool writePending(std::string& failure);
  bool bindEntry(const std::string& key, const Value& value);

  Map entries_;
  // Entries changed since the last flush. Map nodes keep their address across rehashing, so the
  // pointers stay valid until the entry is erased, which only flush, deleteAll and open do.
  std::vector<Map::value_type*> dirty_;
  std::size_t liveCount_ = 0;
  bool clearAll_ = false;  // deleteAll() since the last flush: the next flush empties the table
  bool flushFailing_ = false;
  // The file was read but cannot be written yet: changes are kept and each flush tries again.
  bool writeBlocked_ = false;
  bool tracking() const { return db_ != nullptr || writeBlocked_; }

  std::string path_;
  std::string identity_;  // the canonical path while this store holds the file
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
};

}  // namespace qv
