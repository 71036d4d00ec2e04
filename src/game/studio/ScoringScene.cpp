#include "game/studio/ScoringScene.h"

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"

namespace qv {

void ScoringScene::start() {
  instance.claim(*this);
  ScoreValue = Prefs::getInt(SceneName, 0);
  Levelcount = Prefs::getInt(LevelPlayed, 0);
  int shown = ScoreValue;
  if (Levelcount > 1 && ScoreValue < oldscore) {
    shown = oldscore;
  } else {
    oldscore = ScoreValue;
  }
  ui::Text* text = ScoreText ? ScoreText.get() : gameObject().getComponent<ui::Text>();
  if (text) text->text = std::to_string(shown);
}

}  // namespace qv
