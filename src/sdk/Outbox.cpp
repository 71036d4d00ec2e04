#include "sdk/Outbox.h"

#include <fstream>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"
#include "engine/device/DataFolderNames.h"
#include "sdk/SdkEnvironment.h"
#include "sdk/SdkLogTag.h"

namespace qv::sdk {
namespace {

[[maybe_unused]] const bool kOutboxNamed = DataFolderNames::game().add("outbox/*.jsonl");

struct OutboxState {
  std::mutex mutex;
  std::vector<nlohmann::json> records;
  bool failureLogged = false;  // one line per launch, however many appends fail
};

OutboxState& state() {
  static OutboxState s;
  return s;
}

}  // namespace

void Outbox::append(std::string_view service, nlohmann::json record) {
  record["service"] = std::string(service);
  // Replacement of invalid UTF-8 keeps one bad byte in a message from losing the whole record.
  const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  const std::string file = SdkEnvironment::fileFor("outbox/" + std::string(service) + ".jsonl");
  // Held over both the list and the file, so lines from different threads cannot mix and follow
  // the order of the list. The text was made earlier because the record is moved away next.
  std::lock_guard lock(state().mutex);
  state().records.push_back(std::move(record));
  if (file.empty()) return;
  std::ofstream out(file, std::ios::app);
  out << line << '\n';
  out.flush();
  if (!out && !state().failureLogged) {
    state().failureLogged = true;
    Log::warning(LogTag::Outbox, "could not append to " + file + "; reports are kept in memory only");
  }
}

std::vector<nlohmann::json> Outbox::records(std::string_view service) {
  std::lock_guard lock(state().mutex);
  std::vector<nlohmann::json> out;
  for (const auto& r : state().records) {
    if (r.value("service", "") == service) out.push_back(r);
  }
  return out;
}

bool Outbox::hasEvent(std::string_view service, std::string_view eventName) {
  std::lock_guard lock(state().mutex);
  for (const auto& r : state().records) {
    // The type is checked too, so another kind of report that carries the same name does not
    // count.
    if (r.value("service", "") == service && r.value("type", "") == "event" && r.value("name", "") == eventName) {
      return true;
    }
  }
  return false;
}

void Outbox::clear() {
  std::lock_guard lock(state().mutex);
  state().records.clear();
  // Lets the next failed write be logged again.
  state().failureLogged = false;
}

}  // namespace qv::sdk
