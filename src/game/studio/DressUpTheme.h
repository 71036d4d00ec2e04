#pragma once
// The event themes of the dress-up scenes, one row each: everything that tells one theme from
// another. The scene content (content/dressup), the round, the wardrobe's garment rules, skin and
// background, the opponent, analytics and the hub all read these rows; none of them names a theme.
//
//   word              in scene names, art sets, item lock names and code: "Egyption"
//   scenes            the free scene "<word> Princess" and the versus scene
//                     "Multi-<word> Princess-AB1"; Indian also builds "Multi-Indian Princess"
//   background        its folder (picture 0 the default) and its counter in the session state
//   hands             which hand slots follow the skin tone
//   garments          what the dress and the mexi are, what a top, a crown or a bag hides, the
//                     pieces a dress reveals when its animation ends
//   opponent          the steps that dress the opponent's figure (DressUpOpponent.cpp)
//   analyticsName     the key "GamePlay" carries
//   hubLock           the stored key of the hub card's coin lock; nullptr: open. The hub's page of
//                     a theme is its place in kDressUpThemes.
//
// A scene name holds at most one theme word; a name with none (the high-school scene) takes the
// no-theme path of every rule, the row kNoThemeWord.
//
// Adding a theme: a row here (its scene names as constants beside the others), its background
// counter in GameManager, its content table (content/dressup/DressUpThemeTables.cpp, where the
// compiler asks for it), its art (content/art/ArtCatalogue.cpp) and, when players read another
// title or pay another price than the default, its entry in content/EventThemes.h.
// tests/content/DressUpThemeRowsTest.cpp builds and plays every row.
#include <array>
#include <span>
#include <string_view>

#include "game/state/GameManager.h"
#include "game/state/StoredKeys.h"
#include "game/studio/DressUpPieces.h"
#include "game/studio/DressUpSlots.h"

