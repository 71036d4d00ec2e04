#pragma once
// Resources by path: sprites, sounds, texts and configuration records below the data folders.
//
//   Resources::setDataRoots({dataDir});                   // the app, once at start
//   SpritePtr on = Resources::sprite("bag/On");           // provider, else data/bag/On.png
//   SoundPtr click = Resources::sound("sounds/Click");    // provider, else data/sounds/Click.wav
//   ConfigRecord sdk = Resources::config("Configurations/SDKConfiguration");   // ...SDKConfiguration.json
//
// Paths are checked by ResourcePath: one that could leave the data folders is refused with one
// "[Resources]" line. A file is looked up in each data root in order; a file whose real location
// (after symbolic links) lies outside its root is refused as well.
//
// Sprites and sounds are found the same way: first from providers (added by the art and sound
// modules, asked in the order added), then from files. Both are cached by path; a missing or
// unreadable one logs one line and gives nullptr, and is not looked for again until the roots or
// providers change. unloadUnused() drops cached assets that nobody else holds.
// Texts and records are read from disk on every call (they are read once, at scene build).
//
// Process-wide state, main thread only. reset() restores the empty start state (for tests).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resource/ConfigRecord.h"
#include "engine/audio/SoundClip.h"
#include "engine/resource/Sprite.h"

namespace qv {

class Resources {
 public:
  Resources() = delete;

  // Folders searched in order (for example the project's data/ folder, then a download folder).
  static void setDataRoots(std::vector<std::string> roots);
  static const std::vector<std::string>& dataRoots();

  // A source of assets by path (the game's art and sound modules). Either lookup may be empty;
  // each returns nullptr for a path it does not serve.
  struct Provider {
    std::function<SpritePtr(std::string_view path)> sprite{};
    std::function<SoundPtr(std::string_view path)> sound{};
  };
  // Providers are asked in the order added. Returns an id for removeProvider.
  static int addProvider(Provider provider);
  static void removeProvider(int id);

  // A sprite by path; nullptr (after one log line) when no provider or "path.png" has it.
  static SpritePtr sprite(std::string_view path);
  // A sound by path; nullptr (after one log line) when no provider or "path.wav" has it.
  static SoundPtr sound(std::string_view path);
  // The text of "path.json", else "path.txt"; nullopt after one log line.
  static std::optional<std::string> text(std::string_view path);
  // The record in "path.json"; a failed record (logged, naming the file) when it is missing,
  // unreadable, not JSON or not an object.
  static ConfigRecord config(std::string_view path);

  // The file a resource path names with `ext` (".png"), in the first root that has it; nullopt when
  // none has it or the path is refused. Logs only refusals.
  static std::optional<std::string> locate(std::string_view path, std::string_view ext);

  // Drops cached sprites and sounds held by nobody but the cache; returns how many.
  static int unloadUnused();
  static int cachedCount();

  // Files larger than this are refused (texts and records; pictures and sounds have own checks).
  static constexpr size_t kMaxTextBytes = 8u << 20;

  static void reset();
};

}  // namespace qv
