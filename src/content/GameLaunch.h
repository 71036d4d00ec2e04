#pragma once
// What every launch of the game does before its first scene loads, as a new process would (the
// app calls it on every launch; a scenario's `restart` launches again):
//   - resetForLaunch(): every run-wide value and singleton starts fresh;
//   - the shipped data folder when none is set; the SDK stand-ins get the device's data folder;
//   - the remote configuration serves the shipped "RemoteConfigValues" (unless the device's
//     folder holds its own "firebase/remote_config.json");
//   - the game's pictures and sounds (GameAssets.h) and the toast overlay are installed;
//   - the runtime's start-up hooks: its launch count and AppMetrica now, its services after the
//     first scene has loaded;
//   - the scene table (GameScenes.h) fills the build table.
namespace qv {

class SceneManager;

void launchGame(SceneManager& scenes);

// The one list of what a launch resets: session state, runtime queues, the SDK stand-ins' records
// and the singletons of a world that is gone (a quit runs no destroy hooks).
void resetForLaunch();

}  // namespace qv
