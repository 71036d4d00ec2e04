#include "content/art/ArtLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "content/ContentLogTag.h"
#include "content/art/ArtCatalogue.h"
#include "engine/core/Log.h"
#include "engine/resource/FileLocations.h"
#include "engine/resource/Resources.h"
#include "engine/resource/SpriteCache.h"
#include "engine/resource/SvgRasterizer.h"

namespace qv {
namespace {

// Compared with width times height in reference pixels: a 1080 x 1920 background has 2,073,600 and
// counts as full screen, a 600 x 1200 princess layer has 720,000 and does not.
constexpr float kFullScreenArea = 1000.f * 1800.f;  // backgrounds and backdrops
constexpr float kFullScreenScale = 0.35f;

using Vars = std::vector<std::pair<std::string, std::string>>;

// How one path is drawn: a template, its values and its size.
struct Recipe {
  std::string templ;
  float width = 0, height = 0;
  // Name and value pairs, searched from the front, so the first of two equal names wins.
  Vars vars;
  std::optional<art::Region> viewBox;  // thumbnails show part of the template's canvas
};

// The buffer fits '#', six digits and the terminating zero exactly; the mask keeps stray high bits
// from needing more digits.
std::string hex(uint32_t c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06x", c & 0xffffffu);
  return buf;
}

// Moves each channel the given share of the way toward a target. A channel of 100 becomes 72 in
// darker() (28% toward 0) and 162 in lighter() (40% toward 255). With a target in 0..255 and a
// share in 0..1 the result stays within its eight bits and cannot spill into the next channel.
uint32_t scaleRgb(uint32_t c, float toward, float amount) {
  auto ch = [&](int shift) {
    const float v = float((c >> shift) & 0xff);
    return uint32_t(std::lround(v + (toward - v) * amount)) << shift;
  };
  return ch(16) | ch(8) | ch(0);
}
uint32_t darker(uint32_t c) { return scaleRgb(c, 0, 0.28f); }
uint32_t lighter(uint32_t c) { return scaleRgb(c, 255, 0.4f); }

void addColour(Vars& vars, const std::string& name, uint32_t c) {
  vars.emplace_back(name, hex(c));
  vars.emplace_back(name + "Dark", hex(darker(c)));
  vars.emplace_back(name + "Light", hex(lighter(c)));
}

Vars swatchVars(const art::Swatch& s) {
  Vars v;
  addColour(v, "main", s.main);
  addColour(v, "accent", s.accent);
  addColour(v, "trim", s.trim);
  addColour(v, "extra", s.extra);
  return v;
}

// Tones count from 1 and wrap around, so with nine tones number 10 is drawn as tone 1; this lets a
// skinned series be longer than the tone table. The tone must be at least 1 and the table must not
// be empty. Skin is darkened by 14%, half of what other colours get.
void addSkin(Vars& v, int tone) {
  const auto& tones = art::skinTones();
  const uint32_t skin = tones[size_t(tone - 1) % tones.size()].main;
  v.emplace_back("skin", hex(skin));
  v.emplace_back("skinDark", hex(scaleRgb(skin, 0, 0.14f)));
  v.emplace_back("skinLight", hex(lighter(skin)));
}

// The matrix maps x to 600 - x, which flips a layer within the shared canvas so that it still
// lines up with the others. An unmirrored layer gets a transform that changes nothing, because its
// template may still ask for {{side}}.
void addSide(Vars& v, bool mirrored) {
  v.emplace_back("side", mirrored ? "matrix(-1 0 0 1 " + std::to_string(int(art::kLayerWidth)) + " 0)" : "translate(0 0)");
}

// Paths are added with emplace, which keeps the first recipe when two tables name the same path; a
// later duplicate is dropped without a message.
std::unordered_map<std::string, Recipe> buildRecipes() {
  using namespace art;
  std::unordered_map<std::string, Recipe> r;
  // The thumbnail starts as a copy of the full recipe, with another size and a cut-out region.
  // Call it before the full recipe is moved into the map, or it copies an emptied one.
  auto icon = [&](const std::string& path, const Recipe& full, Region region) {
    Recipe thumb = full;
    thumb.width = thumb.height = kIconSide;
    thumb.viewBox = region;
    r.emplace(ArtLibrary::iconPath(path), std::move(thumb));
  };

  // Body and arm layers, one per skin tone.
  struct Arm {
    const char* prefix;
    const char* templ;
    bool right;
  };
  static constexpr Arm kArms[] = {
      {"handleft/ch", "princess/arm-full", false},     {"frontLeft/", "princess/arm-fore", false},
      {"frontRight/", "princess/arm-fore", true},      {"handsRightVelmoran/", "princess/arm-full", true},
      {"handFroks/", "princess/arm-hand", true},       {"Arms/LeftPart/", "princess/arm-full", false},
      {"Arms/RightPart/", "princess/arm-full", true},  {"Arms/LeftPart3/", "princess/arm-hand", false},
      {"Arms/RightPart3/", "princess/arm-hand", true},
  };
  for (int n = 1; n <= int(skinTones().size()); ++n) {
    Recipe body{"princess/body", kLayerWidth, kLayerHeight, {}, {}};
    addSkin(body.vars, n);
    const std::string bodyPath = "Charcters/" + std::to_string(n);
    icon(bodyPath, body, {200, 110, 200, 200});
    r.emplace(bodyPath, std::move(body));
    for (const Arm& arm : kArms) {
      Recipe layer{arm.templ, kLayerWidth, kLayerHeight, {}, {}};
      addSkin(layer.vars, n);
      addSide(layer.vars, arm.right);
      r.emplace(arm.prefix + std::to_string(n), std::move(layer));
    }
  }

  for (const ItemTable& t : wardrobeTables()) {
    for (size_t i = 0; i < t.swatches.size(); ++i) {
      // Templates repeat when there are more swatches than templates: with three templates, item 5
      // (i = 4) uses the second. A table with swatches therefore needs at least one template, or
      // the remainder divides by zero.
      Recipe item{std::string(t.templates[i % t.templates.size()]), kLayerWidth, kLayerHeight, swatchVars(t.swatches[i]), {}};
      addSide(item.vars, false);
      const std::string path = ArtLibrary::itemPath(t.set, t.category, int(i) + 1);
      icon(path, item, t.icon);
      r.emplace(path, std::move(item));
    }
  }

  for (const BackgroundTable& t : backgroundTables()) {
    for (size_t i = 0; i < t.swatches.size(); ++i) {
      Recipe bg{std::string(t.templ), kBackgroundWidth, kBackgroundHeight, swatchVars(t.swatches[i]), {}};
      // Backgrounds are numbered from 0, unlike wardrobe items, whose paths use i + 1.
      const std::string path = std::string(t.folder) + std::to_string(i);
      // The square is centred vertically: (1920 - 1080) / 2 = 420 is left out above and below.
      icon(path, bg, {0, 420, kBackgroundWidth, kBackgroundWidth});
      r.emplace(path, std::move(bg));
    }
  }

  for (const PictureSeries& s : pictureSeries()) {
    for (size_t i = 0; i < s.swatches.size(); ++i) {
      Recipe pic{std::string(s.templates[i % s.templates.size()]), s.width, s.height, swatchVars(s.swatches[i]), {}};
      if (s.skinned) addSkin(pic.vars, int(i) + 1);
      // The number in the path starts at the series' own first, while the skin tone always starts
      // at 1.
      r.emplace(std::string(s.prefix) + std::to_string(s.first + int(i)), std::move(pic));
    }
  }

  for (const Picture& p : pictures()) {
    Recipe pic{std::string(p.templ), p.width, p.height, swatchVars(p.swatch), {}};
    if (p.skinTone > 0) addSkin(pic.vars, p.skinTone);
    addSide(pic.vars, p.mirrored);
    r.emplace(std::string(p.path), std::move(pic));
  }

  // at() throws if the catalogue has no "UI/Wheel", so removing that picture stops the library
  // from being constructed. The sector colours come from wheelSectors() and are named sector1,
  // sector2 and so on, in wheel order.
  Recipe& wheel = r.at("UI/Wheel");
  const auto& sectors = wheelSectors();
  for (size_t i = 0; i < sectors.size(); ++i) {
    wheel.vars.emplace_back("sector" + std::to_string(i + 1), hex(sectors[i].colour));
  }
  wheel.vars.emplace_back("rim", "#ffb300");
  return r;
}

// One known template stands for the whole set. The error code overload makes an unreadable folder
// count as having no art instead of throwing.
bool hasBody(const std::filesystem::path& dir) {
  std::error_code ec;
  return std::filesystem::exists(dir / "princess" / "body.svg", ec);
}

}  // namespace

struct ArtLibrary::State {
  ArtDef def;
  SpriteCache cache;
  std::unordered_map<std::string, Recipe> recipes;
  std::mutex mutex;
  std::unordered_map<std::string, std::string> templates;  // file name -> text
  std::unordered_set<std::string> reported;                 // paths already logged
  // Pictures baking ahead of their first use (prefetch), until that use takes them. Last, so that
  // at destruction it waits for its bakes while everything they use is still there.
  std::unordered_map<std::string, std::shared_future<SpritePtr>> prefetched;

