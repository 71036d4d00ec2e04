#pragma once
// What every launch of the game does before its first scene loads, as a new process would:
// session state and runtime queues start fresh, the SDK stand-ins get the device's data folder,
// the toast overlay is installed, and the runtime's start-up hooks run (its launch count and
// AppMetrica now, its services after the first scene has loaded).
namespace qv {

class SceneManager;

void prepareGameLaunch(SceneManager& scenes);

}  // namespace qv
