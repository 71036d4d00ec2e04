#pragma once
// The avatar list: one tick per avatar, the locks over the avatars not yet opened (in unlocking
// order; each lock's parent is its avatar's button).
//
//   enabled       the chosen avatar ticked (avatar 1 without a choice) and shown in MyPic; the
//                 first "UnlockAvatar_Counter" locks opened (hidden, their buttons usable)
//   SelectPic(n)  avatar n ticked alone, stored ("PicNo" = n, "PicTrue" = 1, PhotoNo, PicSelected)
//                 and shown at once in MyPic and in the hub's second avatar image
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Image.h"

namespace qv {

class PictureSelection : public Script<PictureSelection> {
 public:
  static void describe(OpTable<PictureSelection>& ops);

  static inline Singleton<PictureSelection> Instance;

  std::vector<Ref<GameObject>> Ticks;      // one per avatar
  std::vector<Ref<GameObject>> AvtarLocks;  // in unlocking order
  Ref<ui::Image> MyPic;

  void awake() override { Instance.claim(*this); }
  void onEnable() override;
  void remapRefs(const CloneMap& map) override;

  void SelectPic(int picno);

  // The avatar every scene shows, 1-based: "PicNo" when "PicTrue" is 1 and it names one of
  // `count` avatars, else 1.
  static int ChosenAvatar(int count);

 private:
  void Tick(int avatar);
  void ShowOnHub(int avatar, bool both);
};

}  // namespace qv
