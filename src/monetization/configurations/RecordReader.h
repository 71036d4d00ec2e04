#pragma once
// Reads the fields of one configuration record from its JSON object, strictly by type.
//
//   RecordReader r(json, "Configurations/SDKConfiguration.json");
//   r.Read("AutoInitialize", AutoInitialize);
//   if (!r.ok()) log(r.error());   // names the file and the field
//
// A field that is absent keeps the value the record already holds (its initial value); a field of
// the wrong type, an enum value that does not exist or an int out of range fails the read. Only the
// first fault is kept. Messages never quote a field's value (records hold keys and tokens).
//
// With FieldFaults::Skip a bad field is a fault of that field only: it keeps its value, its message
// joins skipped(), and the other fields are read. Only an input that is no object fails the read.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace qv {

enum class FieldFaults { Fail, Skip };

class RecordReader {
 public:
  RecordReader(const nlohmann::json& object, std::string file, std::string prefix = "",
               FieldFaults faults = FieldFaults::Fail);

  void Read(std::string_view field, bool& out);
  void Read(std::string_view field, int& out);
  void Read(std::string_view field, float& out);
  void Read(std::string_view field, std::string& out);
  void Read(std::string_view field, std::vector<std::string>& out);
  // {"x": 1, "y": 2}
  void Read(std::string_view field, Vec2& out);
  // An enum given by its name ("GDPR") or its number (1); `names` lists the values in order.
  template <class E>
  void ReadEnum(std::string_view field, E& out, const std::vector<std::string_view>& names) {
    int index = static_cast<int>(out);
    if (ReadEnumIndex(field, index, names)) out = static_cast<E>(index);
  }
  // A nested record: `T::Read(RecordReader&)` reads its fields.
  template <class T>
  void ReadObject(std::string_view field, T& out) {
    ReadNested(field, [&](RecordReader& inner) { out.Read(inner); });
  }
  // An array of nested records.
  template <class T>
  void ReadArray(std::string_view field, std::vector<T>& out) {
    ReadEach(field, [&](RecordReader& inner) {
      T item;
      item.Read(inner);
      out.push_back(std::move(item));
    }, [&] { out.clear(); });
  }

  bool ok() const { return error_.empty(); }
  // "Configurations/AdUnitsSettings.json: field \"Admob.AppKey\" must be a string, found number".
  const std::string& error() const { return error_; }
  // Records a fault of the record as a whole ("not an object").
  void Fail(std::string_view message);
  // With FieldFaults::Skip: one message per field left as it was, in reading order.
  const std::vector<std::string>& skipped() const { return skipped_; }

 private:
  const nlohmann::json* Find(std::string_view field) const;
  void FailField(std::string_view field, std::string_view what, const nlohmann::json& found);
  // Takes over the faults of a reader of one of this record's nested objects.
  void Absorb(const RecordReader& inner);
  std::string Path(std::string_view field) const;
  bool ReadEnumIndex(std::string_view field, int& index, const std::vector<std::string_view>& names);
  void ReadNested(std::string_view field, const std::function<void(RecordReader&)>& read);
  void ReadEach(std::string_view field, const std::function<void(RecordReader&)>& read,
                const std::function<void()>& clear);

  const nlohmann::json& object_;
  std::string file_;
  std::string prefix_;
  FieldFaults faults_;
  std::string error_;
  std::vector<std::string> skipped_;
};

}  // namespace qv
