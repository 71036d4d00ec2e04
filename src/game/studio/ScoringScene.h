#pragma once
// A label that shows a stored score: when it starts it reads the int under `SceneName` (the score)
// and under `LevelPlayed` (rounds played) and shows the score, or the score it showed before when
// more than one round was played and the stored one is lower.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Text.h"

namespace qv {

class ScoringScene : public Script<ScoringScene> {
 public:
  static void describe(OpTable<ScoringScene>&) {}
  static inline Singleton<ScoringScene> instance;

  std::string SceneName, LevelPlayed;  // the stored keys read
  Ref<ui::Text> ScoreText;             // the label; this object's own text when unset
  int ScoreValue = 0, Levelcount = 0, oldscore = 0;

  void start() override;
  void remapRefs(const CloneMap& map) override { ScoreText.remap(map); }
};

}  // namespace qv
