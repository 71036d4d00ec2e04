#include "monetization/configurations/RecordReader.h"

#include <limits>

namespace qv {
namespace {

const char* kindOf(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "boolean";
    case nlohmann::json::value_t::string: return "string";
    case nlohmann::json::value_t::array: return "array";
    case nlohmann::json::value_t::object: return "object";
    case nlohmann::json::value_t::number_float: return "decimal number";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "whole number";
    default: return "other value";
  }
}

}  // namespace

RecordReader::RecordReader(const nlohmann::json& object, std::string file, std::string prefix, FieldFaults faults)
    : object_(object), file_(std::move(file)), prefix_(std::move(prefix)), faults_(faults) {
  if (!object_.is_object()) Fail(std::string("must be a JSON object, found ") + kindOf(object_));
}

void RecordReader::Fail(std::string_view message) {
  // The first failure wins; later ones are usually its consequences.
  if (!error_.empty()) return;
  error_ = file_ + ": " + (prefix_.empty() ? "" : "field \"" + prefix_ + "\" ") + std::string(message);
}

// With the prefix "Admob.AdUnitsInfo[2]", the field "AdType" becomes
// "Admob.AdUnitsInfo[2].AdType".
std::string RecordReader::Path(std::string_view field) const {
  return prefix_.empty() ? std::string(field) : prefix_ + "." + std::string(field);
}

void RecordReader::FailField(std::string_view field, std::string_view what, const nlohmann::json& found) {
  if (!error_.empty()) return;
  std::string message = file_ + ": field \"" + Path(field) + "\" must be " + std::string(what) + ", found " + kindOf(found);
  if (faults_ == FieldFaults::Skip) {
    skipped_.push_back(std::move(message));
  } else {
    error_ = std::move(message);
  }
}

void RecordReader::Absorb(const RecordReader& inner) {
  if (error_.empty()) error_ = inner.error_;
  skipped_.insert(skipped_.end(), inner.skipped_.begin(), inner.skipped_.end());
}

// An explicit null in the record does count as found, so it fails the type check instead of
// keeping the default.
const nlohmann::json* RecordReader::Find(std::string_view field) const {
  if (!error_.empty() || !object_.is_object()) return nullptr;
  auto it = object_.find(std::string(field));
  return it == object_.end() ? nullptr : &*it;
}

void RecordReader::Read(std::string_view field, bool& out) {
  const nlohmann::json* j = Find(field);
  if (!j) return;
  if (!j->is_boolean()) return FailField(field, "true or false", *j);
  out = j->get<bool>();
}

void RecordReader::Read(std::string_view field, int& out) {
  const nlohmann::json* j = Find(field);
  if (!j) return;
  // Tested first because is_number_integer is also true for unsigned values. Comparing as unsigned
  // keeps huge numbers from turning negative: 2147483647 passes and 3000000000 fails.
  if (j->is_number_unsigned()) {
    const auto v = j->get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return FailField(field, "a whole number in int range", *j);
    out = static_cast<int>(v);
    return;
  }
  // A number written as 10.0 is a decimal to the parser and fails here.
  if (!j->is_number_integer()) return FailField(field, "a whole number", *j);
  const auto v = j->get<std::int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
    return FailField(field, "a whole number in int range", *j);
  }
  out = static_cast<int>(v);
}

void RecordReader::Read(std::string_view field, float& out) {
  const nlohmann::json* j = Find(field);
  if (!j) return;
  if (!j->is_number()) return FailField(field, "a number", *j);
  out = j->get<float>();
}

void RecordReader::Read(std::string_view field, std::string& out) {
  const nlohmann::json* j = Find(field);
  if (!j) return;
  if (!j->is_string()) return FailField(field, "a string", *j);
  out = j->get<std::string>();
}

void RecordReader::Read(std::string_view field, std::vector<std::string>& out) {
  const nlohmann::json* j = Find(field);
  if (!j) return;
  if (!j->is_array()) return FailField(field, "an array of strings", *j);
  // Collected aside so that a wrong item leaves `out` as it was.
  std::vector<std::string> items;
  for (const auto& item : *j) {
    if (!item.is_string()) return FailField(field, "an array of strings", item);
    items.push_back(item.get<std::string>());
  }
  out = std::move(items);
}

void RecordReader::Read(std::string_view field, Vec2& out) {
  const nlohmann::json* j = Find(field);
  if (!j) return;
  if (!j->is_object()) return FailField(field, "an object {\"x\", \"y\"}", *j);
  RecordReader inner(*j, file_, Path(field), faults_);
  inner.Read("x", out.x);
  inner.Read("y", out.y);
  Absorb(inner);
}

// Names match exactly, case included. For Disabled, GDPR, Other, both "GDPR" and 1 give index 1,
// while "gdpr", 3, -1 and 1.0 fail. False means absent or failed, with `index` untouched.
bool RecordReader::ReadEnumIndex(std::string_view field, int& index, const std::vector<std::string_view>& names) {
  const nlohmann::json* j = Find(field);
  if (!j) return false;
  std::string allowed;
  for (auto n : names) allowed += (allowed.empty() ? "" : ", ") + std::string(n);
  if (j->is_string()) {
    const std::string text = j->get<std::string>();
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] == text) {
        index = static_cast<int>(i);
        return true;
      }
    }
    FailField(field, "one of " + allowed, *j);
    return false;
  }
  if (j->is_number_integer() || j->is_number_unsigned()) {
    // An unsigned value beyond the signed range turns negative here and is refused by the lower
    // bound.
    const auto v = j->get<std::int64_t>();
    if (v >= 0 && v < static_cast<std::int64_t>(names.size())) {
      index = static_cast<int>(v);
      return true;
    }
  }
  FailField(field, "one of " + allowed + " (or its number)", *j);
  return false;
}

void RecordReader::ReadNested(std::string_view field, const std::function<void(RecordReader&)>& read) {
  const nlohmann::json* j = Find(field);
  if (!j) return;
  if (!j->is_object()) return FailField(field, "an object", *j);
  RecordReader inner(*j, file_, Path(field), faults_);
  read(inner);
  Absorb(inner);
}

void RecordReader::ReadEach(std::string_view field, const std::function<void(RecordReader&)>& read,
                            const std::function<void()>& clear) {
  const nlohmann::json* j = Find(field);
  if (!j) return;
  if (!j->is_array()) return FailField(field, "an array", *j);
  clear();
  for (size_t i = 0; i < j->size(); ++i) {
    const nlohmann::json& item = (*j)[i];
    if (!item.is_object()) {
      FailField(std::string(field) + "[" + std::to_string(i) + "]", "an object", item);
      if (!ok()) return;
      continue;
    }
    RecordReader inner(item, file_, Path(field) + "[" + std::to_string(i) + "]", faults_);
    read(inner);
    Absorb(inner);
    if (!ok()) return;
  }
}

}  // namespace qv
