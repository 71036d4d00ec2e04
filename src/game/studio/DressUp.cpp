#include "game/studio/DressUp.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "game/GameLogTag.h"
#include "game/studio/SlotOps.h"

namespace qv {

void DressUp::describe(OpTable<DressUp>& ops) {
  for (const WardrobeCategoryRow& c : wardrobeCategories()) {
    ops.add(std::string(c.select.name), c.select.run);
    ops.add(std::string(c.remove.name), c.remove.run);
    ops.add(std::string(c.resetMarkers.name), c.resetMarkers.run);
  }
  ops.add("RemoveAllBacks", &DressUp::RemoveAllBacks);
  ops.add("DressPartOnAfterWearing", &DressUp::DressPartOnAfterWearing);
  ops.add("SariPartAfterWearing", &DressUp::SariPartAfterWearing);
  ops.add("HandTrue", &DressUp::HandTrue);
  ops.add("TaskPlay", &DressUp::TaskPlay);
  ops.add("SoundsPlay", &DressUp::SoundsPlay);
  // This list holds operations without arguments, which share one member pointer type; those that
  // take a number are added one by one.
  for (auto [name, fn] : std::initializer_list<std::pair<const char*, void (DressUp::*)()>>{
           {"DescriptionOpen", &DressUp::DescriptionOpen},
           {"DescriptionCross", &DressUp::DescriptionCross},
           {"SimpleDescriptionOpen", &DressUp::SimpleDescriptionOpen},
           {"SimpleDescriptionCross", &DressUp::SimpleDescriptionCross},
           {"CallIconCouroutin", &DressUp::CallIconCouroutin},
           {"VersesPanelOpen", &DressUp::VersesPanelOpen},
           {"FalseOtherMainScroller", &DressUp::FalseOtherMainScroller},
           {"SwitchMaingrid", &DressUp::SwitchMaingrid},
           {"OkBtnClickCameraOn", &DressUp::OkBtnClickCameraOn},
           {"CameraZoomingOfchar", &DressUp::CameraZoomingOfchar},
           {"SoundParticlePlayAfterEffect", &DressUp::SoundParticlePlayAfterEffect},
           {"DoneBtn", &DressUp::DoneBtn},
           {"GoForSS", &DressUp::GoForSS},
           {"PicTake", &DressUp::PicTake},
           {"ShareScreen", &DressUp::ShareScreen},
           {"ShareAutoImage", &DressUp::ShareAutoImage},
           {"CrossScreenShot", &DressUp::CrossScreenShot},
           {"BackBtnClicked", &DressUp::BackBtnClicked},
           {"DoneMyChar", &DressUp::DoneMyChar},
           {"OkaybtnOfFailed", &DressUp::OkaybtnOfFailed},
           {"ShowChar", &DressUp::ShowChar},
           {"Next", &DressUp::Next},
           {"NextForAds", &DressUp::NextForAds},
           {"GoMultiAds", &DressUp::GoMultiAds},
           {"NextSelectionForAds", &DressUp::NextSelectionForAds},
           {"MainSelectionGo", &DressUp::MainSelectionGo},
           {"MainSelectionGoForAds", &DressUp::MainSelectionGoForAds},
       }) {
    ops.add(name, fn);
  }
  ops.add("MainSelectionButton", &DressUp::MainSelectionButton);
  describeScoring(ops);
  describeOpponent(ops);
  describeContest(ops);
}

void DressUp::start() {
  instance.claim(*this);
  resetRound();
  if (versusScene()) startVersusRound();
  DescriptionOpen();
}

// Each record of scene references is passed through the clone map. A new member that holds a Ref
// needs its own line here, or a cloned controller would keep the old reference.
void DressUp::remapRefs(const CloneMap& map) {
  for (const WardrobeCategoryRow& c : wardrobeCategories()) {
    (slots.*c.slot).remap(map);  // the shared Maglsutr twice: a remapped ref maps to itself
    for (auto& m : markers.*c.markers) m.remap(map);
  }
  slots.remapBody(map);
  pieces.remap(map);
  effects.remap(map);
  SubmittingPanel.remap(map);
  panels.remap(map);
  scoring.remap(map);
  opponent.remap(map);
  contestPanels.remap(map);
}

namespace {
// The active scene's name, read in place (these run every frame).
std::string_view activeSceneNameOf(const World& world) {
  const SceneManager* scenes = SceneManager::of(world);
  return scenes ? std::string_view(scenes->activeSceneName()) : std::string_view();
}
}  // namespace

std::string DressUp::sceneName() const { return std::string(activeSceneNameOf(world())); }

DressUpTheme DressUp::theme() const { return themeOfScene(activeSceneNameOf(world())); }

const DressUpThemeRow& DressUp::themeRules() const { return themeRowOfScene(activeSceneNameOf(world())); }

std::array<std::vector<Ref<GameObject>>*, 3> DressUp::garmentCollections() {
  const DressUpThemeRow& rules = themeRules();
  const bool wholeDresses = rules.dress == DressKind::Lehengas || rules.dress == DressKind::GarmentObjects;
  return {rules.mexi == MexiKind::Saris ? &pieces.Sari_Collection : nullptr, wholeDresses ? &pieces.Dresses_Obj : nullptr,
          rules.dress == DressKind::Lehengas ? &pieces.Lehngy_Doptas : nullptr};
}

bool DressUp::versusScene() const { return isVersusScene(activeSceneNameOf(world())); }

// The smallest array sets the limit, because the same number indexes all of them. With sizes 12
// and 10, item 11 is refused although the first array has it; item 0 is refused too.
bool DressUp::itemFits(std::string_view op, int i, std::initializer_list<size_t> sizes) const {
  size_t fewest = SIZE_MAX;
  for (size_t s : sizes) fewest = std::min(fewest, s);
  if (i >= 1 && size_t(i) <= fewest) return true;
  Log::warning(LogTag::DressUp, std::string(op) + ": no item " + std::to_string(i) + " (this scene has " +
                              std::to_string(fewest == SIZE_MAX ? 0 : fewest) + ")");
  return false;
}

bool DressUp::wear(const WardrobeCategoryRow& c, int i) {
  QV_ASSERT(c.pictures, "a category worn by the common steps has pictures");
  const auto& pics = pictures.*c.pictures;
  // Checked before anything changes, so a refused number leaves the slot, markers and worn flag as
  // they were.
  if (!itemFits(c.select.name, i, {pics.size(), (markers.*c.markers).size()})) return false;
  const Ref<GameObject>& slot = slots.*c.slot;
  // A category with a removed picture never has its slot hidden by takeOff, so there is nothing to
  // show again.
  if (!c.removedPicture) studio::show(slot);
  // Item numbers start at 1 and the array at 0: item 3 uses pics[2].
  studio::setPicture(slot, pics[size_t(i - 1)]);
  markSelected(c, i);
  if (c.animation == SlotAnimation::Restart) studio::restartAnimation(slot);
  if (c.animation == SlotAnimation::EnableOnly) studio::enableAnimation(slot);
  return true;
}

void DressUp::takeOff(const WardrobeCategoryRow& c) {
  if (c.removedPicture) {
    studio::setPicture(slots.*c.slot, pictures.*c.removedPicture);
  } else {
    studio::hide(slots.*c.slot);
  }
  markRemoved(c);
}

void DressUp::markSelected(const WardrobeCategoryRow& c, int i) {
  TaskPlay();
  // The old highlight goes first, so that just item i stays marked.
  clearMarkers(c);
  studio::highlight(markers.*c.markers, i);
  if (c.worn) worn.*c.worn = true;
  if (c.particle) {
    if (ParticleSystem* p = (effects.*c.particle).get()) p->play();
  }
}

void DressUp::markRemoved(const WardrobeCategoryRow& c) {
  if (c.worn) worn.*c.worn = false;
  SoundsPlay();
  clearMarkers(c);
}

void DressUp::clearMarkers(const WardrobeCategoryRow& c) { studio::resetMarkers(markers.*c.markers); }

void DressUp::TaskPlay() {
  // Draws 0 to 4. A scene with three task sounds stays silent on a draw of 3 or 4.
  const int index = Random::range(0, 5);
  if (index < int(effects.TaskArray.size())) {
    if (AudioSource* s = effects.TaskArray[size_t(index)].get()) s->play();
  }
}

void DressUp::SoundsPlay() {
  // Draws 0 to 3; an index past the array or an empty reference plays nothing.
  const int index = Random::range(0, 4);
  if (index < int(effects.SoundsArray.size())) {
    if (AudioSource* s = effects.SoundsArray[size_t(index)].get()) s->play();
  }
}

}  // namespace qv
