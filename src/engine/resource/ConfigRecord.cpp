/*
 * Turns JSON text or an already parsed object into a record whose fields are read with strict type
 * checks, so that bad input becomes a message instead of an exception. parse() ends in either
 * failed() or fromJson(), which set the object, the message and the ok flag together. The
 * one-argument getters start with lookup(), which finds the value or fills in the error, and then
 * check its type. The getters with a fallback call those and log the error when there is no value.
 */
#include "engine/resource/ConfigRecord.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resource/JsonText.h"

namespace qv {
namespace {

using nlohmann::json;

// The phrases carry their article so that they fit straight into a message, as in: field "x" is an
// array, not a string.
const char* typeOf(const json& v) {
  switch (v.type()) {
    case json::value_t::null: return "null";
    case json::value_t::object: return "an object";
    case json::value_t::array: return "an array";
    case json::value_t::string: return "a string";
    case json::value_t::boolean: return "a boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "an integer";
    case json::value_t::number_float: return "a number";
    default: return "an unknown value";
  }
}

}  // namespace

ConfigRecord::ConfigRecord() : json_(std::make_unique<json>(json::object())), file_("(none)"), error_("no record") {}
ConfigRecord::ConfigRecord(const ConfigRecord& o)
    : json_(std::make_unique<json>(*o.json_)), file_(o.file_), error_(o.error_), ok_(o.ok_) {}
// The source receives a fresh empty object in exchange, because raw(), toStringMap() and dump()
// dereference the pointer without a test, even on a moved-from record.
ConfigRecord::ConfigRecord(ConfigRecord&& o) noexcept
    : json_(std::exchange(o.json_, std::make_unique<json>(json::object()))),
      file_(std::move(o.file_)), error_(std::move(o.error_)), ok_(o.ok_) {}
ConfigRecord& ConfigRecord::operator=(const ConfigRecord& o) {
  // The copy is made in a temporary first, so a copy that throws leaves this record as it was. The
  // temporary then goes to the move assignment below, not back into this operator.
  if (this != &o) *this = ConfigRecord(o);
  return *this;
}
ConfigRecord& ConfigRecord::operator=(ConfigRecord&& o) noexcept {
  // Swapping keeps both pointers non-null; the source is left with this record's former object.
  std::swap(json_, o.json_);
  file_ = std::move(o.file_);
  error_ = std::move(o.error_);
  ok_ = o.ok_;
  return *this;
}
ConfigRecord::~ConfigRecord() = default;

ConfigRecord ConfigRecord::failed(std::string file, std::string message, bool quiet) {
  ConfigRecord r;
  // The message has to be built before the next line moves the name away.
  r.error_ = file + ": " + message;
  r.file_ = std::move(file);
  if (!quiet) Log::error(LogTag::Config, r.error_);
  return r;
}

ConfigRecord ConfigRecord::parse(std::string_view text, std::string file, bool quiet) {
  json parsed;
  std::string failure;
  std::vector<std::string> duplicates;
  if (!JsonText::parse(text, parsed, failure, duplicates)) return failed(std::move(file), failure, quiet);
  if (!parsed.is_object()) {
    return failed(std::move(file), std::string("not a JSON object but ") + typeOf(parsed), quiet);
  }
  // A repeated key is not a failure: {"a":1,"a":2} still gives a valid record with a = 2, plus one
  // warning.
  if (!quiet) {
    for (const std::string& key : duplicates) {
      Log::warning(LogTag::Config, file + ": key \"" + key + "\" is given more than once; the last one is used");
    }
  }
  return fromJson(parsed, std::move(file));
}

ConfigRecord ConfigRecord::fromJson(const json& object, std::string file) {
  QV_ASSERT(object.is_object(), "ConfigRecord::fromJson needs a JSON object");
  ConfigRecord r;
  *r.json_ = object;
  r.file_ = std::move(file);
  // The default constructor makes a failed record with the message "no record", so both the
  // message and the flag must be changed to make this one valid.
  r.error_.clear();
  r.ok_ = true;
  return r;
}

std::string ConfigRecord::fieldError(std::string_view field, std::string_view what) const {
  return file_ + ": field \"" + std::string(field) + "\" " + std::string(what);
}

// Returns null with `error` set, or a pointer into this record's own object, which must not be
// kept past a change to the record. A failed record repeats its own failure instead of calling the
// field missing, for example: a.json: field "x" unreadable: a.json: missing file.
const json* ConfigRecord::lookup(std::string_view field, std::string& error) const {
  if (!ok_) {
    error = fieldError(field, "unreadable: " + error_);
    return nullptr;
  }
  auto it = json_->find(field);
  if (it == json_->end()) {
    error = fieldError(field, "is missing");
    return nullptr;
  }
  return &*it;
}

// A field whose value is null counts as present here, although the typed getters reject it.
bool ConfigRecord::has(std::string_view field) const { return ok_ && json_->contains(field); }

ConfigResult<std::string> ConfigRecord::getString(std::string_view field) const {
  ConfigResult<std::string> r;
  const json* v = lookup(field, r.error);
  if (!v) return r;
  if (v->is_string()) r.value = v->get<std::string>();
  else r.error = fieldError(field, std::string("is ") + typeOf(*v) + ", not a string");
  return r;
}

ConfigResult<int> ConfigRecord::getInt(std::string_view field) const {
  ConfigResult<int> r;
  const json* v = lookup(field, r.error);
  if (!v) return r;
  // A double holds both limits of a 32-bit int exactly, so the comparisons with `d` below don't
  // suffer from rounding.
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  if (v->is_number_integer() || v->is_number_unsigned()) {
    // Unsigned values need their own test: 18446744073709551615 read as int64_t would become -1
    // and seem to fit.
    const bool fits = v->is_number_unsigned() ? v->get<uint64_t>() <= uint64_t(hi)
                                              : v->get<int64_t>() >= int64_t(lo) && v->get<int64_t>() <= int64_t(hi);
    if (fits) r.value = v->get<int>();
    else r.error = fieldError(field, "is out of the int range");
  } else if (v->is_number_float()) {
    const double d = v->get<double>();
    // The range is tested before the cast because converting an out-of-range double to int is
    // undefined. 3.0 gives 3, while 3.5 fails the floor test and 1e10 the upper limit.
    if (std::isfinite(d) && d == std::floor(d) && d >= lo && d <= hi) r.value = static_cast<int>(d);
    else r.error = fieldError(field, "is " + v->dump() + ", not an integer");
  } else {
    r.error = fieldError(field, std::string("is ") + typeOf(*v) + ", not an integer");
  }
  return r;
}

ConfigResult<float> ConfigRecord::getFloat(std::string_view field) const {
  ConfigResult<float> r;
  const json* v = lookup(field, r.error);
  if (!v) return r;
  if (v->is_number()) {
    const double d = v->get<double>();
    // The limit is checked while the value is still a double: 1e39 is a valid double but lies
    // beyond the largest float, about 3.4e38.
    if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) r.value = static_cast<float>(d);
    else r.error = fieldError(field, "is out of the float range");
  } else r.error = fieldError(field, std::string("is ") + typeOf(*v) + ", not a number");
  return r;
}

