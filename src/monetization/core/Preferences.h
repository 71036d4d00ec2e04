#pragma once
// A typed handle on one settings-store key. It holds only the key; values live in the store.
//
//   value type   Set writes                     Get reads
//   bool         int 1 / 0                      int (default 0) > 0
//   int          int                            int, default 0
//   float        float                          float, default 0
//   string       string                         string, default ""
//   int64        its decimal text               that text parsed; 0 when absent or not a number
//   other        nothing                        T{}
//
// A key stored as another kind than the handle's reads as the default. Set does not flush.
// Main thread only (the settings store is).
#include <charconv>
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/store/Prefs.h"

namespace qv {

template <class T>
class Preferences {
 public:
  explicit Preferences(std::string key) : key_(std::move(key)) {}

  const std::string& Key() const { return key_; }

  T Get() const {
    if constexpr (std::is_same_v<T, bool>) {
      return Prefs::getInt(key_, 0) > 0;
    } else if constexpr (std::is_same_v<T, int>) {
      return Prefs::getInt(key_, 0);
    } else if constexpr (std::is_same_v<T, float>) {
      return Prefs::getFloat(key_, 0.f);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return Prefs::getString(key_, "");
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
      return ParseInt64(Prefs::getString(key_, ""));
    } else {
      return T{};
    }
  }

  void Set(const T& value) const {
    if constexpr (std::is_same_v<T, bool>) {
      Prefs::setInt(key_, value ? 1 : 0);
    } else if constexpr (std::is_same_v<T, int>) {
      Prefs::setInt(key_, value);
    } else if constexpr (std::is_same_v<T, float>) {
      Prefs::setFloat(key_, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      Prefs::setString(key_, value);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
      Prefs::setString(key_, std::to_string(value));
    }
  }

  // The whole text as a decimal 64-bit integer, else 0.
  static std::int64_t ParseInt64(const std::string& text) {
    std::int64_t out = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    if (ec != std::errc() || ptr != end || text.empty()) return 0;
    return out;
  }

 private:
  std::string key_;
};

}  // namespace qv
