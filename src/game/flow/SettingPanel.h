#pragma once
// The settings panel of the selection scenes: when it opens, the object named "sound" shows the
// mode-selection controller's sound-on or sound-off picture for GameManager::SoundOn.
//
// The pictures come through `soundPicture`, which the mode-selection controller sets when it
// starts (to its OnS / OffS) and clears when it goes; while it is unset the picture stays as the
// scene made it.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/resource/Sprite.h"

namespace qv {

class SettingPanel : public Script<SettingPanel> {
 public:
  static inline std::function<SpritePtr(bool soundOn)> soundPicture;

  void onEnable() override;
};

}  // namespace qv
