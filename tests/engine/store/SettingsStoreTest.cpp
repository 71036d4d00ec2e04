#include "engine/store/SettingsStore.h"

#include "engine/core/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <linux/fs.h>
#include <limits>
#include <map>
#include <random>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qv::Log;
using qv::SettingsStore;
using qv::test::TempDir;

// ---- Helpers --------------------------------------------------------------------------------

std::string readBytes(const std::string& path) {
  // Binary mode keeps every byte as it is. A file that cannot be opened gives an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Files beside `path` that the store set aside.
std::vector<fs::path> setAsideFiles(const std::string& path) {
  std::vector<fs::path> found;
  fs::path p(path);
  std::string prefix = p.filename().string() + ".corrupt-";
  for (const auto& entry : fs::directory_iterator(p.parent_path())) {
    std::string name = entry.path().filename().string();
    // A journal moved along with its database carries the same prefix, so it is left out and one
    // incident counts as one file.
    if (name.rfind(prefix, 0) == 0 && name.find("-wal") == std::string::npos) found.push_back(entry.path());
  }
  return found;
}

int linesContaining(const std::string& text) {
  int n = 0;
  // Counts lines, not occurrences: a line that holds the text twice still adds one.
  for (const std::string& line : Log::history()) n += line.find(text) != std::string::npos;
  return n;
}

// Runs SQL on a file through a plain connection, as another program would.
void runSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  // The message is copied before SQLite's buffer is freed, and the connection is closed before the
  // check, so a failing statement leaves nothing open. The assertion returns from this helper
  // only; the calling test goes on.
  std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

int countRows(const std::string& path, const std::string& where) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_stmt* s = nullptr;
  // Stays -1 when the query cannot run, which keeps a missing table apart from a table without
  // matching rows.
  int n = -1;
  // The condition is pasted into the statement as it is, so "1" counts every row.
  if (sqlite3_prepare_v2(db, ("SELECT count(*) FROM settings WHERE " + where).c_str(), -1, &s, nullptr) == SQLITE_OK &&
      sqlite3_step(s) == SQLITE_ROW) {
    n = sqlite3_column_int(s, 0);
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return n;
}

std::string randomBytes(std::mt19937& rng, std::size_t size) {
  std::string bytes(size, '\0');
  // Takes one generator step per byte, so a fixed seed gives the same files on each run.
  for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
  return bytes;
}

// ---- Basics ---------------------------------------------------------------------------------

TEST(SettingsStore, HelloSettings) {
  TempDir dir("store-hello");
  std::string path = dir.file("save/settings.db");  // the folder does not exist yet
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    store.setInt("coins", 250);
    store.setFloat("volume", 0.75f);
    store.setString("princess", "Aurora");
    EXPECT_EQ(store.getInt("coins"), 250);  // visible before any flush
    EXPECT_TRUE(store.flush());
    store.setInt("music", 1);  // close() flushes this one
  }
  SettingsStore store;
  ASSERT_TRUE(store.open(path));
  EXPECT_EQ(store.getInt("coins"), 250);
  EXPECT_EQ(store.getFloat("volume"), 0.75f);
  EXPECT_EQ(store.getString("princess"), "Aurora");
  EXPECT_EQ(store.getInt("music"), 1);
  EXPECT_EQ(store.size(), 4u);
}

TEST(SettingsStore, MissingKeysGiveTheDefaults) {
  TempDir dir("store-defaults");
  SettingsStore store;
  ASSERT_TRUE(store.open(dir.file("settings.db")));
  EXPECT_FALSE(store.hasKey("level"));
  EXPECT_EQ(store.getInt("level"), 0);
  EXPECT_EQ(store.getInt("level", 7), 7);
  EXPECT_EQ(store.getFloat("level"), 0.f);
  EXPECT_EQ(store.getFloat("level", 2.5f), 2.5f);
  EXPECT_EQ(store.getString("level"), "");
  EXPECT_EQ(store.getString("level", "none"), "none");
  // Asking for a missing key, even with a default, does not create it.
  EXPECT_EQ(store.size(), 0u);
}

// Keys and values that break naive SQL building, text handling or float storage.
TEST(SettingsStore, UnusualKeysAndValuesSurviveReopenExactly) {
  // The empty key is a valid key like the others.
  const std::vector<std::string> keys = {
      "", "it's", "\"quoted\"", "'); DROP TABLE settings; --", "ключ", "衣装/ドレス", "🎀 bow", "a\tb\nc",
      "%s%n?1", std::string(5000, 'k')};
  const std::vector<std::int32_t> ints = {0, -1, 1, std::numeric_limits<std::int32_t>::min(),
                                          std::numeric_limits<std::int32_t>::max()};
  // 16777217 is one more than a float can hold exactly at that size, so the literal is already
  // rounded to 16777216 and must come back as that.
  const std::vector<float> floats = {0.f, -0.f, 0.1f, -3.5e-7f, std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity(), 16777217.f};
  const std::vector<std::string> strings = {"", "'", "''", "\"", "ünïcödé ✨", "x?1", std::string(70000, 'z')};

  TempDir dir("store-unusual");
  std::string path = dir.file("settings.db");
  auto check = [&](const SettingsStore& store) {
    // Each value is built from its own key, so two keys that got mixed up would show.
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store.getString(keys[i]), keys[i] + "!") << i;
    // The default 42 is not among the stored values, so a lost key cannot pass for a stored one.
    for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store.getInt("i" + std::to_string(i), 42), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) {
      float got = store.getFloat("f" + std::to_string(i), 42.f);
      // Compares bits because 0 and -0 are equal as floats, and the sign has to survive.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(floats[i])) << floats[i];
    }
    for (std::size_t i = 0; i < strings.size(); ++i) {
      EXPECT_EQ(store.getString("s" + std::to_string(i), "?"), strings[i]);
    }
    // A NaN differs from itself and needs its own check. A lost key would give the default 0 and
    // fail here.
    EXPECT_TRUE(std::isnan(store.getFloat("nan")));
  };
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    for (const std::string& key : keys) store.setString(key, key + "!");
    for (std::size_t i = 0; i < ints.size(); ++i) store.setInt("i" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) store.setFloat("f" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < strings.size(); ++i) store.setString("s" + std::to_string(i), strings[i]);
    store.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    // The same check runs before anything is closed and again after reopening, which separates
    // faults in memory from faults in the file.
    check(store);
  }
  SettingsStore store;
  ASSERT_TRUE(store.open(path));
  check(store);
  // 10 keys, 5 integers, 9 floats, 7 strings and the NaN make 32.
  EXPECT_EQ(store.size(), keys.size() + ints.size() + floats.size() + strings.size() + 1);
}

