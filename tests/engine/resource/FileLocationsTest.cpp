// Where the program's files are: an override wins, an installed program finds its data folder from
// its own folder, a build uses the root it was configured with; a faulty override is named once.
#include "engine/resource/FileLocations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using qv::FileLocations;
using Source = FileLocations::Source;

// Builds a root folder with only the parts asked for. Art needs a real file below assets/svg,
// because an svg folder with nothing in it counts as no art in the override test; the data part is
// just an empty folder.
void makeRoot(const fs::path& root, bool art, bool data) {
  fs::create_directories(root);
  if (art) {
    fs::create_directories(root / "assets" / "svg" / "ui");
    std::ofstream(root / "assets" / "svg" / "ui" / "panel.svg") << "<svg/>";
  }
  if (data) fs::create_directories(root / "data");
}

TEST(FileLocations, TheFirstMatchingRuleWins) {
  qv::test::TempDir dir{"files"};
  const fs::path prefix = dir.path() / "usr";
  // The install gets both art and data. Neither "mine" nor "src" is ever created, so the override
  // and build rows also show that resolve returns those roots without needing them to exist.
  makeRoot(prefix / "share" / "pd", true, true);
  fs::create_directories(prefix / "bin");
  // This folder exists but has no ../share/pd beside it, which is what makes the installed rule
  // fail for the build tree's program.
  fs::create_directories(dir.path() / "build" / "bin");
  const fs::path build = dir.path() / "src";
  // Relative to the executable's folder: usr/bin joined with ../share/pd is usr/share/pd. Paths
  // compare by their text, so resolve must return it without the "..".
  const fs::path fromExe = "../share/pd";

  struct Case {
    const char* what;
    fs::path overrideRoot, exeFolder;
    Source source;
    fs::path root;
  };
  const Case cases[] = {
      {"an override wins over an install", dir.path() / "mine", prefix / "bin", Source::Override, dir.path() / "mine"},
      {"an installed program reads the install's data folder", "", prefix / "bin", Source::Installed,
       prefix / "share" / "pd"},
      {"a build tree's program reads the configured root", "", dir.path() / "build" / "bin", Source::Build, build},
      {"an unknown executable folder is a build", "", "", Source::Build, build},
  };
  for (const Case& c : cases) {
    const FileLocations at = FileLocations::resolve(c.overrideRoot, c.exeFolder, fromExe, build);
    EXPECT_EQ(at.source, c.source) << c.what;
    EXPECT_EQ(at.root, c.root) << c.what;
    EXPECT_EQ(at.assets(), c.root / "assets") << c.what;
    EXPECT_EQ(at.data(), c.root / "data") << c.what;
  }
}

TEST(FileLocations, AFaultyOverrideIsNamedWithWhatItLacks) {
  qv::test::TempDir dir{"files"};
  makeRoot(dir.path() / "both", true, true);
  makeRoot(dir.path() / "art-only", true, false);
  makeRoot(dir.path() / "data-only", false, true);
  makeRoot(dir.path() / "empty-svg", false, true);
  fs::create_directories(dir.path() / "empty-svg" / "assets" / "svg");

  struct Case {
    const char* folder;
    std::string missing;  // "" for nothing
  };
  const Case cases[] = {
      {"both", ""},
      {"art-only", "no data folder"},
      {"data-only", "no art"},
      {"empty-svg", "no art"},
      {"absent", "does not exist"},
  };
  for (const Case& c : cases) {
    // History is shared by the whole process; clearing it per case ties the line counted below to
    // this folder.
    qv::Log::clearHistory();
    const fs::path root = dir.path() / c.folder;
    FileLocations::setOverride(root);
    EXPECT_EQ(FileLocations::current().source, Source::Override) << c.folder;
    EXPECT_EQ(FileLocations::current().root, root) << c.folder;
    // Read after two calls of current(), so a single line also shows that asking again does not
    // repeat the complaint.
    const std::vector<std::string> lines = qv::Log::history();
    if (c.missing.empty()) {
      EXPECT_TRUE(lines.empty()) << c.folder;
    } else {
      ASSERT_EQ(lines.size(), 1u) << c.folder;
      EXPECT_NE(lines[0].find(root.string()), std::string::npos) << lines[0];
      EXPECT_NE(lines[0].find(c.missing), std::string::npos) << lines[0];
    }
  }
  // The override is static state, so it is taken back before other tests run. The last check then
  // needs the test program itself to find a real data folder.
  FileLocations::setOverride("");
  EXPECT_NE(FileLocations::current().source, Source::Override);
  EXPECT_TRUE(fs::is_directory(FileLocations::current().data()));
}

}  // namespace
