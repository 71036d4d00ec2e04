#pragma once
// Prefabs by resource path: the runtime's own panels (and later the game's) are built by code and
// instantiated from a path named in a configuration record ("QVMonetization/PrivacyPolicyPanel").
//
//   PrefabLibrary::Register("QVMonetization/PrivacyPolicyPanel", BuildPrivacyPanel);
//   GameObject* panel = PrefabLibrary::Instantiate(record.PanelPath);
//
// A path that names no prefab gives nullptr after one "[SDK]" error line. Main thread only.
#include <functional>
#include <string>

namespace qv {

class GameObject;
class World;

class PrefabLibrary {
 public:
  PrefabLibrary() = delete;

  // Builds the prefab's root object (with its children) in `world`'s active scene.
  using Builder = std::function<GameObject&(World&)>;

  static void Register(const std::string& path, Builder builder);
  static bool Has(const std::string& path);
  // A new copy of the prefab in the current world, or nullptr.
  static GameObject* Instantiate(const std::string& path);
};

}  // namespace qv
