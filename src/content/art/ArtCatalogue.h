#pragma once
// The art's data: which template draws which picture, in which colours, at which size.
//
// Sections: colour rows (Swatch), wardrobe tables (ItemTable), skin tones, backgrounds, UI pictures.
// Templates are SVG files under assets/svg/ named without ".svg" ("garments/gown-a"). Their
// placeholders are filled from a swatch: {{main}} {{accent}} {{trim}} {{extra}}, each also as
// ...Dark and ...Light; skin layers use {{skin}} {{skinDark}} {{skinLight}}; mirrored layers {{side}}.
// Everything here is data; ArtLibrary turns it into sprites.
#include <cstdint>
#include <string_view>
#include <vector>

namespace qv::art {

// One item's colours, 0xRRGGBB. Unused entries stay 0 (black) and are never drawn.
struct Swatch {
  uint32_t main = 0, accent = 0, trim = 0, extra = 0;
};

// A rectangle on a template's own canvas (reference pixels): what a thumbnail shows.
struct Region {
  float x = 0, y = 0, w = 0, h = 0;
};

// The shared canvas of every princess layer, in reference pixels of the 1080 x 1920 screen.
inline constexpr float kLayerWidth = 600, kLayerHeight = 1200;
inline constexpr float kBackgroundWidth = 1080, kBackgroundHeight = 1920;
inline constexpr float kIconSide = 160;

// A wardrobe category of one set ("Indian" ... "HighSchool", or "Common" for the categories every
// theme shares). Item n (1-based) is drawn by templates[(n - 1) % templates.size()] in swatches[n - 1],
// so the item count is swatches.size().
struct ItemTable {
  std::string_view set;
  std::string_view category;
  std::vector<std::string_view> templates;
  std::vector<Swatch> swatches;
  Region icon;
};

const std::vector<ItemTable>& wardrobeTables();

// Skin tones 1..9 (main = skin colour), shared by the body, the arm layers and the avatars.
const std::vector<Swatch>& skinTones();

// A background folder: pictures <folder>0 .. <folder>(count - 1), one swatch each.
struct BackgroundTable {
  std::string_view theme;   // "Indian", ...
  std::string_view folder;  // resource folder with its trailing '/', e.g. "bag/"
  std::string_view templ;
  std::vector<Swatch> swatches;
};
const std::vector<BackgroundTable>& backgroundTables();

// A single picture: the base layers, the extra garment pieces and the UI.
struct Picture {
  std::string_view path;
  std::string_view templ;
  float width = 0, height = 0;  // reference pixels
  Swatch swatch;
  int skinTone = 0;  // 1..9 fills {{skin}}; 0 none
  bool mirrored = false;
};
const std::vector<Picture>& pictures();

// A numbered family of pictures: <prefix><first>, <prefix><first + 1>, ... one per swatch, templates
// cycled; skinned families cycle through the skin tones for {{skin}}.
struct PictureSeries {
  std::string_view prefix;  // "Avatars/"
  int first = 1;
  std::vector<std::string_view> templates;
  float width = 0, height = 0;
  std::vector<Swatch> swatches;
  bool skinned = false;
};
const std::vector<PictureSeries>& pictureSeries();

// The lucky wheel's sectors in wheel order; labels are the coin amounts for the texts drawn over it
// (the picture has no text, so that baking needs no fonts).
struct WheelSector {
  uint32_t colour;
  std::string_view label;
};
const std::vector<WheelSector>& wheelSectors();

}  // namespace qv::art
