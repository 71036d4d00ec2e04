#pragma once
// The app-flow scenes of the build table after the launch scenes: the two loading screens and the
// minimal selection, wheel and developer scenes (PlaceholderScenes.h), in the order registered.
// Called once per launch; it also starts the run-wide picture turn of the promotion screen at
// its first picture again, as a new process would.
namespace qv {

class SceneManager;

void registerFlowScenes(SceneManager& scenes);

}  // namespace qv