  explicit State(ArtDef d) : def(std::move(d)), cache(def.cacheFolder), recipes(buildRecipes()) {}

  // The key decides what counts as the same problem. The lock is released before logging, so the
  // logger never runs under this mutex.
  void reportOnce(const std::string& key, const std::string& line) {
    {
      std::lock_guard lock(mutex);
      if (!reported.insert(key).second) return;
    }
    Log::warning(LogTag::Art, line);
  }

  // The file is read outside the lock so that a slow disk does not hold up other threads. Two
  // threads may then read the same file; emplace keeps the first text and both return it. A
  // missing file is not remembered, so it is tried again at the next request.
  std::optional<std::string> templateText(const std::string& name) {
    {
      std::lock_guard lock(mutex);
      if (auto it = templates.find(name); it != templates.end()) return it->second;
    }
    std::ifstream in(def.svgFolder / (name + ".svg"), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    std::lock_guard lock(mutex);
    return templates.emplace(name, text.str()).first->second;
  }

  // Copies the template piece by piece, putting a value in place of each {{name}}. With main =
  // #ff0000, fill="{{main}}" becomes fill="#ff0000". An opening {{ without its }} ends the
  // replacing, and the rest is copied as it is.
  std::optional<std::string> fill(const std::string& path, const Recipe& recipe) {
    auto text = templateText(recipe.templ);
    if (!text) {
      reportOnce(path, "missing template " + (def.svgFolder / (recipe.templ + ".svg")).string() + " for " + path);
      return std::nullopt;
    }
    std::string out;
    out.reserve(text->size() + 256);
    size_t at = 0;
    while (true) {
      const size_t open = text->find("{{", at);
      if (open == std::string::npos) break;
      const size_t close = text->find("}}", open + 2);
      if (close == std::string::npos) break;
      out.append(*text, at, open - at);
      const std::string name = text->substr(open + 2, close - open - 2);
      auto it = std::find_if(recipe.vars.begin(), recipe.vars.end(), [&](const auto& v) { return v.first == name; });
      if (it != recipe.vars.end()) {
        out += it->second;
      } else {
        // The key joins path and placeholder, so each missing name is logged once per picture and
        // stays apart from the missing-template message, whose key is the path alone.
        reportOnce(path + "{{" + name, "template " + recipe.templ + " asks for {{" + name + "}}, which " + path + " lacks");
        // Magenta keeps the text usable where a colour is expected and makes the gap easy to spot
        // on screen.
        out += "#ff00ff";
      }
      at = close + 2;
    }
    out.append(*text, at);
    if (recipe.viewBox) {
      // The first viewBox in the text is taken to be that of the root element; its value, which
      // starts nine characters on, is replaced by the region. The icon's own width and height then
      // decide the size it is drawn at. Without a viewBox the whole picture is drawn.
      const size_t key = out.find("viewBox=\"");
      const size_t end = key == std::string::npos ? key : out.find('"', key + 9);
      if (end != std::string::npos) {
        const auto& v = *recipe.viewBox;
        char box[96];
        std::snprintf(box, sizeof box, "%g %g %g %g", v.x, v.y, v.w, v.h);
        out.replace(key + 9, end - key - 9, box);
      }
    }
    return out;
  }

  // Princess layers share one canvas and are mostly transparent: keep only the drawn part.
  static Pixmap trim(Pixmap image, Sprite& sprite) {
    // The box starts inside out, so the first visible pixel sets all four sides, and x1 still at
    // -1 afterwards means that none was found.
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.at(x, y).a == 0) continue;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
    }
    if (x1 < 0) {  // fully transparent: one clear pixel is enough
      x0 = y0 = x1 = y1 = 0;
    }
    const int cw = x1 - x0 + 1, ch = y1 - y0 + 1;
    // Cropping must save at least a tenth of the area to be worth a copy; otherwise the image is
    // returned whole and the sprite's content fields stay as they were.
    if (static_cast<long>(cw) * ch * 10 > static_cast<long>(image.width()) * image.height() * 9) return image;
    Pixmap out(cw, ch);
    for (int y = 0; y < ch; ++y) {
      for (int x = 0; x < cw; ++x) out.at(x, y) = image.at(x0 + x, y0 + y);
    }
    // Converts image pixels back to reference pixels. A 600 x 1200 layer baked at 300 x 600 has a
    // factor of 2, so content starting at x = 50 gets an offset of 100. Without it the cropped
    // part would lose its place on the canvas.
    const float sx = sprite.size.x / image.width(), sy = sprite.size.y / image.height();
    sprite.contentOffset = {x0 * sx, y0 * sy};
    sprite.contentSize = {cw * sx, ch * sy};
    return out;
  }