ConfigResult<bool> ConfigRecord::getBool(std::string_view field) const {
  ConfigResult<bool> r;
  const json* v = lookup(field, r.error);
  if (!v) return r;
  if (v->is_boolean()) r.value = v->get<bool>();
  else r.error = fieldError(field, std::string("is ") + typeOf(*v) + ", not a boolean");
  return r;
}

ConfigResult<ConfigRecord> ConfigRecord::getRecord(std::string_view field) const {
  ConfigResult<ConfigRecord> r;
  const json* v = lookup(field, r.error);
  if (!v) return r;
  // The nested record is a copy and doesn't depend on this one. Names grow with depth, so a fault
  // inside "banner" inside "ads" is reported under a.json:ads:banner.
  if (v->is_object()) r.value = fromJson(*v, file_ + ":" + std::string(field));
  else r.error = fieldError(field, std::string("is ") + typeOf(*v) + ", not an object");
  return r;
}

namespace {
// Relies on the getters setting `error` whenever they leave `value` empty. The line is logged on
// each call, so for an optional field test has() first or use the getter without a fallback.
template <class T>
T orFallback(const ConfigResult<T>& r, T fallback) {
  if (r.value) return *r.value;
  Log::error(LogTag::Config, r.error);
  return fallback;
}
}  // namespace

std::string ConfigRecord::getString(std::string_view field, std::string fallback) const {
  return orFallback(getString(field), std::move(fallback));
}
int ConfigRecord::getInt(std::string_view field, int fallback) const { return orFallback(getInt(field), fallback); }
float ConfigRecord::getFloat(std::string_view field, float fallback) const {
  return orFallback(getFloat(field), fallback);
}
bool ConfigRecord::getBool(std::string_view field, bool fallback) const { return orFallback(getBool(field), fallback); }

const json& ConfigRecord::raw() const { return *json_; }

std::map<std::string, std::string> ConfigRecord::toStringMap() const {
  std::map<std::string, std::string> out;
  for (auto it = json_->begin(); it != json_->end(); ++it) {
    // Strings are handled before the other primitives because dump() would put quotes around them.
    // {"a":"x","n":3,"z":null} gives a = x and n = 3, without z.
    if (it->is_string()) out[it.key()] = it->get<std::string>();
    else if (it->is_primitive() && !it->is_null()) out[it.key()] = it->dump();
  }
  return out;
}

// Each value becomes a JSON string, so types don't survive a round trip through toStringMap(): a
// number 3 comes back as "3", which getInt() refuses.
ConfigRecord ConfigRecord::fromStringMap(const std::map<std::string, std::string>& map, std::string file) {
  auto object = json::object();
  for (const auto& [k, v] : map) object[k] = v;
  return fromJson(object, std::move(file));
}

std::string ConfigRecord::dump() const {
  // Replace invalid UTF-8 rather than throw: record text may come from outside.
  return json_->dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace qv
