#include "app/SettingsFileStart.h"

#include <filesystem>
#include <system_error>

#include "engine/store/SettingsStore.h"

namespace qv::app {

SettingsFileStart::SettingsFileStart(const std::string& storeFile) {
  std::error_code ec;
  if (storeFile.empty() || std::filesystem::symlink_status(storeFile, ec).type() != std::filesystem::file_type::not_found) {
    return;
  }
  try {
    thread_ = std::thread([storeFile] {
      SettingsStore store;
      store.open(storeFile);  // a refusal is logged, and met again when the game opens the file
    });
  } catch (const std::system_error&) {
    // No thread to be had: the game's store makes the file, as without this.
  }
}

SettingsFileStart::~SettingsFileStart() { wait(); }

void SettingsFileStart::wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace qv::app
