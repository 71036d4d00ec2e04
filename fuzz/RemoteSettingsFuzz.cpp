// The remote "AdsSettings" text: any input either fills the record or leaves it exactly as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "SilentLogger.h"
#include "monetization/remote/RemoteConfigManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::fuzz::SilentLogger::Install();
  const std::string text(reinterpret_cast<const char*>(data), size);
  qv::RemoteConfiguration record;
  record.InGameAd = 77;
  const std::string before = record.ToJsonText();
  if (!qv::RemoteConfigManager::ApplySettings(record, text) && record.ToJsonText() != before) std::abort();
  return 0;
}
