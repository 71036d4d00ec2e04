#include "monetization/configurations/ConfigurationLoader.h"

#include "engine/resource/JsonText.h"
#include "engine/resource/Resources.h"
#include "monetization/logger/Message.h"

namespace qv {

const nlohmann::json* ConfigurationLoader::Fetch(const std::string& path, std::string& file, std::string& failure) {
  // Kept per thread so the returned object outlives this call; records are read on the main thread.
  thread_local nlohmann::json object;
  file = path + ".json";
  const std::optional<std::string> text = Resources::text(path);
  if (!text) {
    failure = file + ": missing or unreadable";
    return nullptr;
  }
  // Read here rather than through ConfigRecord so that failures name the record's own log tag.
  std::string why;
  std::vector<std::string> duplicates;
  if (!JsonText::parse(*text, object, why, duplicates)) {
    failure = file + ": " + why;
    return nullptr;
  }
  for (const std::string& key : duplicates) {
    Message::LogWarning(Tag::SDK, "Configuration record " + file + ": key \"" + key +
                                      "\" is given more than once; the last one is used");
  }
  return &object;
}

void ConfigurationLoader::Report(const std::string& failure) {
  Message::LogError(Tag::SDK, "Configuration record failed: " + failure);
}

}  // namespace qv
