/*
 * Stateless steps that find their targets through Refs or the DressUp singleton. Slides are
 * chained by completion callbacks: each step starts the next, and a missing object is passed over
 * at once so that the chain still reaches its end. The callbacks hold Refs and look the object up
 * again when they run, as it may be gone by then. GameManager::DescriptionBool is the shared flag
 * that lets handOverToSearch act once for each time it is set.
 */
#include "game/description/DescriptionPanelSteps.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/state/GameManager.h"
#include "game/studio/DressUp.h"

namespace qv::description {
namespace {

GameObject* childOf(GameObject& parent, int index) {
  Transform& t = parent.transform();
  // A card with two children has indexes 0 and 1, so asking for 2 gives nullptr.
  return index < t.childCount() ? &t.child(index)->gameObject() : nullptr;
}

void slideTo(GameObject* target, Vec3 to, float seconds, Ease ease, std::function<void()> done) {
  // done runs even without a target; otherwise one missing child would stop every later step.
  if (!target) {
    if (done) done();
    return;
  }
  TweenHandle t = Tweens::moveLocal(*target, to, seconds).setEase(ease);
  if (done) t.setOnComplete(std::move(done));
}

}  // namespace

void showPlayerAvatar() {
  DressUp* d = DressUp::instance;
  if (!d) return;
  DressUpPanels& p = d->panels;
  // PicNo counts from 1, so 3 picks index 2. A PicNo of 0 gives -1, which the range check rejects,
  // and the current sprite stays.
  const int index = Prefs::getInt("PicTrue") == 1 ? Prefs::getInt("PicNo") - 1 : 0;
  if (ui::Image* photo = p.MyPhoto.get()) {
    if (index >= 0 && size_t(index) < p.MyProfilePhotos.size()) photo->sprite = p.MyProfilePhotos[size_t(index)];
    photo->setEnabled(true);
  }
  if (GameObject* fallback = p.MyDefaultPhoto.get()) fallback->setActive(false);
}

void slideCard(const Ref<GameObject>& card, const CardSlide& to, float seconds, Ease ease, std::function<void()> done) {
  GameObject* c = card.get();
  if (!c) {
    if (done) done();
    return;
  }
  Ref<GameObject> ref = card;
  // The lambdas are mutable so that done can be moved on from step to step.
  slideTo(c, to.card, seconds, ease, [ref, to, seconds, ease, done = std::move(done)]() mutable {
    GameObject* parent = ref.get();
    GameObject* first = parent ? childOf(*parent, 1) : nullptr;
    slideTo(first, to.child1, seconds, ease, [ref, to, seconds, ease, done = std::move(done)]() mutable {
      GameObject* p = ref.get();
      slideTo(p ? childOf(*p, 2) : nullptr, to.child2, seconds, ease, std::move(done));
    });
  });
}

void addFill(const Ref<ui::Image>& bar, float amount) {
  ui::Image* image = bar.get();
  if (!image) return;
  Ref<ui::Image> ref = bar;
  // Both ends are fixed at the call: a bar at 0.2 given 0.3 runs to 0.5.
  Tweens::value(image->gameObject(), image->fillAmount(), image->fillAmount() + amount, 1.f, [ref](float v) {
    if (ui::Image* i = ref.get()) i->setFillAmount(v);
  });
}

BarValues drawBarValues(int played) {
  BarValues v;
  v.barvalur = float(played) / 7.f;
  v.shown = played == 0 ? 0.05f : v.barvalur;
  // 3 played gives 0.43 and a draw from 0.53 to 0.63. 6 played gives 0.857, where adding 0.2 would
  // pass a full bar, so the wide range is used.
  v.other = v.barvalur > 0.85f ? Random::range(0.1f, 0.9f) : Random::range(v.barvalur + 0.1f, v.barvalur + 0.2f);
  return v;
}

bool handOverToSearch() {
  GameManager& gm = GameManager::Instance();
  if (!gm.DescriptionBool) return false;
  // Cleared before the search starts, so a further call returns false.
  gm.DescriptionBool = false;
  if (DressUp* d = DressUp::instance) d->CallIconCouroutin();
  return true;
}

}  // namespace qv::description