  SpritePtr bake(std::string_view path) {
    std::shared_future<SpritePtr> early;
    {
      std::lock_guard lock(mutex);
      if (auto it = prefetched.find(std::string(path)); it != prefetched.end()) {
        early = std::move(it->second);
        prefetched.erase(it);
      }
    }
    return early.valid() ? early.get() : bakeNow(path);
  }

  SpritePtr bakeNow(std::string_view path) {
    const auto it = recipes.find(std::string(path));
    if (it == recipes.end()) return nullptr;
    const std::string key(path);
    auto text = fill(key, it->second);
    if (!text) return nullptr;
    // Full-screen pictures are flat shapes that stay clean when scaled up: bake them smaller.
    const bool fullScreen = it->second.width * it->second.height >= kFullScreenArea;
    const float scale = fullScreen ? std::min(def.pixelScale, kFullScreenScale) : def.pixelScale;
    const int w = std::max(1, int(std::lround(it->second.width * scale)));
    const int h = std::max(1, int(std::lround(it->second.height * scale)));
    Pixmap image = cache.bake(*text, w, h, key);
    if (image.empty()) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = key;
    sprite->size = {it->second.width, it->second.height};
    sprite->pixmap = std::make_shared<const Pixmap>(trim(std::move(image), *sprite));
    return sprite;
  }
};

