#pragma once
// The app-flow scenes of the build table after the launch scenes: the two loading screens and the
// minimal selection, wheel and developer scenes (PlaceholderScenes.h), in the order registered.
// Called once per launch; it also starts the run-wide values of these scenes' classes afresh, as
// a new process would: the promotion screen's picture turn, their singletons, the review record.
namespace qv {

class SceneManager;

void registerFlowScenes(SceneManager& scenes);

}  // namespace qv