TEST(SettingsStore, AKeyHoldsOneType) {
  enum Kind { Int, Float, String };
  auto set = [](SettingsStore& store, Kind kind) {
    if (kind == Int) store.setInt("k", 5);
    if (kind == Float) store.setFloat("k", 5.f);
    if (kind == String) store.setString("k", "5");
  };
  // Only the getter of the kind last set sees the value; the others return their defaults.
  auto expectOnly = [](const SettingsStore& store, Kind kind) {
    EXPECT_TRUE(store.hasKey("k"));
    EXPECT_EQ(store.getInt("k", -9), kind == Int ? 5 : -9);
    EXPECT_EQ(store.getFloat("k", -9.f), kind == Float ? 5.f : -9.f);
    EXPECT_EQ(store.getString("k", "-9"), kind == String ? "5" : "-9");
    EXPECT_EQ(store.size(), 1u);
  };
  // All six ordered pairs of two different kinds.
  const std::vector<std::pair<Kind, Kind>> changes = {{Int, Float}, {Int, String}, {Float, Int},
                                                      {Float, String}, {String, Int}, {String, Float}};
  for (auto [first, second] : changes) {
    SCOPED_TRACE(testing::Message() << "from " << first << " to " << second);
    TempDir dir("store-types");
    std::string path = dir.file("settings.db");
    {
      SettingsStore store;
      ASSERT_TRUE(store.open(path));
      set(store, first);
      expectOnly(store, first);
      // The flush puts the first kind on disk, so the second has to replace an existing row and
      // not just a value in memory.
      ASSERT_TRUE(store.flush());
      set(store, second);
      expectOnly(store, second);
    }
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    expectOnly(store, second);
  }
}

TEST(SettingsStore, DeletionsPersist) {
  TempDir dir("store-delete");
  std::string path = dir.file("settings.db");
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    for (const char* key : {"a", "b", "c", "d"}) store.setInt(key, 1);
    ASSERT_TRUE(store.flush());
    store.deleteKey("a");
    store.deleteKey("never-set");
    store.setInt("e", 1);
    store.deleteKey("e");  // set and deleted between flushes
    store.deleteKey("b");
    store.setString("b", "back");  // deleted, then set again before the flush
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_FALSE(store.hasKey("e"));
    EXPECT_EQ(store.getString("b"), "back");
    // Of a, b, c and d only a is gone for good, b came back as a string and e never lasted, which
    // leaves three.
    EXPECT_EQ(store.size(), 3u);
  }
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_FALSE(store.hasKey("e"));
    EXPECT_EQ(store.getString("b"), "back");
    EXPECT_EQ(store.getInt("c"), 1);
    EXPECT_EQ(store.size(), 3u);
    // A value set after clearing, but before the same flush, must not be cleared with the rest.
    store.deleteAll();
    EXPECT_EQ(store.size(), 0u);
    EXPECT_FALSE(store.hasKey("c"));
    store.setInt("after", 2);
  }
  SettingsStore store;
  ASSERT_TRUE(store.open(path));
  EXPECT_EQ(store.size(), 1u);
  EXPECT_EQ(store.getInt("after"), 2);
  // Counts the rows in the file itself, where keys that were hidden but not removed would still
  // show.
  EXPECT_EQ(countRows(path, "1"), 1);
}

// A process that dies keeps what it flushed and loses what it set after that.
TEST(SettingsStore, UnflushedChangesDieWithTheProcess) {
  TempDir dir("store-unflushed");
  std::string path = dir.file("settings.db");
  // The child leaves only through _exit, with a different code for each failed step. A gtest
  // assertion there would merely return from the test body and let a second copy of the test
  // program carry on.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SettingsStore store;
    if (!store.open(path)) _exit(2);
    store.setInt("kept", 1);
    store.setInt("changed", 1);
    if (!store.flush()) _exit(3);
    store.setInt("changed", 2);
    store.setInt("lost", 1);
    store.deleteKey("kept");
    _exit(0);  // no flush, no destructor: as if the game were killed
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  SettingsStore store;
  ASSERT_TRUE(store.open(path));
  // The deletion of this key was never flushed, so the value on disk remains.
  EXPECT_EQ(store.getInt("kept"), 1);
  EXPECT_EQ(store.getInt("changed"), 1);
  EXPECT_FALSE(store.hasKey("lost"));
}

