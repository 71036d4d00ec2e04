#pragma once
// The runtime's privacy-policy panel as a prefab, at the resource path kPath:
//
//   PrivacyPolicyPanel (Canvas, sorting order 1000; PrivacyPolicyPanel; EventSystemEnabler)
//     Dim            full-screen shade that takes every press
//     Window         the panel: Title, Body, AcceptButton ("Accept"), LinkButton ("VisitLink")
namespace qv {

class GameObject;
class World;

class PrivacyPolicyPanelPrefab {
 public:
  PrivacyPolicyPanelPrefab() = delete;

  static constexpr const char* kPath = "QVMonetization/PrivacyPolicyPanel";

  static GameObject& Build(World& world);
  // Adds the prefab to the PrefabLibrary (again is harmless).
  static void Register();
};

}  // namespace qv
