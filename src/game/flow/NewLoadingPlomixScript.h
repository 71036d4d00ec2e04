#pragma once
// The publisher-logo intro, one chain of out-back tweens started when it starts:
//
//   Canvas hidden; BlueBackGround slides to local (0, 0, 0) over 1 s;
//   then Girl scales to 1 over 0.4 s; then each of the three Letters to 1 over 0.3 s, one after
//   the other; then TLKText and Canvas show and GirlsObj's animator is enabled.
//
// Every link of the chain checks its object; a missing one is skipped so the chain still ends.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class NewLoadingPlomixScript : public Script<NewLoadingPlomixScript> {
 public:
  Ref<GameObject> BlueBackGround;
  Ref<GameObject> Girl;
  std::array<Ref<GameObject>, 3> Letters;
  Ref<GameObject> TLKText;
  Ref<GameObject> Canvas;
  Ref<GameObject> GirlsObj;

  static constexpr float kSlideSeconds = 1.f;
  static constexpr float kGirlSeconds = 0.4f;
  static constexpr float kLetterSeconds = 0.3f;

  void start() override;
  void remapRefs(const CloneMap& map) override;

 private:
  void ScaleLetter(int index);
  void Finish();
};

}  // namespace qv
