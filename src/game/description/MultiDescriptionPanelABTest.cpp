#include "game/description/MultiDescriptionPanelABTest.h"

#include "engine/store/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/description/DescriptionPanelSteps.h"

namespace qv {

void MultiDescriptionPanelABTest::describe(OpTable<MultiDescriptionPanelABTest>& ops) {
  ops.add("BarFillingToshow", &MultiDescriptionPanelABTest::BarFillingToshow);
}

void MultiDescriptionPanelABTest::onEnable() {
  instance.claim(*this);
  if (ui::Image* bar = MyBar.get()) bar->setFillAmount(0);
  startRoutine(SlideInAfterDelay());
}

void MultiDescriptionPanelABTest::remapRefs(const CloneMap& map) {
  for (auto* r : {&MyPanel, &OtherPanel, &Vrs, &ConnectingTxt}) r->remap(map);
  for (auto* r : {&MyBar, &OtherBar, &OtherBackbgImage}) r->remap(map);
}

Routine MultiDescriptionPanelABTest::SlideInAfterDelay() {
  co_await WaitSeconds{1.2f};
  description::showPlayerAvatar();
  description::slideCard(MyPanel, {{-227.4f, -117, 0}, {-1, -205, 0}, {-4, -295, 0}}, 0.4f, Ease::OutBack);
  Ref<GameObject> connecting = ConnectingTxt;
  // Both chains start together. With all parts present, three steps of 0.4 s end 1.2 s later,
  // about 2.4 s after enabling.
  description::slideCard(OtherPanel, {{227.4f, -117, 0}, {-1, -205, 0}, {-4, -295, 0}}, 0.4f, Ease::OutBack,
                         [connecting] {
                           description::handOverToSearch();
                           // Shown whether or not the hand-over took place, since its result is
                           // not used.
                           if (GameObject* label = connecting.get()) label->setActive(true);
                         });
}

void MultiDescriptionPanelABTest::BarFillingToshow() {
  if (GameObject* badge = Vrs.get()) {
    // Made active before the tween so that the slide is visible.
    badge->setActive(true);
    Tweens::moveLocal(*badge, {0, -149, 0}, 0.5f).setEase(Ease::OutBounce);
  }
  const description::BarValues v = description::drawBarValues(Prefs::getInt("MultiLevelPlayed"));
  // With nothing played this is 0, although the bar itself gains 0.05.
  barvalur = v.barvalur;
  OtherVlue = v.other;
  description::addFill(MyBar, v.shown);
  description::addFill(OtherBar, OtherVlue);
}

}  // namespace qv
