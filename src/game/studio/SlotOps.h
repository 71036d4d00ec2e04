#pragma once
// Small null-safe steps on the scene objects the wardrobe switches: a missing object or component
// is skipped, as the scene content may leave a slot out.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resource/Sprite.h"
#include "game/studio/DressUpMarkers.h"

namespace qv::studio {

void show(const Ref<GameObject>& slot);
void hide(const Ref<GameObject>& slot);
void hideAll(const std::vector<Ref<GameObject>>& objects);
bool showing(const Ref<GameObject>& slot);  // active itself
// The picture of the slot's ui::Image.
void setPicture(const Ref<GameObject>& slot, SpritePtr sprite);
void setFill(const Ref<GameObject>& slot, float amount);
// The slot's Animator: enable it; enable it and restart its default state from the first frame;
// play a named state.
void enableAnimation(const Ref<GameObject>& slot);
void restartAnimation(const Ref<GameObject>& slot);
void playState(const Ref<GameObject>& slot, std::string_view state);

// Every highlight off and every plain frame (the button's first child) on.
void resetMarkers(const MarkerArray& markers);
// Highlight `item` (1-based) on and its plain frame off.
void highlight(const MarkerArray& markers, int item);

}  // namespace qv::studio
