#include "engine/harness/ScenarioOutputs.h"

#include <fstream>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/DataFolderNames.h"

namespace qv {
namespace {

constexpr size_t kLongestPath = 4096;

std::vector<std::string> listedLines(const std::filesystem::path& dataDir) {
  std::vector<std::string> lines;
  std::ifstream in(dataDir / ScenarioOutputs::kListFile, std::ios::binary);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

bool ScenarioOutputs::isPlainPath(const std::string& relative) {
  if (relative.empty() || relative.size() > kLongestPath || relative.front() == '/') return false;
  if (relative.find_first_of(std::string("*?\\\0\r", 5)) != std::string::npos) return false;
  size_t from = 0;
  for (;;) {
    const size_t slash = relative.find('/', from);
    const std::string part = relative.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string::npos) return true;
    from = slash + 1;
  }
}

void ScenarioOutputs::note(const std::filesystem::path& dataDir, const std::string& relative) {
  if (dataDir.empty() || !isPlainPath(relative)) return;
  for (const std::string& line : listedLines(dataDir)) {
    if (line == relative) return;
  }
  std::ofstream out(dataDir / kListFile, std::ios::binary | std::ios::app);
  out << relative << '\n';
  if (!out.flush()) Log::warning(LogTag::Scenario, "cannot list " + relative + " in " + (dataDir / kListFile).string());
}

void ScenarioOutputs::addListed(const std::filesystem::path& dataDir, DataFolderNames& names) {
  names.add(kListFile);
  const std::vector<std::string> lines = listedLines(dataDir);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (isPlainPath(lines[i])) {
      names.add(lines[i]);
    } else {
      Log::warning(LogTag::Harness, (dataDir / kListFile).string() + ":" + std::to_string(i + 1) + ": \"" +
                                        lines[i].substr(0, 80) + "\" is not a path inside the folder; left out");
    }
  }
}

}  // namespace qv
