#include "engine/device/DataFolderNames.h"

#include <gtest/gtest.h>

namespace {

using qv::DataFolderNames;

TEST(DataFolderNames, APatternPartMatchesWholeNames) {
  const struct {
    const char* pattern;
    const char* part;
    bool matches;
  } cases[] = {
      {"system.log", "system.log", true},   {"system.log", "system.log.1", false}, {"system.log", "system.lo", false},
      {"*.jsonl", "max.jsonl", true},       {"*.jsonl", ".jsonl", true},           {"*.jsonl", "max.jsonl.bak", false},
      {"*.jsonl", "max.json", false},       {"a*b*c", "axxbyyc", true},            {"a*b*c", "abcbc", true},
      {"a*b*c", "acb", false},              {"????T??Z", "2026T01Z", true},        {"????T??Z", "2026T1Z", false},
      {"x-*", "x-", true},                  {"*", "", true},                       {"", "", true},
      {"", "a", false},                     {"a?", "a", false},                    {"**", "abc", true},
  };
  for (const auto& c : cases) EXPECT_EQ(DataFolderNames::partMatches(c.pattern, c.part), c.matches) << c.pattern << " ~ " << c.part;
}

// A named file owns the folders on its way and nothing else in them; a name ending in '/' owns an
// empty folder; a pattern never reaches across a '/'.
TEST(DataFolderNames, FilesAndTheFoldersOnTheirWay) {
  DataFolderNames names;
  names.add("logs/system.log");
  names.add("outbox/*.jsonl");
  names.add("firebase/");
  names.add("Quorvane/TempImages*.png");
  const struct {
    const char* path;
    bool file, folder;
  } cases[] = {
      {"logs/system.log", true, false},
      {"logs", false, true},
      {"logs/notes.txt", false, false},
      {"logs/old", false, false},
      {"system.log", false, false},
      {"outbox/max.jsonl", true, false},
      {"outbox/old/max.jsonl", false, false},
      {"outbox/old", false, false},
      {"firebase", false, true},
      {"firebase/remote_config.json", false, false},
      {"Quorvane/TempImages20261224_1010.png", true, false},
      {"Quorvane/TempImages/x.png", false, false},
      {"Quorvane/holiday.png", false, false},
      {"Photos/IMG_0001.png", false, false},
      {"Photos", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(names.ownsFile(c.path), c.file) << c.path;
    EXPECT_EQ(names.ownsFolder(c.path), c.folder) << c.path;
  }
}

}  // namespace
