#pragma once
// The runtime's no-internet panel as a prefab, at the resource path kPath:
//
//   InternetPanel (Canvas, sorting order 1100; InternetPanelObject; EventSystemEnabler)
//     Dim            full-screen shade that takes every press
//     Window         Title, Body, RetryButton ("PanelRetryButton"), WifiButton ("ShowToast")
//
// The panel's configuration is the InternetPanelConfiguration record, read when it is built.
namespace qv {

class GameObject;
class World;

class InternetPanelPrefab {
 public:
  InternetPanelPrefab() = delete;

  static constexpr const char* kPath = "QVMonetization/InternetPanel";

  static GameObject& Build(World& world);
  // Adds the prefab to the PrefabLibrary (again is harmless).
  static void Register();
};

}  // namespace qv
