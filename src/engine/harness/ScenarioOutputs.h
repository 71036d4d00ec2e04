#pragma once
// The files that scenario steps write into the data folder under names the scenario chooses
// (screenshot, dump-screen, gallery). Each is listed in the folder's "scenario-files.txt", one
// path a line, so that emptying the folder later knows them for the game's own:
//
//   ScenarioOutputs::note(dataDir, "shots/hub.png");     // after writing it
//   ScenarioOutputs::addListed(dataDir, names);          // before emptying the folder
//
// Only plain paths inside the folder are listed: no absolute path, no "." or ".." part, no empty
// part, no '*', '?' or '\\'. A line of the list that is not such a path is left out with one log
// line, so the file it names counts as someone else's.
#include <filesystem>
#include <string>

namespace qv {

class DataFolderNames;

class ScenarioOutputs {
 public:
  ScenarioOutputs() = delete;

  static constexpr const char* kListFile = "scenario-files.txt";

  // Lists `relative` (a path inside `dataDir`, '/' between parts) unless it is listed already.
  static void note(const std::filesystem::path& dataDir, const std::string& relative);
  // Adds the list itself and every path it lists to `names`.
  static void addListed(const std::filesystem::path& dataDir, DataFolderNames& names);
  // Whether `relative` is a plain path inside the folder, as above.
  static bool isPlainPath(const std::string& relative);
};

}  // namespace qv
