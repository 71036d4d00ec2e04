#pragma once
// The game's pictures, baked on demand from the SVG templates under assets/svg/ and served to
// Resources by path. Nothing is rasterised before a path is asked for.
//
// Paths served (n is 1-based unless said otherwise; sizes in reference pixels):
//   Princess layers, all on one shared 600 x 1200 canvas so that they stack:
//     "Charcters/<n>"                n = 1..9   body in skin tone n
//     "handleft/ch<n>"               n = 1..9   whole left arm (viewer's left)
//     "frontLeft/<n>", "frontRight/<n>"         forearm and hand, left / right
//     "handsRightVelmoran/<n>"                  whole right arm
//     "handFroks/<n>"                           right hand and wrist
//     "Arms/LeftPart/<n>", "Arms/RightPart/<n>"   whole arms  (for HandLeftParts / HandRightParts)
//     "Arms/LeftPart3/<n>", "Arms/RightPart3/<n>" hands alone (for the part-3 collections)
//     "Princess/DefaultBlouse", "Princess/OldHair", "Princess/Hijab", "Princess/DefaultEye",
//     "Princess/DefaultLips"
//     "Parts/<slot>"   the extra garment pieces, named like their slots ("Parts/DressPart7", ...)
//     "Items/<Set>/<Category>/<n>"   wardrobe items; see wardrobe() for every set, category and count.
//       Sets: "Indian", "Velmoran", "Formal", "Egyption", "Arabic", "HighSchool" (garments of a theme)
//       and "Common" (categories every theme shares). Categories: Dress, Mexi (Indian saris, Velmoran
//       frocks), LehengaDupatta (Indian, one per lehenga), Top, ShortDress, Hair, Necklace, Earrings,
//       Bracelet, Crown (Common; Arabic has its own head coverings, item 4 the hijab crown), Shoes, Bag, Blush,
//       EyeShade, Lips, Gloves, Shrug, Mala, Mangalsutra, Bouquet, BangleLatkan, Dupatta.
//   Thumbnails, 160 x 160: "Icons/" + the path of any wardrobe item, body or background
//     ("Icons/Items/Indian/Dress/3", "Icons/Charcters/4", "Icons/bag/2").
//   Backgrounds, 1080 x 1920, pictures 0..7: "Velmoranbgs/", "FormalBg/", "bag/" (Indian),
//     "egyptionBg/", "ArabicBg/", "HighSchoolBg/"; opponents' backdrops "Backdrops/1".."Backdrops/14".
//   Portraits and flags: "Avatars/1..12" (256), "Opponents/Round/1..14" (256),
//     "Opponents/Portrait/1..14" (300 x 400), "Flags/1..14" (192 x 128).
//   UI: "bag/On", "bag/Off" (white glyphs like the icons), "UI/Logo" (960 x 420: crown and ribbon
//     under the game's name), "UI/Backdrop" (the menus' page), "UI/Window" (a popup's window, one colour
//     inside), "UI/Panel" (with a header band), "UI/Frame", "UI/FrameSelected", "UI/Bar", "UI/BarFill",
//     "UI/Coin", "UI/Star", "UI/StarEmpty", "UI/Lock", "UI/Dot", "UI/Dot/Selected", "UI/Gift", "UI/Heart", "UI/Sparkle",
//     "UI/Confetti/1..6", "UI/FaceHappy", "UI/FaceSad", "UI/Versus", "UI/Wheel" (plain sectors in wheel
//     order; the amounts are texts over it), "UI/WheelPointer", "UI/WheelButton", "UI/Button/<Colour>" and
//     "UI/ButtonRound/<Colour>" (Pink, Purple, Green, Blue, Orange, Red), "UI/Icon/<Name>" (white,
//     tint by colour: Home, Back, Next, Close, Check, Play, Settings, Camera, Share, Video, Plus,
//     Remove, Dress, Makeup, Trophy, Timer, Rate, Privacy, More), "UI/Card/<Theme>", "UI/Promo/1..3".
//   paths() lists every one of them.
//
// A sprite's size is its reference size; its image has that size times pixelScale (rounded).
// A missing template file logs "[Art] ..." once per path and gives nullptr.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resource/Resources.h"
#include "engine/resource/Sprite.h"

namespace qv {

struct ArtDef {
  std::filesystem::path svgFolder{};    // empty: findSvgFolder()
  std::filesystem::path cacheFolder{};  // baked PNGs kept across runs; empty: no disk cache
  float pixelScale = 0.5f;              // image pixels per reference pixel (0.5 fits the 540 x 960 window)
};

class ArtLibrary {
 public:
  explicit ArtLibrary(ArtDef def = {});
  ~ArtLibrary();
  ArtLibrary(const ArtLibrary&) = delete;
  ArtLibrary& operator=(const ArtLibrary&) = delete;

  // The picture for a path, baked now; nullptr for a path not served here (no log: Resources logs).
  SpritePtr sprite(std::string_view path) const;
  // Starts baking `paths` now, each on a thread of its own (for the first screen's pictures, while
  // the window opens); the first sprite() of such a path takes that picture, waiting for it if
  // need be, and later calls bake again as before. Paths not served here are left out. Safe to
  // call from any thread, as sprite() is.
  void prefetch(const std::vector<std::string>& paths) const;
  // The template filled in for this path (what sprite() rasterises); nullopt for unknown paths.
  std::optional<std::string> svg(std::string_view path) const;
  bool serves(std::string_view path) const;
  // Reference size of a served path; {0, 0} for others.
  Vec2 referenceSize(std::string_view path) const;
  // Every path served, sorted.
  std::vector<std::string> paths() const;

  // This library as a Resources provider of sprites; it shares the library's data, so it stays
  // valid after this object is gone.
  Resources::Provider provider() const;

  // One row per wardrobe table, for indexing: item paths are itemPath(set, category, 1..count).
  struct Category {
    std::string set, category;
    int count = 0;
  };
  static std::vector<Category> wardrobe();
  static std::string itemPath(std::string_view set, std::string_view category, int n);
  static std::string iconPath(std::string_view path) { return "Icons/" + std::string(path); }

  // The svg folder of the program's assets (FileLocations.h); empty when it holds no templates.
  static std::filesystem::path findSvgFolder();

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace qv
