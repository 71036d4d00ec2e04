#include "sdk/SdkEnvironment.h"

#include <filesystem>
#include <mutex>
#include <system_error>

namespace qv::sdk {
namespace {

std::mutex& folderMutex() {
  static std::mutex m;
  return m;
}

std::string& folderValue() {
  static std::string folder;
  return folder;
}

}  // namespace

void SdkEnvironment::setDataFolder(const std::string& folder) {
  std::lock_guard lock(folderMutex());
  folderValue() = folder;
}

std::string SdkEnvironment::dataFolder() {
  // The copy is made under the lock, so no caller holds a reference to text that another thread
  // may replace.
  std::lock_guard lock(folderMutex());
  return folderValue();
}

std::string SdkEnvironment::fileFor(const std::string& relative) {
  const std::string folder = dataFolder();
  if (folder.empty()) return {};
  std::filesystem::path file = std::filesystem::path(folder) / relative;
  std::error_code ignored;
  // A failure here is not reported; the path is returned anyway, and the caller notices when
  // opening the file.
  std::filesystem::create_directories(file.parent_path(), ignored);
  return file.string();
}

}  // namespace qv::sdk
