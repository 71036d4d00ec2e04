#pragma once
// Where the SDK stand-ins keep their files: the device's data folder of the running game.
//
//   SdkEnvironment::setDataFolder(dataDir);   // the app, once at each launch
//   dataFolder()/logs/system.log              the system log file (android::Logger)
//   dataFolder()/outbox/<service>.jsonl       what each analytics SDK would have sent (Outbox)
//   dataFolder()/device/advertising_id        the device's advertising identifier (DeviceInfo)
//
// With no folder set the stand-ins keep everything in memory only. Safe to read from any thread.
// Each stand-in adds the names it writes to DataFolderNames::game() beside the code writing them.
#include <string>

namespace qv::sdk {

class SdkEnvironment {
 public:
  SdkEnvironment() = delete;

  // "" keeps the stand-ins in memory.
  static void setDataFolder(const std::string& folder);
  static std::string dataFolder();
  // The file `relative` below the data folder, its folders created; "" when no folder is set.
  static std::string fileFor(const std::string& relative);
};

}  // namespace qv::sdk
