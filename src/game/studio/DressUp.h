#pragma once
// The dress-up scene's controller: one per dress-up scene, reachable through `instance` once it has
// started. It holds the scene's wardrobe references and the worn-state record, and answers the item
// buttons; the visit, the contest and the round's reward figures join it as records of their own.
//
// Contents:
//   1. scene references (set by the scene content) and state records
//   2. wardrobe operations, three per category: select (1-based item number), remove, reset markers
//   3. garment pieces and effects: RemoveAllBacks, the after-wearing reveals, TaskPlay, SoundsPlay
//
// Source files by concern: DressUp.cpp (life cycle, operation table, shared steps),
// DressUpWardrobe.cpp (accessories and make-up), DressUpGarments.cpp (dress, top, mexi, short
// dress, extra pieces), DressUpSkinAndBackground.cpp (skin tone, background).
//
// Theme: a handler that branches on the theme reads the active scene's name (DressUpTheme.h).
// An item number outside the arrays a select indexes does nothing and logs one line:
//   [DressUp] NecklaceChange: no item 11 (this scene has 10)
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/studio/DressUpEffects.h"
#include "game/studio/DressUpLayers.h"
#include "game/studio/DressUpMarkers.h"
#include "game/studio/DressUpPictures.h"
#include "game/studio/DressUpSlots.h"
#include "game/studio/DressUpTheme.h"
#include "game/studio/DressUpWornState.h"

namespace qv {

class DressUp : public Script<DressUp> {
 public:
  // The running scene's controller, set when it starts; nullptr between dress-up scenes.
  static DressUp* instance;
  static void describe(OpTable<DressUp>& ops);

  // 1. Scene references and state ----------------------------------------------------------------
  DressUpSlots slots;
  DressUpLayers layers;
  DressUpPictures pictures;
  DressUpMarkers markers;
  DressUpEffects effects;
  Ref<GameObject> SubmittingPanel;  // versus scenes: its first child's picture mirrors the background

  DressUpWornState worn;

  void start() override;
  void onDestroy() override;
  void remapRefs(const CloneMap& map) override;

  // 2. Wardrobe ----------------------------------------------------------------------------------
  void BgChanger(int i);
  void DeleteBgs();
  void FalseOtherBgbtn();
  void DressChange(int i);
  void DeleteDress();
  void FalseOtherDress();
  void TopChange(int i);
  void DeleteTop();
  void FalseOtherTop();
  void MexiChange(int i);
  void DeleteMexi();
  void FalseOtherMexi();
  void ShortDressesChange(int i);
  void DeleteShortDresses();
  void FalseOtherShortFrok();
  void GlovesChange(int i);
  void DeleteGloves();
  void FalseOtherGloves();
  void ShrugChange(int i);
  void DeleteShrug();
  void FalseOtherShrug();
  void MalaChange(int i);
  void DeleteMala();
  void FalseOtherMala();
  void MagalsutrChange(int i);
  void DeleteManglsutr();
  void FalseOtherManglsutr();
  void HairChange(int i);
  void Deletewig();
  void FalseOtherHair();
  void NecklaceChange(int i);
  void DeleteNeclace();
  void FalseOtherNeclace();
  void BracletChange(int i);
  void DeleteBraclet();
  void FalseOtherBraclet();
  void EaringChange(int i);
  void DeleteEaring();
  void FalseOtherEarings();
  void SkinToneChange(int i);
  void DeleteSkin();
  void FalseOtherSkin();
  void BlushChange(int i);
  void DeleteBlush();
  void FalseOtherBlush();
  void EyeChange(int i);
  void DeleteEyeShade();
  void FalseOthereye();
  void LipsStickChange(int i);
  void DeleteLips();
  void FalseOtherLips();
  void CrownChange(int i);
  void DeleteCROWN();
  void FalseOtherCrown();
  void ShoesChange(int i);
  void DeleteShoes();
  void FalseOthershoes();
  void BagsChange(int i);
  void DeleteBags();
  void FalseOtherBags();
  void BouqeutChange(int i);
  void DeleteBpuquet();
  void FalseOtherBouquets();
  void KarilyBangleLatkanChange(int i);
  void DeleteLatkanKarily();
  void FalseOtherLatkan();
  void DopatasChange(int i);
  void DeleteDopatas();
  void FalseOtherDopatas();

  // 3. Garment pieces and effects ----------------------------------------------------------------
  // Hides every extra layer slot and the theme's garment collections.
  void RemoveAllBacks();
  // End of a dress animation: Velmoran dress 2 shows DressPart7; Egyption and Arabic by DressNo.
  void DressPartOnAfterWearing();
  // Mexi 14 shows Sari14part (for a sari animation's event).
  void SariPartAfterWearing();
  // Shows HandRightPart again (the Velmoran frock hides it while it dresses).
  void HandTrue();
  void TaskPlay();    // one of the five task sounds, uniformly
  void SoundsPlay();  // one of the four click sounds, uniformly

  DressUpTheme theme() const;
  bool versusScene() const;

  // One accessory or make-up category for the shared select and remove steps (DressUpWardrobe.cpp).
  struct Accessory;

 private:
  // Select and remove steps shared by the accessory and make-up categories.
  bool wear(const Accessory& a, int i);
  void takeOff(const Accessory& a);
  // False (after one log line naming the operation and the number) unless 1 <= i <= every size.
  bool itemFits(std::string_view op, int i, std::initializer_list<size_t> sizes) const;
  std::string sceneName() const;
  // A frock replaced or taken off before its animation's event would leave the hand hidden: these
  // show it again, but only while the frock is what hides it.
  void giveBackFrockHand();
  bool frockHidesHand = false;
};

}  // namespace qv
