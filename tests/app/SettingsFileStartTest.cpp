#include "app/SettingsFileStart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/store/SettingsStore.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using qv::SettingsStore;
using qv::app::SettingsFileStart;

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What lies in the folder: names only.
std::string namesIn(const fs::path& folder) {
  std::string names;
  for (const auto& entry : fs::directory_iterator(folder)) names += entry.path().filename().string() + " ";
  return names;
}

TEST(SettingsFileStart, AMissingFileIsMadeAsTheGamesFirstOpenWouldMakeIt) {
  qv::test::TempDir dir("settings-file-start");
  const fs::path file = dir.path() / "player" / "settings.db";  // its folder is missing too
  {
    SettingsFileStart made(file.string());
    made.wait();
    ASSERT_TRUE(fs::exists(file));
  }
  SettingsStore store;
  ASSERT_TRUE(store.open(file.string())) << "a settings file of ours, writable";
  EXPECT_FALSE(store.hasKey("QVPrefs_SessionCount")) << "and empty";
  store.setInt("Coins", 7);
  ASSERT_TRUE(store.flush());
  store.close();
  EXPECT_EQ(namesIn(file.parent_path()), "settings.db ") << "nothing set aside, no journal left";
  ASSERT_TRUE(store.open(file.string()));
  EXPECT_EQ(store.getInt("Coins"), 7);
}

TEST(SettingsFileStart, AnExistingFileIsLeftAsItIs) {
  // The player's store and a file that is no settings file at all: neither is opened here (the
  // second one would be moved aside by an open), both keep their bytes.
  qv::test::TempDir dir("settings-file-start-existing");
  const fs::path ours = dir.path() / "ours.db";
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(ours.string()));
    store.setInt("Coins", 3);
  }
  const fs::path foreign = dir.path() / "notes.db";
  std::ofstream(foreign, std::ios::binary) << "not a database, the player's notes";
  const std::string oursBefore = bytesOf(ours), foreignBefore = bytesOf(foreign), namesBefore = namesIn(dir.path());
  for (const fs::path& file : {ours, foreign}) {
    SettingsFileStart made(file.string());
    made.wait();
  }
  EXPECT_EQ(bytesOf(ours), oursBefore);
  EXPECT_EQ(bytesOf(foreign), foreignBefore);
  EXPECT_EQ(namesIn(dir.path()), namesBefore);

  SettingsFileStart nothing("");  // no file named: nothing to make
  nothing.wait();
}

}  // namespace
