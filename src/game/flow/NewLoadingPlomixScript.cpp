/*
 * Plays the logo intro as a chain in which the completion callback of each tween starts the next
 * step. The background leads to the girl, ScaleLetter then walks the letters by calling itself
 * with the next index, and Finish reveals the remaining objects.
 */
#include "game/flow/NewLoadingPlomixScript.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"

namespace qv {

void NewLoadingPlomixScript::remapRefs(const CloneMap& map) {
  BlueBackGround.remap(map);
  Girl.remap(map);
  for (auto& letter : Letters) letter.remap(map);
  TLKText.remap(map);
  Canvas.remap(map);
  GirlsObj.remap(map);
}

void NewLoadingPlomixScript::start() {
  if (GameObject* c = Canvas.get()) c->setActive(false);
  // The callbacks hold a Ref instead of a bare this and look it up again when they run, so the
  // chain stops quietly if the component is gone by then.
  auto scaleGirl = [self = Ref<NewLoadingPlomixScript>(this)] {
    NewLoadingPlomixScript* intro = self.get();
    if (!intro) return;
    GameObject* girl = intro->Girl.get();
    if (!girl) return intro->ScaleLetter(0);
    Tweens::scale(*girl, Vec3::one(), kGirlSeconds).setEase(Ease::OutBack).setOnComplete([self] {
      if (NewLoadingPlomixScript* i = self.get()) i->ScaleLetter(0);
    });
  };
  GameObject* background = BlueBackGround.get();
  // With no background to slide, the girl's step is called directly, because no tween would ever
  // complete to trigger it.
  if (!background) return scaleGirl();
  Tweens::moveLocal(*background, {0, 0, 0}, kSlideSeconds).setEase(Ease::OutBack).setOnComplete(scaleGirl);
}

void NewLoadingPlomixScript::ScaleLetter(int index) {
  // An index one past the last letter ends the walk; with three letters, index 3 leads to Finish.
  if (index >= static_cast<int>(Letters.size())) return Finish();
  GameObject* letter = Letters[index].get();
  // An unassigned letter takes no time: the next one starts at once.
  if (!letter) return ScaleLetter(index + 1);
  Tweens::scale(*letter, Vec3::one(), kLetterSeconds)
      .setEase(Ease::OutBack)
      .setOnComplete([self = Ref<NewLoadingPlomixScript>(this), index] {
        if (NewLoadingPlomixScript* intro = self.get()) intro->ScaleLetter(index + 1);
      });
}

void NewLoadingPlomixScript::Finish() {
  if (GameObject* text = TLKText.get()) text->setActive(true);
  if (GameObject* c = Canvas.get()) c->setActive(true);
  if (GameObject* girls = GirlsObj.get()) {
    if (auto* animator = girls->getComponent<Animator>()) animator->setEnabled(true);
  }
}

}  // namespace qv
