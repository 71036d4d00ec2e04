#include "game/profile/PictureSelection.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "game/flow/MainSelection.h"
#include "game/state/GameManager.h"
#include "game/state/StoredKeys.h"

namespace qv {

void PictureSelection::describe(OpTable<PictureSelection>& ops) { ops.add("SelectPic", &PictureSelection::SelectPic); }

void PictureSelection::remapRefs(const CloneMap& map) {
  for (auto& r : Ticks) r.remap(map);
  for (auto& r : AvtarLocks) r.remap(map);
  MyPic.remap(map);
}

int PictureSelection::ChosenAvatar(int count) {
  // PicTrue marks that a choice was made; without it PicNo is ignored.
  if (Prefs::getInt(keys::PicTrue, 0) != 1) return 1;
  const int n = Prefs::getInt(keys::PicNo, 0);
  // A stored number beyond the list falls back to 1: with count 12, 12 is kept and 13 gives 1.
  return n >= 1 && n <= count ? n : 1;
}

void PictureSelection::Tick(int avatar) {
  // Sets every tick, not just the new one, so the previous choice is cleared: avatar 3 lights
  // index 2 alone.
  for (size_t i = 0; i < Ticks.size(); ++i)
    if (GameObject* t = Ticks[i].get()) t->setActive(static_cast<int>(i) == avatar - 1);
}

void PictureSelection::ShowOnHub(int avatar, bool both) {
  MainSelection* hub = MainSelection::Instance;
  // The photos belong to the hub, so without it, or with a number it has no photo for, the images
  // stay as they are.
  if (!hub || avatar < 1 || avatar > static_cast<int>(hub->Photos.size())) return;
  const SpritePtr& photo = hub->Photos[avatar - 1];
  if (ui::Image* pic = MyPic.get()) {
    pic->sprite = photo;
    pic->setEnabled(true);
    if (pic->transform().childCount() > 0) pic->transform().child(0)->gameObject().setActive(false);
  }
  if (both)
    if (ui::Image* second = hub->MyPic2.get()) second->sprite = photo;
}

void PictureSelection::onEnable() {
  const int count = static_cast<int>(Ticks.size());
  const int avatar = ChosenAvatar(count);
  Tick(avatar);
  // False leaves the hub's second image alone; only an actual selection changes it.
  ShowOnHub(avatar, false);
  const int open = Prefs::getInt(keys::UnlockAvatarCounter, 0);
  // Bounded by both the counter and the list: a counter of 3 opens locks 0 to 2, and a counter
  // larger than the list opens them all.
  for (int i = 0; i < open && i < static_cast<int>(AvtarLocks.size()); ++i) {
    GameObject* lock = AvtarLocks[i].get();
    if (!lock) continue;
    if (Transform* parent = lock->transform().parent())
      if (auto* b = parent->gameObject().getComponent<ui::Button>()) b->setInteractable(true);
    lock->setActive(false);
  }
}

void PictureSelection::SelectPic(int picno) {
  // Rejected before anything is ticked or stored, so a bad number leaves the earlier choice
  // intact.
  if (picno < 1 || picno > static_cast<int>(Ticks.size())) {
    Log::write(LogLevel::Warning, "SelectPic: no avatar " + std::to_string(picno));
    return;
  }
  Tick(picno);
  GameManager& session = GameManager::Instance();
  session.PhotoNo = picno;
  Prefs::setInt(keys::PicNo, picno);
  Prefs::setInt(keys::PicTrue, 1);
  ShowOnHub(picno, true);
  session.PicSelected = true;
}

}  // namespace qv
