#pragma once
// The round's scene objects, set by the scene content: the description panels, the tab bar and
// its item grids, the finished-look buttons, the character's animated holders, the versus
// opponent search and VS panel, and the round's sounds. Unset references are skipped.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/resource/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qv {

struct DressUpPanels {
  // Description panels: the first child of each is the card that scales in and out.
  Ref<GameObject> DescriptionPanel, SimpleDescription;
  Vec3 PanelScale = Vec3::one();  // the free-mode card's full scale

  // Tabs and item grids, indexed by tab number (16: the dress panel's first, 7: the make-up
  // panel's first); a gap in the numbering is an unset entry.
  Ref<GameObject> MainGrid;                  // the tab bar, with an entrance animation
  std::vector<Ref<GameObject>> MainGridGlows;  // the tabs: the picture of the first child marks the selected one
  Ref<GameObject> Scroller;                  // holds the item grids, with an entrance animation
  std::vector<Ref<GameObject>> AllSubScrollers;
  Ref<GameObject> DressItem, MakeUpItems;    // the dress panel's and the make-up panel's tab sets
  Ref<GameObject> DressUpPanelBtn, MakeUpPanelBtn;

  // The finished look and the counters.
  Ref<GameObject> SemiFinalGrid, CoinsPanel, Homebtn, TimerObj, SceneOtherIcon, PanelForImage, PanelForCapture;
  Ref<ui::Image> CaptureImage;  // on PanelForCapture: the picture just taken
  Ref<ui::Text> CoinsAre;
  Ref<GameObject> character, MainCharacter, MainObj;  // holders of the character's animation states
  Ref<GameObject> MyChar, TempChar, Congo;

  // Versus: the player's and the opponent's cards, the search labels and the VS panel.
  Ref<ui::Text> MyId, Id, MyversesID, OtherversesID;
  Ref<ui::Image> countryIcon, Icon, OtherBackbgImage, MyPanel;
  Ref<ui::Image> versesMyImg, versesOtherImg, versesMyBackImg, versesOtherBackImg;
  Ref<GameObject> Connecting, VersesPanel;
  // The player's avatar on the versus description's card: MyPhoto shows MyProfilePhotos by the
  // chosen avatar and replaces MyDefaultPhoto.
  Ref<ui::Image> MyPhoto;
  Ref<GameObject> MyDefaultPhoto;
  std::vector<SpritePtr> MyProfilePhotos;
  std::vector<std::string> MyId_Array, Id_Array;
  std::vector<SpritePtr> CountryIcon_Array, Icons_Array, OtherBackbg, BgAssign, MyVersesPhotos, versesOtherPics;

  // Versus results on the submitted panel: each contestant's three section stars (one child per
  // section, each with its star as child 0) and the opponent's dressed figure.
  Ref<GameObject> YourStars, OtherStars, OtherCharacter;

  // Sounds and the celebration.
  Ref<AudioSource> CloseSound, SelectionMusic, GameMusic, ConfettiSound, CelebrationSound, Camerasound;
  Ref<ParticleSystem> confettiParticle;

  void remap(const CloneMap& map) {
    for (auto* r : {&DescriptionPanel, &SimpleDescription, &MainGrid, &Scroller, &DressItem, &MakeUpItems,
                    &DressUpPanelBtn, &MakeUpPanelBtn, &SemiFinalGrid, &CoinsPanel, &Homebtn, &TimerObj,
                    &SceneOtherIcon, &PanelForImage, &PanelForCapture, &character, &MainCharacter, &MainObj, &MyChar, &TempChar,
                    &Congo, &Connecting, &VersesPanel, &MyDefaultPhoto, &YourStars, &OtherStars, &OtherCharacter}) {
      r->remap(map);
    }
    for (auto* list : {&MainGridGlows, &AllSubScrollers}) {
      for (auto& r : *list) r.remap(map);
    }
    for (auto* t : {&CoinsAre, &MyId, &Id, &MyversesID, &OtherversesID}) t->remap(map);
    for (auto* i : {&countryIcon, &Icon, &OtherBackbgImage, &MyPanel, &versesMyImg, &versesOtherImg,
                    &versesMyBackImg, &versesOtherBackImg, &CaptureImage, &MyPhoto}) {
      i->remap(map);
    }
    for (auto* s : {&CloseSound, &SelectionMusic, &GameMusic, &ConfettiSound, &CelebrationSound, &Camerasound}) {
      s->remap(map);
    }
    confettiParticle.remap(map);
  }
};

// Round state (see DressUp.h, the round).
struct DressUpRound {
  bool DressGridCheck = true;    // the dress panel is the open one
  int SwitchCount = 0;           // presses of the panel switch
  bool DesrcriptionTrue = false; // versus: the description has not completed its first opening
  int gameplaycount = 0;         // 1 once the free-mode description closed itself
  bool TimeStart = false;        // the contest clock starts when the description closes
  int iconchangcounter = 0;      // steps of the opponent search
  int rr = 0, valurofrr = 0;     // the chosen opponent
  int bgno = 0;                  // the opponent's backdrop
  // Contest flags reset at scene start (read by the contest's own components).
  bool Winner = false, winingtrue = false, SubmitTrue = false, AlreadyGetTime = false, TimesUpPanelShow = false;
  bool Undressed = true, GamePlay = true, GamePlay1st = true, GameStart = true, TimePause = true;
};

}  // namespace qv