// Rows that another program changed stay as they are unless the store changed them too.
TEST(SettingsStore, FlushWritesOnlyTheChangedKeys) {
  TempDir dir("store-dirty");
  std::string path = dir.file("settings.db");
  SettingsStore store;
  ASSERT_TRUE(store.open(path));
  for (int i = 0; i < 100; ++i) store.setInt("k" + std::to_string(i), i);
  ASSERT_TRUE(store.flush());
  EXPECT_FALSE(store.hasPendingChanges());
  EXPECT_TRUE(store.flush());  // nothing to write
  // Changes two rows behind the store's back. The store then sets only k2 and k3, so k1 must keep
  // 999, while k2 ends as -2 because the store changed it too.
  runSql(path, "UPDATE settings SET value = 999 WHERE key IN ('k1', 'k2')");
  store.setInt("k2", -2);
  store.setInt("k3", -3);
  EXPECT_TRUE(store.hasPendingChanges());
  ASSERT_TRUE(store.flush());
  store.close();
  EXPECT_EQ(countRows(path, "key = 'k1' AND value = 999"), 1);
  EXPECT_EQ(countRows(path, "key = 'k2' AND value = -2"), 1);
  EXPECT_EQ(countRows(path, "key = 'k3' AND value = -3"), 1);
  EXPECT_EQ(countRows(path, "key = 'k4' AND value = 4"), 1);
}

// While another process holds the write lock, flushes fail without losing the changes, log one
// line for the whole run of failures, and the first flush after the lock is gone writes them all.
TEST(SettingsStore, AFailedFlushKeepsItsChangesForTheNextOne) {
  TempDir dir("store-busy");
  std::string path = dir.file("settings.db");
  SettingsStore store;
  ASSERT_TRUE(store.open(path));
  store.setInt("a", 1);
  ASSERT_TRUE(store.flush());

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // Takes the write lock at once and not at the first write, so every flush from here on finds the
  // file locked.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  Log::clearHistory();
  store.setInt("a", 2);
  store.setString("b", "x");
  EXPECT_FALSE(store.flush());
  // Replaces a change that already failed to be written once. The retry has to delete the key and
  // not bring back the pending 2.
  store.deleteKey("a");
  EXPECT_FALSE(store.flush());
  EXPECT_TRUE(store.hasPendingChanges());
  // Two flushes have failed by now, with one line between them.
  EXPECT_EQ(linesContaining("[Store] flush to " + path + " failed"), 1);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_TRUE(store.flush());
  EXPECT_FALSE(store.hasPendingChanges());
  store.close();
  // The same object is opened again after close, so this reads back from the file.
  ASSERT_TRUE(store.open(path));
  EXPECT_FALSE(store.hasKey("a"));
  EXPECT_EQ(store.getString("b"), "x");
}

// Random operations against a plain map, with flushes and reopens in between.
TEST(SettingsStore, RandomOperationsMatchAPlainMap) {
  using Model = std::map<std::string, std::variant<std::int32_t, float, std::string>>;
  TempDir dir("store-model");
  std::string path = dir.file("settings.db");
  std::mt19937 rng(20240611);
  SettingsStore store;
  ASSERT_TRUE(store.open(path));
  Model model;
  auto expectSame = [&](const std::string& key) {
    auto it = model.find(key);
    EXPECT_EQ(store.hasKey(key), it != model.end()) << key;
    const auto* i = it != model.end() ? std::get_if<std::int32_t>(&it->second) : nullptr;
    const auto* f = it != model.end() ? std::get_if<float>(&it->second) : nullptr;
    const auto* s = it != model.end() ? std::get_if<std::string>(&it->second) : nullptr;
    EXPECT_EQ(store.getInt(key, -1), i ? *i : -1) << key;
    EXPECT_EQ(store.getFloat(key, -1.f), f ? *f : -1.f) << key;
    EXPECT_EQ(store.getString(key, "-"), s ? *s : "-") << key;
  };
  for (int step = 0; step < 3000; ++step) {
    std::string key = "key" + std::to_string(rng() % 24);
    int op = static_cast<int>(rng() % 100);
    if (op < 25) {
      auto v = static_cast<std::int32_t>(rng());
      store.setInt(key, v);
      model[key] = v;
    } else if (op < 45) {
      float v = static_cast<float>(rng() % 1000) / 8.f;
      store.setFloat(key, v);
      model[key] = v;
    } else if (op < 65) {
      std::string v(rng() % 40, static_cast<char>('a' + rng() % 26));
      store.setString(key, v);
      model[key] = v;
    } else if (op < 85) {
      store.deleteKey(key);
      model.erase(key);
    } else if (op < 86) {
      store.deleteAll();
      model.clear();
    } else if (op < 96) {
      ASSERT_TRUE(store.flush());
    } else {
      store.close();
      ASSERT_TRUE(store.open(path));
    }
    expectSame(key);
    ASSERT_EQ(store.size(), model.size()) << "step " << step;
    std::vector<std::string> names;
    for (const auto& entry : model) names.push_back(entry.first);
    ASSERT_EQ(store.keys(), names) << "step " << step;
  }
  store.close();
  ASSERT_TRUE(store.open(path));
  ASSERT_EQ(store.size(), model.size());
  for (int k = 0; k < 24; ++k) expectSame("key" + std::to_string(k));
}

// ---- Bad files ------------------------------------------------------------------------------

