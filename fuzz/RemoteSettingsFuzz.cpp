// The remote "AdsSettings" text: input that is refused leaves the record exactly as it was; input
// that is taken changes a field only to the value of its own member when that member has the
// field's type (and fits an int), and leaves every other field as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "SilentLogger.h"
#include "monetization/remote/RemoteConfigManager.h"

namespace {

// The value `field` must hold after a taken input: the member's when it has the right type,
// `before` otherwise.
bool expectedBool(const nlohmann::json& object, const char* field, bool before) {
  auto it = object.find(field);
  return it != object.end() && it->is_boolean() ? it->get<bool>() : before;
}

int expectedInt(const nlohmann::json& object, const char* field, int before) {
  auto it = object.find(field);
  if (it == object.end()) return before;
  if (it->is_number_unsigned()) {
    const auto v = it->get<std::uint64_t>();
    return v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(v) : before;
  }
  if (!it->is_number_integer()) return before;
  const auto v = it->get<std::int64_t>();
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max() ? static_cast<int>(v) : before;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::fuzz::SilentLogger::Install();
  const std::string text(reinterpret_cast<const char*>(data), size);
  qv::RemoteConfiguration before;
  before.ShowInternetPopup = false;
  before.InGameAd = 77;
  qv::RemoteConfiguration record = before;
  if (!qv::RemoteConfigManager::ApplySettings(record, text)) {
    if (record.ToJsonText() != before.ToJsonText()) std::abort();
    return 0;
  }
  // The same text as a plain parser reads it (which takes a little more than the runtime does).
  const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
  if (object.is_discarded() || !object.is_object()) std::abort();
  if (record.ShowInternetPopup != expectedBool(object, "ShowInternetPopup", before.ShowInternetPopup) ||
      record.UseAdmobCollapsible != expectedBool(object, "UseAdmobCollapsible", before.UseAdmobCollapsible) ||
      record.DisableMaxOn2GBDevices != expectedBool(object, "DisableMaxOn2GBDevices", before.DisableMaxOn2GBDevices) ||
      record.NextInterstitialDelay != expectedInt(object, "NextInterstitialDelay", before.NextInterstitialDelay) ||
      record.InGameAd != expectedInt(object, "InGameAd", before.InGameAd)) {
    std::abort();
  }
  return 0;
}
