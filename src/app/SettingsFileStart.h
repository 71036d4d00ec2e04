#pragma once
// Makes a first launch's settings file on a thread of its own while the window opens. A new
// store file costs several waits for the disk (SQLite syncs its creation and its switch to WAL);
// made here, they overlap the display's set-up instead of following it, and the game's own
// store then opens a finished file.
//
//   app::SettingsFileStart made(dataDir + "/settings.db");   // starts when the file is missing
//   ... open the window ...
//   made.wait();                                            // before the game opens its store
//
// Only a missing file is made: an existing one (the player's, or one that is not a settings file
// at all) is left to the game's store, which judges it as always. The file made is an empty
// store, as the game's first open would make it (SettingsStore.h).
#include <string>
#include <thread>

namespace qv::app {

class SettingsFileStart {
 public:
  explicit SettingsFileStart(const std::string& storeFile);
  ~SettingsFileStart();
  SettingsFileStart(const SettingsFileStart&) = delete;
  SettingsFileStart& operator=(const SettingsFileStart&) = delete;

  // Returns once the file is made (at once when there was nothing to make).
  void wait();

 private:
  std::thread thread_;
};

}  // namespace qv::app