TEST(SettingsStore, ForeignOrDamagedFilesAreSetAside) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
  };
  // Makes a valid file of 300 keys with 100 bytes each, written when the local store is destroyed.
  // Several cases start from it and then spoil one thing.
  auto store = [](const std::string& path) {
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    for (int i = 0; i < 300; ++i) s.setString("key" + std::to_string(i), std::string(100, 'v'));
  };
  std::mt19937 rng(7);
  const std::vector<Case> cases = {
      {"random bytes", [&](const std::string& p) { writeBytes(p, randomBytes(rng, 5000)); }},
      {"a text file", [](const std::string& p) { writeBytes(p, "music=1\nvolume=0.5\n"); }},
      {"SQLite header then junk",
       [&](const std::string& p) { writeBytes(p, std::string("SQLite format 3", 16) + randomBytes(rng, 8000)); }},
      {"another program's database",
       [](const std::string& p) { runSql(p, "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT)"); }},
      {"a settings table of another shape",
       [](const std::string& p) {
         runSql(p, "CREATE TABLE settings(name TEXT, val TEXT); PRAGMA application_id=1364611924");
       }},
      {"our table under another application id",
       [](const std::string& p) {
         runSql(p, "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
                   "PRAGMA application_id=7");
       }},
      {"a store with an extra trigger",
       [&](const std::string& p) {
         // Every table and column is as expected here. Left in place, the trigger would empty the
         // table after each insert.
         store(p);
         runSql(p, "CREATE TRIGGER t AFTER INSERT ON settings BEGIN DELETE FROM settings; END");
       }},
      {"a store from a newer format", [&](const std::string& p) { store(p); runSql(p, "PRAGMA user_version=2"); }},
      {"a store whose header asks for a newer SQLite",
       [&](const std::string& p) {
         store(p);
         std::string bytes = readBytes(p);
         bytes[18] = 3;  // read version: above 2, SQLite opens the file read-only
         writeBytes(p, bytes);
       }},
      {"a truncated store",
       [&](const std::string& p) {
         store(p);
         // The header at the start is intact, but half of the pages it speaks of are missing.
         fs::resize_file(p, fs::file_size(p) / 2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir("store-foreign");
    std::string path = dir.file("settings.db");
    c.make(path);
    // Read before the store touches the file, so the copy set aside can be compared byte for byte.
    std::string original = readBytes(path);
    Log::clearHistory();
    {
      SettingsStore s;
      EXPECT_TRUE(s.open(path));
      EXPECT_TRUE(s.isPersistent());
      EXPECT_EQ(s.size(), 0u);
      // The replacement at the same path must be able to save, not just open.
      s.setInt("fresh", 1);
    }
    EXPECT_EQ(linesContaining("[Store] settings file " + path), 1);
    EXPECT_EQ(linesContaining("moved aside to " + path + ".corrupt-"), 1);
    std::vector<fs::path> aside = setAsideFiles(path);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside[0].string()), original);

    Log::clearHistory();
    SettingsStore s;
    EXPECT_TRUE(s.open(path));
    EXPECT_EQ(s.getInt("fresh"), 1);
    EXPECT_EQ(s.size(), 1u);
    // The second open finds an ordinary store and must stay silent, so the repair happens once and
    // not on each start.
    EXPECT_FALSE(Log::contains("[Store]"));
  }
}

// Another program's database whose last writes still sit in its journal is set aside whole.
TEST(SettingsStore, AForeignDatabaseIsSetAsideWithItsJournal) {
  TempDir dir("store-journal");
  std::string path = dir.file("settings.db");
  pid_t child = fork();
  ASSERT_GE(child, 0);
  // Done in a child because SQLite folds the journal into the database and removes it when the
  // last connection closes normally.
  if (child == 0) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    int rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE users(name TEXT); INSERT INTO users VALUES('x')",
                          nullptr, nullptr, nullptr);
    _exit(rc == SQLITE_OK ? 0 : 1);  // dies without closing: the rows stay in the -wal file
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Makes sure the setup worked: without a journal left behind the test would prove nothing.
  ASSERT_TRUE(fs::exists(path + "-wal"));
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.size(), 0u);
    store.setInt("fresh", 1);
  }
  std::vector<fs::path> aside = setAsideFiles(path);
  ASSERT_EQ(aside.size(), 1u);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(aside[0].c_str(), &db), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT name FROM users", -1, &s, nullptr), SQLITE_OK);
  // The row was still in the journal, so it is found only if the journal was moved too and kept
  // the name that matches the database.
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "x");
  sqlite3_finalize(s);
  sqlite3_close(db);

  SettingsStore store;
  ASSERT_TRUE(store.open(path));
  EXPECT_EQ(store.getInt("fresh"), 1);
  EXPECT_EQ(store.size(), 1u);
}

TEST(SettingsStore, AnEmptyFileIsANewStore) {
  TempDir dir("store-empty");
  std::string path = dir.file("settings.db");
  // SQLite accepts a file of zero length as an empty database, so there is nothing here worth
  // setting aside.
  writeBytes(path, "");
  Log::clearHistory();
  SettingsStore store;
  ASSERT_TRUE(store.open(path));
  store.setInt("a", 1);
  EXPECT_TRUE(store.flush());
  EXPECT_TRUE(setAsideFiles(path).empty());
  EXPECT_FALSE(Log::contains("[Store]"));
}

