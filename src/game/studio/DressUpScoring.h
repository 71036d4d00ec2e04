#pragma once
// Judging a finished look and the round's end (see DressUp.h, scoring): the state the verdicts and
// the versus reveal keep, and the scene objects they show, set by the scene content. Unset
// references are skipped.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qv {

struct DressUpScoring {
  // State, fresh with every scene's controller.
  int countscoring = 0;  // reward draws made in this scene (the first scoring makes 20)
  int StyleScore = 0;    // the free round's style draw
  int MyDressScore = 0, MyMakeUpScore = 0, MyJewlryScore = 0;
  int OtherDressScore = 0, OtherMakeUpScore = 0, OtherJewlryScore = 0;
  float MyResults = 0, OtherResult = 0;  // each contestant's bar, 0..1: a section adds score / 30
  int MyStyleScoreValue = 0, OtherStyleScoreValue = 0;  // 0..10
  int moveno = 0;    // reveal step: 1..3 while sections are revealed, 4 once it is over
  std::string Tag;   // the style tag given in this round ("" when none)

  // The versus reveal: the three section tags (dress, make-up, jewellery), the board that flips
  // (its child 5 holds a particle effect), the board's label group, the versus banner ("VrsBack").
  std::vector<Ref<GameObject>> ResultsTag;
  Ref<GameObject> Board, ScoreTypes, Vrs;
  // Each contestant's bar and latest score, and the six section texts (hidden until drawn).
  Ref<ui::Image> MyBar, OtherBar;
  Ref<ui::Text> MyScore, OtherScore;
  Ref<ui::Text> DressScoreYou, MakeUpScoreYou, JewllaryScoreYou, DressScoreOther, MakeUpScoreOther, JewllaryScoreOther;
  // The free round's failed panel.
  Ref<GameObject> FailedPanel;

  void remap(const CloneMap& map) {
    for (auto& t : ResultsTag) t.remap(map);
    for (auto* r : {&Board, &ScoreTypes, &Vrs, &FailedPanel}) r->remap(map);
    for (auto* i : {&MyBar, &OtherBar}) i->remap(map);
    for (auto* t : {&MyScore, &OtherScore, &DressScoreYou, &MakeUpScoreYou, &JewllaryScoreYou, &DressScoreOther,
                    &MakeUpScoreOther, &JewllaryScoreOther}) {
      t->remap(map);
    }
  }
};

}  // namespace qv
