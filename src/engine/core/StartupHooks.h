#pragma once
// Code that runs by itself when the application starts, without any scene content: once before
// the first scene loads and once after it has loaded (a runtime package starting its services).
//
//   StartupHooks::add(StartupStage::BeforeFirstScene, [] { countLaunch(); });
//   StartupHooks::add(StartupStage::AfterFirstScene, [] { startServices(); });
//   StartupHooks::install(scenes);   // the app, at each launch, before loading build position 0
//
// install() runs the before-hooks at once and the after-hooks right after the first scene-loaded
// notification of `scenes` (every awake and enable of that scene has run). Hooks run in the
// order added. Main thread only.
#include <functional>

namespace qv {

class SceneManager;

enum class StartupStage { BeforeFirstScene, AfterFirstScene };

class StartupHooks {
 public:
  StartupHooks() = delete;

  static void add(StartupStage stage, std::function<void()> hook);
  static void install(SceneManager& scenes);
  // Forgets every hook.
  static void clear();
};

}  // namespace qv
