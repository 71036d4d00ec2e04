#pragma once
// Where the program's own files are: the art templates (`assets()`) and the shipped data
// (`data()`), two folders under one root laid out like the source tree (root/assets, root/data).
//
// One rule, first match wins:
//   1. an override root set by the app (its command-line option or environment variable);
//   2. an installed program: the install's data folder, found from the executable's folder by the
//      bin-to-data path the build was configured with (bin/princess -> share/<name>);
//   3. a build: the root CMake set for this build tree (the source folder).
// An override that does not exist or lacks a part logs one line naming the folder and what is
// missing; it still wins, so the program runs with what that folder has.
// Process-wide; set the override on the main thread before the first current().
#include <filesystem>
#include <string>

namespace qv {

struct FileLocations {
  enum class Source { Override, Installed, Build };

  std::filesystem::path root{};
  Source source = Source::Build;

  std::filesystem::path assets() const { return root / "assets"; }
  std::filesystem::path data() const { return root / "data"; }

  // The locations of this run (the rule applied to the running executable and any override).
  static const FileLocations& current();
  // Sets or (with "") clears the override root; logs one line when it lacks a part.
  static void setOverride(const std::filesystem::path& root);

  // The rule for explicit inputs: an override ("" for none), the executable's folder, the
  // bin-to-data path of an install and the build tree's root.
  static FileLocations resolve(const std::filesystem::path& overrideRoot, const std::filesystem::path& exeFolder,
                               const std::filesystem::path& installedFromExe,
                               const std::filesystem::path& buildRoot);
  // What an override root lacks: "" when it has both parts, else a phrase naming the missing parts.
  static std::string missingParts(const std::filesystem::path& root);
};

}  // namespace qv