TEST(SettingsStore, UnusablePlacesFallBackToMemory) {
  TempDir dir("store-memory");
  writeBytes(dir.file("plain-file"), "x");
  fs::create_directories(dir.file("a-folder"));
  const std::vector<std::pair<const char*, std::string>> places = {
      {"path is a folder", dir.file("a-folder")},
      {"parent is a file", dir.file("plain-file/settings.db")},
      {"no path", ""},
  };
  for (const auto& [name, path] : places) {
    SCOPED_TRACE(name);
    Log::clearHistory();
    SettingsStore store;
    // The false result does not make the store useless. Below, values are set, read and deleted in
    // memory, and only flushing fails.
    EXPECT_FALSE(store.open(path));
    EXPECT_FALSE(store.isPersistent());
    EXPECT_EQ(linesContaining("[Store] cannot use settings file " + path), 1);
    store.setInt("a", 3);
    store.setString("b", "x");
    store.deleteKey("b");
    EXPECT_EQ(store.getInt("a"), 3);
    EXPECT_FALSE(store.hasKey("b"));
    EXPECT_EQ(store.size(), 1u);
    EXPECT_FALSE(store.flush());
  }
  // The file that stood in the way as a parent must not have been touched.
  EXPECT_EQ(readBytes(dir.file("plain-file")), "x");
}

// Sets or clears the append-only flag of a folder: entries can be added but not renamed.
bool setAppendOnly(const fs::path& folder, bool on) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  int flags = 0;
  // The current flags are read first so that only the append-only bit changes. Any failure, such
  // as missing rights or a file system without these flags, comes back as false.
  bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? (flags | FS_APPEND_FL) : (flags & ~FS_APPEND_FL);
  ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return ok;
}

TEST(SettingsStore, ADamagedFileThatCannotBeMovedLeavesTheStoreInMemory) {
  TempDir dir("store-stuck");
  fs::path folder = dir.path() / "locked";
  fs::create_directories(folder);
  std::string path = (folder / "settings.db").string();
  writeBytes(path, "not a database, and it cannot be renamed");
  if (!setAppendOnly(folder, true)) GTEST_SKIP() << "append-only folders not supported here";
  Log::clearHistory();
  SettingsStore store;
  bool opened = store.open(path);
  store.close();
  // The flag comes off before the results are checked, because files in an append-only folder
  // cannot be deleted and the temporary folder could not be cleaned up.
  setAppendOnly(folder, false);

  EXPECT_FALSE(opened);
  EXPECT_EQ(linesContaining("[Store] cannot use settings file " + path + ": it is damaged"), 1);
  EXPECT_TRUE(Log::contains("cannot be moved aside"));
  EXPECT_EQ(readBytes(path), "not a database, and it cannot be renamed");
  EXPECT_TRUE(setAsideFiles(path).empty());
}

TEST(SettingsStore, UnreadableRowsAreSkippedAndDropped) {
  TempDir dir("store-rows");
  std::string path = dir.file("settings.db");
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    store.setInt("good", 5);
  }
  // The second column is the kind: 0 for integer, 1 for float, 2 for string. The rows have a kind
  // that does not exist, a number of 2^32 that does not fit in 32 bits, and values whose type does
  // not match their kind.
  runSql(path, "INSERT INTO settings VALUES('unknown kind', 9, 1), ('too big', 0, 4294967296),"
               "('text as int', 0, 'five'), ('int as text', 2, 5), ('blob', 2, x'00ff'), ('float text', 1, 'x')");
  Log::clearHistory();
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("good"), 5);
    EXPECT_EQ(store.size(), 1u);
    for (const char* key : {"unknown kind", "too big", "text as int", "int as text", "blob", "float text"}) {
      EXPECT_FALSE(store.hasKey(key)) << key;
    }
    // Rows come in key order: the first three are named, the rest counted.
    for (const char* key : {"blob", "float text", "int as text"}) {
      std::string line = "[Store] settings file " + path + ": unreadable value for key \"" + key + "\"";
      EXPECT_EQ(linesContaining(line), 1);
    }
    EXPECT_EQ(linesContaining("unreadable value for key"), 3);
    // In key order the other three are "text as int", "too big" and "unknown kind".
    EXPECT_EQ(linesContaining("[Store] settings file " + path + ": 3 more unreadable values skipped"), 1);
    store.setInt("too big", 1);  // a key that held a bad row can be set again
  }
  // Of the seven rows in the file only the good one and the key set anew are left, so the bad ones
  // were deleted and not just ignored.
  EXPECT_EQ(countRows(path, "1"), 2);
  EXPECT_EQ(countRows(path, "key = 'too big' AND value = 1"), 1);
}

// ---- Files that cannot be written -----------------------------------------------------------

// A small tmpfs mounted on a folder for one test; needs the right to mount (root in CI).
class SmallDisk {
 public:
  SmallDisk(const fs::path& folder, const char* size) : folder_(folder) {
    fs::create_directories(folder);
    // Failure is only remembered, so a test can ask mounted() and skip itself.
    mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) == 0;
  }
  ~SmallDisk() {
    // A lazy unmount succeeds even while a file on the disk is still open.
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  bool setReadOnly(bool on) {
    // Linux refuses to make a mount read-only while a file on it is open for writing, so stores on
    // it have to be closed first.
    unsigned long flags = MS_REMOUNT | (on ? MS_RDONLY : 0);
    return ::mount(nullptr, folder_.c_str(), nullptr, flags, nullptr) == 0;
  }
  // Writes into `file` until the disk is full.
  void fill(const std::string& file) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string block(4096, 'x');
    // A short write is followed by another try, and the loop ends only when nothing more fits. If
    // the file could not be opened, it does not run at all.
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
    }
    if (fd >= 0) ::close(fd);
  }

 private:
  fs::path folder_;
  bool mounted_ = false;
};

