// Configuration records: parsing and every kind of field read on arbitrary text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/resource/ConfigRecord.h"

// No result is compared: a failure shows as a crash, an escaped exception or a sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qv::Log::setEcho(false);
  // Clearing for each input keeps messages from piling up over a long run.
  qv::Log::clearHistory();
  const qv::ConfigRecord record =
      qv::ConfigRecord::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json", true);
  // Every getter asks for the same names, so a value of one type is also read as the others.
  for (const char* field : {"a", "b", "SessionTimeout", ""}) {
    (void)record.getInt(field);
    (void)record.getFloat(field);
    (void)record.getBool(field);
    (void)record.getString(field);
    if (auto nested = record.getRecord(field)) (void)nested->toStringMap();
  }
  (void)record.toStringMap();
  (void)record.dump();
  return 0;
}