namespace qv {

namespace sceneNames {

// The dress-up scenes, letter for letter.
inline constexpr const char* IndianPrincess = "Indian Princess";
inline constexpr const char* VelmoranPrincess = "Velmoran Princess";
inline constexpr const char* FormalPrincess = "Formal Princess";
inline constexpr const char* EgyptionPrincess = "Egyption Princess";
inline constexpr const char* ArabicPrincess = "Arabic Princess";
inline constexpr const char* HighSchoolPrincess = "HighSchool Princess";  // no theme word
inline constexpr const char* MultiIndianPrincessAB1 = "Multi-Indian Princess-AB1";
inline constexpr const char* MultiVelmoranPrincessAB1 = "Multi-Velmoran Princess-AB1";
inline constexpr const char* MultiFormalPrincessAB1 = "Multi-Formal Princess-AB1";
inline constexpr const char* MultiEgyptionPrincessAB1 = "Multi-Egyption Princess-AB1";
inline constexpr const char* MultiArabicPrincessAB1 = "Multi-Arabic Princess-AB1";
inline constexpr const char* MultiIndianPrincess = "Multi-Indian Princess";

}  // namespace sceneNames

enum class DressUpTheme { Velmoran, Formal, Indian, Egyption, Arabic, None };

// What the dress category's items are.
enum class DressKind {
  Lehengas,        // whole objects (Dresses_Obj), each with its dupatta (Lehngy_Doptas) or none
  Pictures,        // DressesAssign into the Dress slot, which plays "VelmoranFormalDress"
  GarmentObjects,  // whole objects (Dresses_Obj)
  ScenePicture,    // the Dress slot keeps the scene's own picture
};

// What the mexi category's items are.
enum class MexiKind {
  Saris,     // whole objects (Sari_Collection)
  Frocks,    // MexiAssign, played as "Velmoranfrok", hiding the right hand until its event
  Pictures,  // MexiAssign; the slot keeps its visibility
};

// The steps that dress the opponent's figure; the figure's arm layers follow them.
enum class OpponentSteps { Indian, Velmoran, Formal, Egyption, Arabic };

// Pieces a dress's animation reveals at its end, by dress number.
struct DressReveal {
  int dressNo;
  std::array<Ref<GameObject> DressUpPieces::*, 2> pieces;  // nullptr: none
};

struct DressUpThemeRow {
  DressUpTheme theme;
  std::string_view word;
  const char* freeScene;
  const char* versusScene;
  const char* plainVersusScene;  // a second versus scene "Multi-<word> Princess"; nullptr: none
  std::string_view backgroundFolder;
  int GameManager::*backgroundCounter;
  bool versusRestoresBackground;  // a versus scene starts on the theme's last background
  // Hand slots that follow the skin tone.
  bool frockHand;    // RightHandpart3 ("handFroks/")
  bool frontArm;     // HandLeftFront ("handsRightVelmoran/")
  bool leftArmPart;  // HandLeftPart (HandLeftParts)
  // Garments.
  DressKind dress;
  MexiKind mexi;
  bool topAloneDresses;                  // a top alone counts as dressed (Toptrue stays)
  Ref<GameObject> DressUpSlots::*topHides;  // nullptr: none
  bool crownHidesTop;
  bool bagHidesTop;
  bool hijab;  // a wig hides the crown and the hijab, crown 4 is the hijab, a crown hides the hair
  std::span<const DressReveal> dressReveals;
  OpponentSteps opponent;
  std::string_view analyticsName;
  const char* hubLock;
};

namespace themeRows {

using P = DressUpPieces;

inline constexpr DressReveal kVelmoranReveals[] = {{2, {&P::DressPart7, nullptr}}};
inline constexpr DressReveal kEgyptionReveals[] = {
    {1, {&P::Dpta9Part, &P::D1front}},     {2, {&P::DressPart10, nullptr}},  {3, {&P::DressPart3, &P::D3front}},
    {4, {&P::DressPart7, &P::D4Front}},    {5, {&P::Sari14part, nullptr}},   {6, {&P::Dpta8Part, nullptr}},
    {7, {&P::DressBack7, &P::D7frontEgypt}}, {8, {&P::DressPart13, nullptr}}, {10, {&P::LehngaDopata, nullptr}},
    {12, {&P::DressBack12, nullptr}},      {14, {&P::DressBack14, nullptr}}, {16, {&P::DressBack16, nullptr}},
    {19, {&P::DressBack19, nullptr}},      {20, {&P::DressBack20, nullptr}},
};
inline constexpr DressReveal kArabicReveals[] = {
    {1, {&P::DressPart10, nullptr}},  {2, {&P::DressPart13, nullptr}},           {3, {&P::Dpta8Part, nullptr}},
    {4, {&P::Dpta9Part, nullptr}},    {5, {&P::DressPart7, nullptr}},            {6, {&P::Sari14part, &P::D4Front}},
    {7, {&P::DressPart5, nullptr}},   {8, {&P::DressPart3, nullptr}},            {9, {&P::DressBack7, nullptr}},
    {11, {&P::DressBack16, nullptr}}, {12, {&P::DressBack12, &P::D7frontEgypt}}, {13, {&P::DressBack19, nullptr}},
    {15, {&P::DressBack14, &P::DressBack20}},
};

}  // namespace themeRows

// In the hub's order (Indian, Velmoran, Formal, Egyption, Arabic): the carousel's pages and the
// event lists follow it.
inline constexpr DressUpThemeRow kDressUpThemes[] = {
    {.theme = DressUpTheme::Indian, .word = "Indian",
     .freeScene = sceneNames::IndianPrincess, .versusScene = sceneNames::MultiIndianPrincessAB1, .plainVersusScene = sceneNames::MultiIndianPrincess,
     .backgroundFolder = "bag/", .backgroundCounter = &GameManager::BgCounterIndian, .versusRestoresBackground = true,
     .frockHand = false, .frontArm = false, .leftArmPart = true,
     .dress = DressKind::Lehengas, .mexi = MexiKind::Saris, .topAloneDresses = false, .topHides = nullptr,
     .crownHidesTop = false, .bagHidesTop = false, .hijab = false, .dressReveals = {},
     .opponent = OpponentSteps::Indian, .analyticsName = "Indian", .hubLock = nullptr},
    {.theme = DressUpTheme::Velmoran, .word = "Velmoran",
     .freeScene = sceneNames::VelmoranPrincess, .versusScene = sceneNames::MultiVelmoranPrincessAB1, .plainVersusScene = nullptr,
     .backgroundFolder = "Velmoranbgs/", .backgroundCounter = &GameManager::BgCounterVelmoran, .versusRestoresBackground = true,
     .frockHand = true, .frontArm = false, .leftArmPart = false,
     .dress = DressKind::Pictures, .mexi = MexiKind::Frocks, .topAloneDresses = true, .topHides = nullptr,
     .crownHidesTop = true, .bagHidesTop = false, .hijab = false, .dressReveals = themeRows::kVelmoranReveals,
     .opponent = OpponentSteps::Velmoran, .analyticsName = "Velmoran", .hubLock = nullptr},
    // The Formal versus round keeps the scene's own background at its start: the round restores
    // the last chosen background of every other theme.
    {.theme = DressUpTheme::Formal, .word = "Formal",
     .freeScene = sceneNames::FormalPrincess, .versusScene = sceneNames::MultiFormalPrincessAB1, .plainVersusScene = nullptr,
     .backgroundFolder = "FormalBg/", .backgroundCounter = &GameManager::BgCounterFormal, .versusRestoresBackground = false,
     .frockHand = false, .frontArm = true, .leftArmPart = true,
     .dress = DressKind::GarmentObjects, .mexi = MexiKind::Pictures, .topAloneDresses = false, .topHides = &DressUpSlots::Crown,
     .crownHidesTop = false, .bagHidesTop = false, .hijab = false, .dressReveals = {},
     .opponent = OpponentSteps::Formal, .analyticsName = "Formal", .hubLock = keys::FormalModeLock},
    {.theme = DressUpTheme::Egyption, .word = "Egyption",
     .freeScene = sceneNames::EgyptionPrincess, .versusScene = sceneNames::MultiEgyptionPrincessAB1, .plainVersusScene = nullptr,
     .backgroundFolder = "egyptionBg/", .backgroundCounter = &GameManager::BgCounterEgypt, .versusRestoresBackground = true,
     .frockHand = false, .frontArm = true, .leftArmPart = true,
     .dress = DressKind::GarmentObjects, .mexi = MexiKind::Pictures, .topAloneDresses = false, .topHides = &DressUpSlots::Bag,
     .crownHidesTop = false, .bagHidesTop = true, .hijab = false, .dressReveals = themeRows::kEgyptionReveals,
     .opponent = OpponentSteps::Egyption, .analyticsName = "Egyption", .hubLock = keys::EgyptionModeLock},
    {.theme = DressUpTheme::Arabic, .word = "Arabic",
     .freeScene = sceneNames::ArabicPrincess, .versusScene = sceneNames::MultiArabicPrincessAB1, .plainVersusScene = nullptr,
     .backgroundFolder = "ArabicBg/", .backgroundCounter = &GameManager::BgCounterArabic, .versusRestoresBackground = true,
     .frockHand = false, .frontArm = true, .leftArmPart = true,
     .dress = DressKind::GarmentObjects, .mexi = MexiKind::Pictures, .topAloneDresses = false, .topHides = nullptr,
     .crownHidesTop = false, .bagHidesTop = false, .hijab = true, .dressReveals = themeRows::kArabicReveals,
     .opponent = OpponentSteps::Arabic, .analyticsName = "Arabic", .hubLock = keys::Arabiclock},
};

// The rules of a scene without a theme word: no background folder, no counter, no opponent.
inline constexpr DressUpThemeRow kNoThemeWord{
    .theme = DressUpTheme::None, .word = "", .freeScene = nullptr, .versusScene = nullptr, .plainVersusScene = nullptr,
    .backgroundFolder = "", .backgroundCounter = nullptr, .versusRestoresBackground = false,
    .frockHand = false, .frontArm = false, .leftArmPart = true,
    .dress = DressKind::ScenePicture, .mexi = MexiKind::Pictures, .topAloneDresses = true, .topHides = nullptr,
    .crownHidesTop = false, .bagHidesTop = false, .hijab = false, .dressReveals = {},
    .opponent = OpponentSteps::Indian /* never read: no versus scene */, .analyticsName = "", .hubLock = nullptr};

namespace themeRows {

constexpr bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
constexpr bool endsWith(std::string_view s, std::string_view p) {
  return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}
// "<word> Princess", "Multi-<word> Princess-AB1" (and "Multi-<word> Princess"), every word once.
constexpr bool scenesFollowWords() {
  for (const DressUpThemeRow& r : kDressUpThemes) {
    const std::string_view f = r.freeScene, v = r.versusScene;
    if (f.size() != r.word.size() + 9 || !startsWith(f, r.word) || !endsWith(f, " Princess")) return false;
    if (v.size() != r.word.size() + 19 || !startsWith(v, "Multi-") || !endsWith(v, " Princess-AB1") ||
        v.substr(6, r.word.size()) != r.word)
      return false;
    if (r.plainVersusScene && std::string_view(r.plainVersusScene) != v.substr(0, v.size() - 4)) return false;
    for (const DressUpThemeRow& o : kDressUpThemes) {
      if (&o != &r && (o.theme == r.theme || o.word.find(r.word) != std::string_view::npos)) return false;
    }
  }
  return true;
}
static_assert(scenesFollowWords(), "a theme's scene names are made of its word, and no word holds another");

}  // namespace themeRows

// The row of a theme; kNoThemeWord for None.
constexpr const DressUpThemeRow& themeRow(DressUpTheme theme) {
  for (const DressUpThemeRow& r : kDressUpThemes) {
    if (r.theme == theme) return r;
  }
  return kNoThemeWord;
}

// The row of the theme word a scene's name contains; kNoThemeWord without one.
const DressUpThemeRow& themeRowOfScene(std::string_view sceneName);
// The theme whose word the name contains; None without one.
DressUpTheme themeOfScene(std::string_view sceneName);
// The theme whose versus scene is exactly `sceneName`, or the same without "-AB1"
// ("Multi-Indian Princess"); nullptr for any other scene.
const DressUpThemeRow* versusThemeOfScene(std::string_view sceneName);
// A versus scene's name contains "Multi".
bool isVersusScene(std::string_view sceneName);
// "Velmoranbgs/" ...; "" for None.
std::string_view backgroundFolder(DressUpTheme theme);
// The theme's background counter in the session state; nullptr for None.
int* backgroundCounter(GameManager& session, DressUpTheme theme);

}  // namespace qv
