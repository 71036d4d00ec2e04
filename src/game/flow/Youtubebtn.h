#pragma once
// The one-time video-channel reward button.
//
//   enabled   stays shown only when the remote setting "YouTubeBtn" is true (false when absent)
//             and "YoutubeBtnClicked" is not 1; otherwise it hides itself.
//   GoToLink  once ever: opens URL, adds 500 to "TotalCoins", writes "YoutubeBtnClicked" = 1,
//             hides the button, plays the particles of the object named "CoinsParticle" and
//             CoinSound (which lives on another object, so hiding the button does not stop it).
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class Youtubebtn : public Script<Youtubebtn> {
 public:
  static void describe(OpTable<Youtubebtn>& ops) { ops.add("GoToLink", &Youtubebtn::GoToLink); }

  std::string URL;
  Ref<AudioSource> CoinSound;

  static constexpr int kReward = 500;
  static constexpr const char* kRemoteSetting = "YouTubeBtn";
  static constexpr const char* kParticles = "CoinsParticle";

  void onEnable() override;
  void remapRefs(const CloneMap& map) override { CoinSound.remap(map); }

  void GoToLink();
};

}  // namespace qv
