#pragma once
// Loads a configuration record by resource path ("Configurations/SDKConfiguration", the file
// data/Configurations/SDKConfiguration.json):
//
//   const SDKConfiguration sdk = ConfigurationLoader::Load<SDKConfiguration>(MonetizationConfigurationsPath::SDK);
//
// A record that is missing, not JSON, or holds a field of the wrong type logs one error line
// "[SDK] ..." naming the file and the field, and gives a new record: the runtime goes on with the
// record's initial values, never with half of a bad file. `error`, when given, receives the
// failure ("" when the record loaded). `T` has default member values (a new record) and
// `void Read(RecordReader&)`.
#include <string>

#include "monetization/configurations/RecordReader.h"

namespace qv {

class ConfigurationLoader {
 public:
  ConfigurationLoader() = delete;

  template <class T>
  static T Load(const std::string& path, std::string* error = nullptr) {
    std::string file;
    std::string failure;
    if (error) error->clear();
    if (const nlohmann::json* object = Fetch(path, file, failure)) {
      T record;
      RecordReader reader(*object, file);
      record.Read(reader);
      if (reader.ok()) return record;
      failure = reader.error();
    }
    Report(failure);
    if (error) *error = failure;
    return T{};
  }

 private:
  // The record's JSON object, or nullptr with `failure` set; `file` names the data file.
  static const nlohmann::json* Fetch(const std::string& path, std::string& file, std::string& failure);
  static void Report(const std::string& failure);
};

}  // namespace qv
