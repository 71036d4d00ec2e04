/*
 * Maps resource paths to builder functions in one process-wide table, which must be filled by
 * Register before Instantiate can find a path.
 */
#include "monetization/core/PrefabLibrary.h"

#include <map>

#include "engine/core/World.h"
#include "monetization/logger/Message.h"

namespace qv {
namespace {

std::map<std::string, PrefabLibrary::Builder>& builders() {
  static std::map<std::string, PrefabLibrary::Builder> b;
  return b;
}

}  // namespace

// Registering a path again replaces its builder.
void PrefabLibrary::Register(const std::string& path, Builder builder) { builders()[path] = std::move(builder); }

bool PrefabLibrary::Has(const std::string& path) { return builders().count(path) > 0; }

GameObject* PrefabLibrary::Instantiate(const std::string& path) {
  auto it = builders().find(path);
  // An empty builder is treated like an unknown path, since calling it would throw.
  if (it == builders().end() || !it->second) {
    Message::LogError(Tag::SDK, "No prefab at resource path \"" + path + "\"");
    return nullptr;
  }
  return &it->second(World::current());
}

}  // namespace qv
