#include "monetization/configurations/ConfigurationLoader.h"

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
  // Parsed here rather than through ConfigRecord so that a parse error never quotes the file's
  // text: records hold keys and tokens.
  try {
    object = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& e) {
    failure = file + ": not JSON (syntax error at byte " + std::to_string(e.byte) + ")";
    return nullptr;
  } catch (const nlohmann::json::exception&) {
    // A number beyond the range of a double; the parser's message would quote it.
    failure = file + ": not usable JSON (a number out of range)";
    return nullptr;
  }
  return &object;
}

void ConfigurationLoader::Report(const std::string& failure) {
  Message::LogError(Tag::SDK, "Configuration record failed: " + failure);
}

}  // namespace qv
