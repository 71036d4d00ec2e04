#include "game/studio/DressUp.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "game/GameLogTag.h"

namespace qv {

DressUp* DressUp::instance = nullptr;

void DressUp::describe(OpTable<DressUp>& ops) {
  ops.add("BgChanger", &DressUp::BgChanger);
  ops.add("DeleteBgs", &DressUp::DeleteBgs);
  ops.add("FalseOtherBgbtn", &DressUp::FalseOtherBgbtn);
  ops.add("DressChange", &DressUp::DressChange);
  ops.add("DeleteDress", &DressUp::DeleteDress);
  ops.add("FalseOtherDress", &DressUp::FalseOtherDress);
  ops.add("TopChange", &DressUp::TopChange);
  ops.add("DeleteTop", &DressUp::DeleteTop);
  ops.add("FalseOtherTop", &DressUp::FalseOtherTop);
  ops.add("MexiChange", &DressUp::MexiChange);
  ops.add("DeleteMexi", &DressUp::DeleteMexi);
  ops.add("FalseOtherMexi", &DressUp::FalseOtherMexi);
  ops.add("ShortDressesChange", &DressUp::ShortDressesChange);
  ops.add("DeleteShortDresses", &DressUp::DeleteShortDresses);
  ops.add("FalseOtherShortFrok", &DressUp::FalseOtherShortFrok);
  ops.add("GlovesChange", &DressUp::GlovesChange);
  ops.add("DeleteGloves", &DressUp::DeleteGloves);
  ops.add("FalseOtherGloves", &DressUp::FalseOtherGloves);
  ops.add("ShrugChange", &DressUp::ShrugChange);
  ops.add("DeleteShrug", &DressUp::DeleteShrug);
  ops.add("FalseOtherShrug", &DressUp::FalseOtherShrug);
  ops.add("MalaChange", &DressUp::MalaChange);
  ops.add("DeleteMala", &DressUp::DeleteMala);
  ops.add("FalseOtherMala", &DressUp::FalseOtherMala);
  ops.add("MagalsutrChange", &DressUp::MagalsutrChange);
  ops.add("DeleteManglsutr", &DressUp::DeleteManglsutr);
  ops.add("FalseOtherManglsutr", &DressUp::FalseOtherManglsutr);
  ops.add("HairChange", &DressUp::HairChange);
  ops.add("Deletewig", &DressUp::Deletewig);
  ops.add("FalseOtherHair", &DressUp::FalseOtherHair);
  ops.add("NecklaceChange", &DressUp::NecklaceChange);
  ops.add("DeleteNeclace", &DressUp::DeleteNeclace);
  ops.add("FalseOtherNeclace", &DressUp::FalseOtherNeclace);
  ops.add("BracletChange", &DressUp::BracletChange);
  ops.add("DeleteBraclet", &DressUp::DeleteBraclet);
  ops.add("FalseOtherBraclet", &DressUp::FalseOtherBraclet);
  ops.add("EaringChange", &DressUp::EaringChange);
  ops.add("DeleteEaring", &DressUp::DeleteEaring);
  ops.add("FalseOtherEarings", &DressUp::FalseOtherEarings);
  ops.add("SkinToneChange", &DressUp::SkinToneChange);
  ops.add("DeleteSkin", &DressUp::DeleteSkin);
  ops.add("FalseOtherSkin", &DressUp::FalseOtherSkin);
  ops.add("BlushChange", &DressUp::BlushChange);
  ops.add("DeleteBlush", &DressUp::DeleteBlush);
  ops.add("FalseOtherBlush", &DressUp::FalseOtherBlush);
  ops.add("EyeChange", &DressUp::EyeChange);
  ops.add("DeleteEyeShade", &DressUp::DeleteEyeShade);
  ops.add("FalseOthereye", &DressUp::FalseOthereye);
  ops.add("LipsStickChange", &DressUp::LipsStickChange);
  ops.add("DeleteLips", &DressUp::DeleteLips);
  ops.add("FalseOtherLips", &DressUp::FalseOtherLips);
  ops.add("CrownChange", &DressUp::CrownChange);
  ops.add("DeleteCROWN", &DressUp::DeleteCROWN);
  ops.add("FalseOtherCrown", &DressUp::FalseOtherCrown);
  ops.add("ShoesChange", &DressUp::ShoesChange);
  ops.add("DeleteShoes", &DressUp::DeleteShoes);
  ops.add("FalseOthershoes", &DressUp::FalseOthershoes);
  ops.add("BagsChange", &DressUp::BagsChange);
  ops.add("DeleteBags", &DressUp::DeleteBags);
  ops.add("FalseOtherBags", &DressUp::FalseOtherBags);
  ops.add("BouqeutChange", &DressUp::BouqeutChange);
  ops.add("DeleteBpuquet", &DressUp::DeleteBpuquet);
  ops.add("FalseOtherBouquets", &DressUp::FalseOtherBouquets);
  ops.add("KarilyBangleLatkanChange", &DressUp::KarilyBangleLatkanChange);
  ops.add("DeleteLatkanKarily", &DressUp::DeleteLatkanKarily);
  ops.add("FalseOtherLatkan", &DressUp::FalseOtherLatkan);
  ops.add("DopatasChange", &DressUp::DopatasChange);
  ops.add("DeleteDopatas", &DressUp::DeleteDopatas);
  ops.add("FalseOtherDopatas", &DressUp::FalseOtherDopatas);
  ops.add("RemoveAllBacks", &DressUp::RemoveAllBacks);
  ops.add("DressPartOnAfterWearing", &DressUp::DressPartOnAfterWearing);
  ops.add("SariPartAfterWearing", &DressUp::SariPartAfterWearing);
  ops.add("HandTrue", &DressUp::HandTrue);
  ops.add("TaskPlay", &DressUp::TaskPlay);
  ops.add("SoundsPlay", &DressUp::SoundsPlay);
}

void DressUp::start() {
  instance = this;
  worn.resetFlags();
}

void DressUp::onDestroy() {
  if (instance == this) instance = nullptr;
}

void DressUp::remapRefs(const CloneMap& map) {
  slots.remap(map);
  layers.remap(map);
  markers.remap(map);
  effects.remap(map);
  SubmittingPanel.remap(map);
}

std::string DressUp::sceneName() const {
  const SceneManager* scenes = SceneManager::of(world());
  return scenes ? scenes->activeScene().name : std::string();
}

DressUpTheme DressUp::theme() const { return themeOfScene(sceneName()); }

bool DressUp::versusScene() const { return isVersusScene(sceneName()); }

bool DressUp::itemFits(std::string_view op, int i, std::initializer_list<size_t> sizes) const {
  size_t fewest = SIZE_MAX;
  for (size_t s : sizes) fewest = std::min(fewest, s);
  if (i >= 1 && size_t(i) <= fewest) return true;
  Log::warning(LogTag::DressUp, std::string(op) + ": no item " + std::to_string(i) + " (this scene has " +
                              std::to_string(fewest == SIZE_MAX ? 0 : fewest) + ")");
  return false;
}

void DressUp::TaskPlay() {
  const int index = Random::range(0, 5);
  if (index < int(effects.TaskArray.size())) {
    if (AudioSource* s = effects.TaskArray[size_t(index)].get()) s->play();
  }
}

void DressUp::SoundsPlay() {
  const int index = Random::range(0, 4);
  if (index < int(effects.SoundsArray.size())) {
    if (AudioSource* s = effects.SoundsArray[size_t(index)].get()) s->play();
  }
}

}  // namespace qv