ArtLibrary::ArtLibrary(ArtDef def) {
  if (def.svgFolder.empty()) {
    def.svgFolder = findSvgFolder();
    // An override folder without art has been named already, with what it lacks.
    const FileLocations& files = FileLocations::current();
    if (def.svgFolder.empty() && files.source != FileLocations::Source::Override) {
      Log::warning(LogTag::Art,
                   "no art templates in " + (files.assets() / "svg").string() + "; pictures will be missing");
    }
  }
  // The state is created even when no templates were found: paths and sizes still answer from the
  // recipes, and only the pictures themselves are absent.
  state_ = std::make_shared<State>(std::move(def));
}

ArtLibrary::~ArtLibrary() = default;

SpritePtr ArtLibrary::sprite(std::string_view path) const { return state_->bake(path); }

void ArtLibrary::prefetch(const std::vector<std::string>& paths) const {
  for (const std::string& path : paths) {
    if (!serves(path)) continue;
    std::lock_guard lock(state_->mutex);
    if (state_->prefetched.contains(path)) continue;
    State* state = state_.get();  // the future is the state's own: it outlives no bake
    try {
      state_->prefetched.emplace(path, std::async(std::launch::async, [state, path] { return state->bakeNow(path); }));
    } catch (const std::system_error&) {
      return;  // no thread to be had: the first use bakes, as without a prefetch
    }
  }
}

// Also gives nullopt for a served path whose template file cannot be read, so serves() returning
// true does not promise a text here.
std::optional<std::string> ArtLibrary::svg(std::string_view path) const {
  const auto it = state_->recipes.find(std::string(path));
  if (it == state_->recipes.end()) return std::nullopt;
  return state_->fill(it->first, it->second);
}

bool ArtLibrary::serves(std::string_view path) const { return state_->recipes.contains(std::string(path)); }

Vec2 ArtLibrary::referenceSize(std::string_view path) const {
  const auto it = state_->recipes.find(std::string(path));
  return it == state_->recipes.end() ? Vec2{} : Vec2{it->second.width, it->second.height};
}

std::vector<std::string> ArtLibrary::paths() const {
  std::vector<std::string> out;
  out.reserve(state_->recipes.size());
  for (const auto& [path, recipe] : state_->recipes) out.push_back(path);
  // The map has no order of its own; sorting makes the list the same from run to run.
  std::sort(out.begin(), out.end());
  return out;
}

Resources::Provider ArtLibrary::provider() const {
  return {.sprite = [state = state_](std::string_view path) { return state->bake(path); }};
}

std::vector<ArtLibrary::Category> ArtLibrary::wardrobe() {
  std::vector<Category> out;
  for (const auto& t : art::wardrobeTables())
    out.push_back({std::string(t.set), std::string(t.category), int(t.swatches.size())});
  return out;
}

// Both the recipes and outside callers form item paths here, so a change to the pattern reaches
// both. Set "Indian", category "Dress" and n = 3 give "Items/Indian/Dress/3". Nothing checks that
// such an item exists.
std::string ArtLibrary::itemPath(std::string_view set, std::string_view category, int n) {
  return "Items/" + std::string(set) + "/" + std::string(category) + "/" + std::to_string(n);
}

std::filesystem::path ArtLibrary::findSvgFolder() {
  const std::filesystem::path svg = FileLocations::current().assets() / "svg";
  return hasBody(svg) ? svg : std::filesystem::path();
}

}  // namespace qv
