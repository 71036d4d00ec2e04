/*
 * Looks up link text in a config record, with an empty string as the fallback.
 */
#include "game/flow/GameLinks.h"

#include "engine/resource/Resources.h"

namespace qv {

std::string GameLinks::get(const char* field) { return Resources::config(kResourcePath).getString(field, ""); }

std::string GameLinks::appDetailsPage() {
  const ConfigRecord links = Resources::config(kResourcePath);
  const std::string prefix = links.getString("StoreAppDetails", "");
  const std::string id = links.getString("ApplicationIdentifier", "");
  // Either part missing gives an empty string, so half an address is never returned.
  return prefix.empty() || id.empty() ? std::string() : prefix + id;
}

}  // namespace qv