// A file that cannot be written is still read: the saved keys show, this run's changes stay in
// memory, and the first flush after writing works again saves them beside the old ones.
TEST(SettingsStore, AFileThatCannotBeWrittenIsReadAndWrittenLater) {
  struct Case {
    const char* name;
    // The first puts the obstacle in place and the second takes it away; both return whether that
    // worked.
    std::function<bool(SmallDisk&, const std::string& folder)> block, unblock;
  };
  const std::vector<Case> cases = {
      {"full disk",
       [](SmallDisk& disk, const std::string& folder) {
         disk.fill(folder + "/filler");
         return true;
       },
       [](SmallDisk&, const std::string& folder) { return fs::remove(folder + "/filler"); }},
      {"read-only medium", [](SmallDisk& disk, const std::string&) { return disk.setReadOnly(true); },
       [](SmallDisk& disk, const std::string&) { return disk.setReadOnly(false); }},
  };
  TempDir dir("store-blocked");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string folder = (dir.path() / c.name).string();
    // Small, so that filling it is quick. It is declared before the stores in this loop, which are
    // therefore destroyed before the disk is unmounted.
    SmallDisk disk(folder, "256k");
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (needs root); not tested";
    std::string path = folder + "/settings.db";
    {
      SettingsStore store;
      ASSERT_TRUE(store.open(path));
      store.setInt("coins", 120);
      store.setString("seen", "privacy");
      store.setInt("gone", 1);
    }
    // The first store has left its scope by now, so its data is on disk and its file is closed.
    ASSERT_TRUE(c.block(disk, folder));

    Log::clearHistory();
    SettingsStore store;
    // False here means that the file cannot be written. The saved values were still read, as the
    // next lines show.
    EXPECT_FALSE(store.open(path));
    EXPECT_EQ(linesContaining("[Store] settings file " + path + " cannot be written"), 1);
    EXPECT_EQ(store.getInt("coins"), 120);
    EXPECT_EQ(store.getString("seen"), "privacy");
    store.setInt("coins", 150);
    store.setInt("level", 2);
    store.deleteKey("gone");
    EXPECT_FALSE(store.flush());
    // A second failure, which must not add another log line.
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.getInt("coins"), 150);

    ASSERT_TRUE(c.unblock(disk, folder));
    // The same store object recovers by itself, without being opened again.
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(store.isPersistent());
    EXPECT_EQ(linesContaining("[Store]"), 2) << "one line when blocked, one when it works again";
    store.close();

    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("coins"), 150);
    EXPECT_EQ(store.getInt("level"), 2);
    EXPECT_EQ(store.getString("seen"), "privacy");
    // A deletion made while the file was blocked has to reach it as well.
    EXPECT_FALSE(store.hasKey("gone"));
    EXPECT_TRUE(setAsideFiles(path).empty());
  }
}

// A new file in a folder that cannot be written counts as missing, and is made once it can be.
TEST(SettingsStore, ANewFileOnAReadOnlyMediumIsMadeOnceItCanBe) {
  TempDir dir("store-readonly-new");
  std::string folder = dir.file("medium");
  SmallDisk disk(folder, "256k");
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (needs root); not tested";
  ASSERT_TRUE(disk.setReadOnly(true));
  std::string path = folder + "/settings.db";
  SettingsStore store;
  // Nothing exists to be read, so the store starts empty, and the later flush has to create the
  // file as well as write to it.
  EXPECT_FALSE(store.open(path));
  store.setInt("coins", 5);
  EXPECT_FALSE(store.flush());
  ASSERT_TRUE(disk.setReadOnly(false));
  EXPECT_TRUE(store.flush());
  store.close();
  ASSERT_TRUE(store.open(path));
  EXPECT_EQ(store.getInt("coins"), 5);
}

// Every file of `folder` with its bytes.
std::map<std::string, std::string> folderContents(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename().string()] = readBytes(entry.path());
  return files;
}

// A store whose last flushes are still only in its write-ahead log, and whose log index
// ("-shm") is gone, on a folder or medium that cannot be written: the log's keys are read as
// they are, nothing is moved aside or changed on disk, and this run's changes stay in memory
// until the place can be written again.
TEST(SettingsStore, AReadOnlyFileWithItsLogButNoIndexIsReadWithTheLog) {
  struct Case {
    const char* name;
    std::function<bool(SmallDisk&, const fs::path& folder)> block, unblock;
  };
  const std::vector<Case> cases = {
      {"read-only medium", [](SmallDisk& disk, const fs::path&) { return disk.setReadOnly(true); },
       [](SmallDisk& disk, const fs::path&) { return disk.setReadOnly(false); }},
      {"read-only folder",
       [](SmallDisk&, const fs::path& folder) {
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         // The owner may still write where the permissions do not bite (root).
         const bool bites = ::access(folder.c_str(), W_OK) != 0;
         if (!bites) fs::permissions(folder, fs::perms::owner_all);
         return bites;
       },
       [](SmallDisk&, const fs::path& folder) {
         fs::permissions(folder, fs::perms::owner_all);
         return true;
       }},
  };
  TempDir dir("store-log-without-index");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = dir.path() / c.name;
    SmallDisk disk(folder, "256k");
    if (std::string(c.name) == "read-only medium" && !disk.mounted()) {
      std::cout << "cannot mount a tmpfs here (needs root); the read-only medium is not tested\n";
      continue;
    }
    const std::string source = (dir.path() / (std::string(c.name) + " source")).string();
    const std::string path = (folder / "settings.db").string();
    {
      SettingsStore first;
      ASSERT_TRUE(first.open(source + "/settings.db"));
      first.setString("seen", "privacy");
      first.setInt("gone", 1);
    }
    // A second run's flush is in the log only while its store is open: the files as they are
    // then are those of a store cut short.
    SettingsStore second;
    ASSERT_TRUE(second.open(source + "/settings.db"));
    second.setInt("coins", 120);
    second.setInt("level", 3);
    second.deleteKey("gone");
    ASSERT_TRUE(second.flush());
    ASSERT_GT(fs::file_size(source + "/settings.db-wal"), 0u);
    fs::copy_file(source + "/settings.db", path);
    fs::copy_file(source + "/settings.db-wal", path + "-wal");
    second.close();
    const auto before = folderContents(folder);
    if (!c.block(disk, folder)) {
      std::cout << "the folder's permissions do not bite here (root); the read-only folder is not tested\n";
      continue;
    }

    Log::clearHistory();
    SettingsStore store;
    EXPECT_FALSE(store.open(path));
    EXPECT_EQ(linesContaining("[Store] settings file " + path + " cannot be written"), 1);
    EXPECT_EQ(linesContaining("damaged"), 0);
    EXPECT_EQ(store.getString("seen"), "privacy");
    EXPECT_EQ(store.getInt("coins"), 120);
    EXPECT_EQ(store.getInt("level"), 3);
    EXPECT_FALSE(store.hasKey("gone"));
    store.setInt("coins", 150);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.getInt("coins"), 150);
    EXPECT_EQ(folderContents(folder), before) << "nothing on disk changes, nothing is moved aside";

    ASSERT_TRUE(c.unblock(disk, folder));
    EXPECT_TRUE(store.flush());
    store.close();
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("coins"), 150);
    EXPECT_EQ(store.getInt("level"), 3);
    EXPECT_EQ(store.getString("seen"), "privacy");
    EXPECT_TRUE(setAsideFiles(path).empty());
  }
}

