#pragma once
// A configuration record: one JSON object read from a data file (Resources::config) or from text.
//
//   ConfigRecord sdk = Resources::config("Configurations/SDKConfiguration");
//   int retries = sdk.getInt("retries", 3);              // logs one line and falls back on a fault
//   if (auto key = sdk.getString("appKey")) use(*key.value);
//   else Log::error("Ads", key.error);                   // names file and field
//
// A record is either valid (a JSON object) or failed: missing file, not JSON (see JsonText: a NUL
// byte, nesting deeper than kMaxDepth, numbers beyond a double), or not an object. A key given
// twice keeps its last value and logs one "[Config]" line naming it (unless `quiet`).
// A failed record keeps the message naming the file, logged once when it was made, and every field
// read from it fails too. Field reads are strict about types: getInt takes integral numbers (3 or
// 3.0) that fit an int, getFloat any number, getBool only true/false, getString only strings.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/resource/JsonText.h"

namespace qv {

// The outcome of one field read: a value, or an error naming file and field.
template <class T>
struct ConfigResult {
  std::optional<T> value;
  std::string error;
  explicit operator bool() const { return value.has_value(); }
  const T& operator*() const { return *value; }
  const T* operator->() const { return &*value; }
  T valueOr(T fallback) const { return value ? *value : fallback; }
};

class ConfigRecord {
 public:
  // A failed record named "(none)".
  ConfigRecord();
  ConfigRecord(const ConfigRecord&);
  ConfigRecord(ConfigRecord&&) noexcept;
  ConfigRecord& operator=(const ConfigRecord&);
  ConfigRecord& operator=(ConfigRecord&&) noexcept;
  ~ConfigRecord();

  // Parses `text`; `file` names the source in messages ("Configurations/SDKConfiguration.json").
  // A failure logs one "[Config]" line unless `quiet`.
  static ConfigRecord parse(std::string_view text, std::string file, bool quiet = false);
  // A failed record with the given message (for example "missing file"), logged unless `quiet`.
  static ConfigRecord failed(std::string file, std::string message, bool quiet = false);
  // A record holding `object` (which must be a JSON object).
  static ConfigRecord fromJson(const nlohmann::json& object, std::string file);

  bool ok() const { return ok_; }
  // Why the record failed ("" when valid); names the file.
  const std::string& error() const { return error_; }
  const std::string& file() const { return file_; }

  bool has(std::string_view field) const;
  ConfigResult<std::string> getString(std::string_view field) const;
  ConfigResult<int> getInt(std::string_view field) const;
  ConfigResult<float> getFloat(std::string_view field) const;
  ConfigResult<bool> getBool(std::string_view field) const;
  // A nested object as a record of its own, named "file:field".
  ConfigResult<ConfigRecord> getRecord(std::string_view field) const;

  // The value, or `fallback` after logging one "[Config]" line naming file and field.
  std::string getString(std::string_view field, std::string fallback) const;
  int getInt(std::string_view field, int fallback) const;
  float getFloat(std::string_view field, float fallback) const;
  bool getBool(std::string_view field, bool fallback) const;

  // The whole object (an empty object when failed).
  const nlohmann::json& raw() const;

  // Flat key/value view: strings as they are, numbers and booleans as their JSON text; nested
  // values are left out. And back: a record of string fields.
  std::map<std::string, std::string> toStringMap() const;
  static ConfigRecord fromStringMap(const std::map<std::string, std::string>& map, std::string file);
  // Compact JSON text of the object.
  std::string dump() const;

  // Nesting deeper than this is refused before parsing (the parser recurses).
  static constexpr int kMaxDepth = JsonText::kMaxDepth;

 private:
  const nlohmann::json* lookup(std::string_view field, std::string& error) const;
  std::string fieldError(std::string_view field, std::string_view what) const;

  std::unique_ptr<nlohmann::json> json_;  // never null
  std::string file_;
  std::string error_;
  bool ok_ = false;
};

}  // namespace qv
