#include "game/description/MultiDescriptionPanel.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/GameLogTag.h"
#include "game/description/DescriptionPanelSteps.h"

namespace qv {

void MultiDescriptionPanel::describe(OpTable<MultiDescriptionPanel>& ops) {
  ops.add("BarFillingToshow", &MultiDescriptionPanel::BarFillingToshow);
}

void MultiDescriptionPanel::onEnable() {
  instance.claim(*this);
  description::showPlayerAvatar();
  if (ui::Image* bar = MyBar.get()) bar->setFillAmount(0);
  description::slideCard(MyPanel, {{-211.4f, -117, 0}, {-1, -205, 0}, {-4, -280, 0}}, 0.5f, Ease::OutBounce);
  Ref<GameObject> badge = Vrs;
  description::slideCard(OtherPanel, {{199.4f, -117, 0}, {-1, -205, 0}, {-4, -280, 0}}, 0.5f, Ease::OutBounce, [badge] {
    description::handOverToSearch();
    if (GameObject* b = badge.get()) Tweens::moveLocal(*b, {0, -149, 0}, 0.5f).setEase(Ease::OutBounce);
  });
}

void MultiDescriptionPanel::remapRefs(const CloneMap& map) {
  for (auto* r : {&MyPanel, &OtherPanel, &Vrs}) r->remap(map);
  for (auto* r : {&MyBar, &OtherBar, &OtherBackbgImage}) r->remap(map);
}

void MultiDescriptionPanel::BarFillingToshow() {
  const description::BarValues v = description::drawBarValues(Prefs::getInt("MultiLevelPlayed"));
  barvalur = v.barvalur;
  OtherVlue = v.other;
  description::addFill(MyBar, v.shown);
  description::addFill(OtherBar, OtherVlue);
  char line[32];
  // The text with a value such as 0.500 takes 17 characters, well within the buffer.
  std::snprintf(line, sizeof line, "OTHER VALUE %.3f", double(OtherVlue));
  Log::info(LogTag::DressUp, line);
}

}  // namespace qv