// ---- Two processes ---------------------------------------------------------------------------

// Two processes open one new file at the same moment, many times over: both must keep their
// settings in the file, and neither may take the other's file for a foreign one.
TEST(SettingsStore, TwoProcessesOpeningANewFileBothKeepTheirSettings) {
  TempDir dir("store-two");
  // The outcome depends on timing, so one round would say little.
  constexpr int kRounds = 100;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    // The folder is new in each round too, so the two processes also compete to create it.
    std::string path = (dir.path() / ("r" + std::to_string(round)) / "settings.db").string();
    // The pipe is a starting gate: both children block on reading it until the parent closes its
    // write end, which releases them together.
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    pid_t children[2];
    for (int id = 0; id < 2; ++id) {
      children[id] = fork();
      ASSERT_GE(children[id], 0);
      if (children[id] == 0) {
        ::close(go[1]);
        char byte;
        // Nothing is ever written, so the normal result is 0 for end of file. That needs every
        // write end closed, which is why the child closes its own copy first.
        if (read(go[0], &byte, 1) < 0) _exit(5);  // returns when the parent closes the pipe
        SettingsStore store;
        if (!store.open(path)) _exit(2);
        store.setInt("process" + std::to_string(id), id + 1);
        if (!store.flush()) _exit(3);
        store.close();
        _exit(0);
      }
    }
    ::close(go[0]);
    ::close(go[1]);
    for (pid_t child : children) {
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("process0"), 1);
    EXPECT_EQ(store.getInt("process1"), 2);
    // A file set aside would mean that one process saw the other's half-made file and took it for
    // a foreign one.
    EXPECT_TRUE(setAsideFiles(path).empty());
    // Stops at the first bad round and leaves out repeats of the same failure.
    if (HasFailure()) break;
  }
}

// A file that looks foreign while another store has it open stays where it is, whether that
// store lives in this process or in another one.
TEST(SettingsStore, AFileInUseIsNeverMovedAside) {
  TempDir dir("store-in-use");
  for (bool otherProcess : {false, true}) {
    SCOPED_TRACE(otherProcess ? "other process" : "same process");
    std::string path = dir.file(otherProcess ? "other.db" : "same.db");
    // Through the first pipe the child reports that its store is open, and through the second the
    // parent tells it to finish.
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    pid_t child = -1;
    SettingsStore live;
    if (otherProcess) {
      child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        SettingsStore store;
        if (!store.open(path)) _exit(2);
        store.setInt("live", 1);
        if (!store.flush() || write(ready[1], "r", 1) != 1) _exit(3);
        char byte;
        // Keeps the child's store open while the parent tries to open the same file.
        if (read(done[0], &byte, 1) != 1) _exit(4);
        _exit(store.flush() ? 0 : 6);
      }
      char byte;
      ASSERT_EQ(read(ready[0], &byte, 1), 1);
    } else {
      ASSERT_TRUE(live.open(path));
      live.setInt("live", 1);
      ASSERT_TRUE(live.flush());
      SettingsStore brief;  // a second store on the same file comes and goes
      ASSERT_TRUE(brief.open(path));
      // Closing one store must not make the file look unused while the other still has it open.
      brief.close();
    }
    // Makes a file that is in use look like another program's, which would otherwise get it moved
    // aside.
    runSql(path, "PRAGMA application_id=7");

    Log::clearHistory();
    SettingsStore second;
    EXPECT_FALSE(second.open(path));
    EXPECT_TRUE(Log::contains("another open store is using it")) << testing::PrintToString(Log::history());
    EXPECT_TRUE(setAsideFiles(path).empty());
    EXPECT_TRUE(fs::exists(path));
    if (otherProcess) {
      // Lets the child go on to a last flush, whose result becomes its exit code.
      ASSERT_EQ(write(done[1], "d", 1), 1);
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    // Each pass makes its own pipes, so both ends are closed before the next.
    for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
  }
}

// ---- Crashes --------------------------------------------------------------------------------

