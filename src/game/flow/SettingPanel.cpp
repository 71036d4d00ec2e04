#include "game/flow/SettingPanel.h"

#include "engine/ui/Image.h"
#include "game/flow/MainMenu.h"
#include "game/state/GameManager.h"

namespace qv {

void SettingPanel::onEnable() {
  if (!soundPicture) return;
  GameObject* icon = gameObject().world().find(MainMenu::kSoundObject);
  ui::Image* image = icon ? icon->getComponent<ui::Image>() : nullptr;
  if (!image) return;
  if (SpritePtr picture = soundPicture(GameManager::Instance().SoundOn)) image->sprite = picture;
}

}  // namespace qv