// Each flush writes one counter value into every key; a store that survived a kill must hold
// exactly one such flush, at least as new as the last one the writer reported done.
TEST(SettingsStore, AKilledWriterLeavesTheLastCompletedFlush) {
  TempDir dir("store-kill");
  std::string path = dir.file("settings.db");
  constexpr int kIntKeys = 12;
  constexpr int kStringKeys = 16;
  // Long enough that one flush spans many pages.
  auto text = [](int counter, int slot) {
    // Lengths run from 1500 to 4665 characters plus the digits, about 49 KB per flush. The letter
    // changes with the counter, so text from two different flushes cannot be mistaken for one.
    return std::string(1500 + slot * 211, static_cast<char>('a' + counter % 26)) + std::to_string(counter);
  };

  std::mt19937 rng(99);
  int lastSeen = 0;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      SettingsStore store;
      if (!store.open(path)) _exit(2);
      // Goes on from what the last writer left, so the counter never restarts across rounds.
      int counter = store.getInt("i0");
      for (;;) {
        ++counter;
        for (int k = 0; k < kIntKeys; ++k) store.setInt("i" + std::to_string(k), counter);
        for (int k = 0; k < kStringKeys; ++k) store.setString("s" + std::to_string(k), text(counter, k));
        store.setFloat("f", static_cast<float>(counter));
        if (!store.flush()) _exit(3);
        // Reported only after the flush has returned, so each number in the pipe stands for data
        // that must survive.
        if (write(pipeFds[1], &counter, sizeof counter) != sizeof counter) _exit(4);
      }
    }
    ::close(pipeFds[1]);
    // Up to 25 milliseconds, so the kill may land while opening, while writing or between two
    // flushes.
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 25000));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself, status " << status;
    // The writer may die before reporting anything, and then the previous round's value is still
    // the lower bound.
    int acknowledged = lastSeen;
    int value = 0;
    // The pipe keeps what the dead writer sent, so reading to the end yields its last report. The
    // parent has closed its own write end, otherwise this would wait forever.
    ssize_t got;
    while ((got = read(pipeFds[0], &value, sizeof value)) == sizeof value) acknowledged = value;
    ::close(pipeFds[0]);

    Log::clearHistory();
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    // An interrupted flush is an ordinary thing to recover from and must not be treated as damage.
    EXPECT_FALSE(Log::contains("[Store]"));
    int counter = store.getInt("i0");
    // If 41 was the last report, the file may hold 41 or 42 and nothing else.
    EXPECT_GE(counter, acknowledged);
    EXPECT_LE(counter, acknowledged + 1);  // the flush in flight may have committed unreported
    // No flush has completed so far, so the file must be empty and not partly filled.
    if (counter == 0) {
      EXPECT_EQ(store.size(), 0u);
    } else {
      // 12 integers, 16 strings and the float make 29 keys, each checked against the same counter.
      EXPECT_EQ(store.size(), static_cast<std::size_t>(kIntKeys + kStringKeys + 1));
      for (int k = 0; k < kIntKeys; ++k) EXPECT_EQ(store.getInt("i" + std::to_string(k)), counter);
      for (int k = 0; k < kStringKeys; ++k) EXPECT_EQ(store.getString("s" + std::to_string(k)), text(counter, k));
      EXPECT_EQ(store.getFloat("f"), static_cast<float>(counter));
    }
    lastSeen = counter;
    if (HasFailure()) break;
  }
  EXPECT_GT(lastSeen, 0) << "no writer ever completed a flush";
}

// Whatever the file holds, open() neither crashes nor loses the ability to save.
TEST(SettingsStore, OpenSurvivesArbitraryFiles) {
  TempDir dir("store-fuzz");
  std::string path = dir.file("settings.db");
  std::string valid;
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(dir.file("base.db")));
    for (int i = 0; i < 200; ++i) store.setString("key" + std::to_string(i), std::string(i % 50, 'x'));
    for (int i = 0; i < 200; ++i) store.setInt("int" + std::to_string(i), i);
    store.close();
    // Read after closing, when everything has been written to the file.
    valid = readBytes(dir.file("base.db"));
  }
  // Larger than 4096 bytes, so that cuts and changed bytes can fall well beyond the header.
  ASSERT_GT(valid.size(), 4096u);

  const unsigned seed = 1234;
  std::mt19937 rng(seed);
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE(testing::Message() << "seed " << seed << " round " << round);
    std::string bytes;
    // The rounds take turns: pure noise, noise behind a real header, a valid file cut at a random
    // point, and a valid file with one to eight bytes overwritten.
    switch (round % 4) {
      case 0: bytes = randomBytes(rng, rng() % 9000); break;
      case 1: bytes = std::string("SQLite format 3", 16) + randomBytes(rng, rng() % 9000); break;
      case 2: bytes = valid.substr(0, rng() % valid.size()); break;
      default:
        bytes = valid;
        for (unsigned flips = 1 + rng() % 8; flips > 0; --flips) bytes[rng() % bytes.size()] = static_cast<char>(rng());
    }
    // Clears away files set aside and journals from the last round, since a leftover journal could
    // be applied to the new file.
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      if (entry.path().filename() != "base.db") fs::remove(entry.path());
    }
    writeBytes(path, bytes);
    {
      SettingsStore store;
      ASSERT_TRUE(store.open(path));
      // The value is not checked, because the damage may have taken it; the read only has to
      // return.
      store.getString("key7");
      store.setInt("probe", round);
      ASSERT_TRUE(store.flush());
    }
    Log::clearHistory();
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("probe", -1), round);
    // Whatever the first open decided to keep or replace, the file it left must be accepted as it
    // is the next time.
    EXPECT_FALSE(Log::contains("moved aside"));
  }
}

}  // namespace
