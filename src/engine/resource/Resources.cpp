#include "engine/resource/Resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resource/PngCodec.h"
#include "engine/resource/ResourcePath.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxPictureSide = PngCodec::kMaxSide;

struct ProviderEntry {
  int id;
  Resources::Provider provider;
};

struct ResourceState {
  std::vector<std::string> roots;
  std::vector<ProviderEntry> providers;
  std::map<std::string, SpritePtr, std::less<>> sprites;
  std::map<std::string, SoundPtr, std::less<>> sounds;
  std::set<std::string, std::less<>> missing;  // "sprite:path" / "sound:path", logged once
  int nextId = 1;
};

ResourceState& resourceState() {
  static ResourceState s;
  return s;
}

std::optional<ResourcePath> checked(std::string_view raw) {
  std::string reason;
  auto p = ResourcePath::parse(raw, &reason);
  if (!p) Log::error(LogTag::Resources, "refused path \"" + std::string(raw) + "\": " + reason);
  return p;
}

// True when `file` really lies below `root` (symbolic links resolved).
bool inside(const fs::path& root, const fs::path& file) {
  // Whole path components are compared, not characters, so a root "/srv/data" does not accept
  // "/srv/data2/a.png". For "/srv/data/bag/On.png" the root runs out first and "bag" is left over,
  // which means inside. A path that cannot be resolved counts as outside.
  std::error_code ec;
  const fs::path r = fs::canonical(root, ec);
  if (ec) return false;
  const fs::path f = fs::canonical(file, ec);
  if (ec) return false;
  auto [ri, fi] = std::mismatch(r.begin(), r.end(), f.begin(), f.end());
  return ri == r.end() && fi != f.end();
}

std::optional<std::string> locateChecked(const ResourcePath& path, std::string_view ext) {
  const std::string rel = path.withExtension(ext);
  for (const auto& root : resourceState().roots) {
    const fs::path file = fs::path(root) / rel;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) continue;
    if (!inside(root, file)) {
      Log::error(LogTag::Resources, "refused \"" + rel + "\": it leads outside the data folder " + root);
      return std::nullopt;
    }
    return file.string();
  }
  return std::nullopt;
}

bool knownMissing(std::string_view kind, const ResourcePath& path) {
  return resourceState().missing.count(std::string(kind) + ":" + path.str()) > 0;
}

// Remembers a failed lookup, so that it is logged once and not retried until roots or providers change.
void rememberMissing(std::string_view kind, const ResourcePath& path) {
  resourceState().missing.insert(std::string(kind) + ":" + path.str());
}

void logMissingOnce(std::string_view kind, const ResourcePath& path, std::string_view tried) {
  std::string key = std::string(kind) + ":" + path.str();
  if (!resourceState().missing.insert(key).second) return;
  Log::error(LogTag::Resources, "no " + std::string(kind) + " \"" + path.str() + "\" (no provider has it, no " +
                              std::string(tried) + " in the data folders)");
}

SpritePtr loadPng(const std::string& file, const std::string& name) {
  // The header's size first: a picture too large is refused before it is decoded.
  std::vector<uint8_t> head(24);
  // A file shorter than 24 bytes leaves the rest of head zero. If headerSize() cannot read a size,
  // the file still goes on to IMG_Load, which reports what it cannot decode.
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(head.data()), std::streamsize(head.size()));
  int width = 0, height = 0;
  if (PngCodec::headerSize(head, width, height) && (width > kMaxPictureSide || height > kMaxPictureSide)) {
    Log::error(LogTag::Resources, "picture " + file + " has an unusable size " + std::to_string(width) + "x" +
                                std::to_string(height));
    return nullptr;
  }
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    Log::error(LogTag::Resources, "cannot read picture " + file + ": " + IMG_GetError());
    return nullptr;
  }
  // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness, which is what the
  // plain row copy below relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::error(LogTag::Resources, "cannot convert picture " + file + ": " + SDL_GetError());
    return nullptr;
  }
  // Checked again on the decoded surface, because the header test above lets through files whose
  // size it could not read.
  if (rgba->w <= 0 || rgba->h <= 0 || rgba->w > kMaxPictureSide || rgba->h > kMaxPictureSide) {
    Log::error(LogTag::Resources, "picture " + file + " has an unusable size " + std::to_string(rgba->w) + "x" +
                                std::to_string(rgba->h));
    SDL_FreeSurface(rgba);
    return nullptr;
  }
  auto image = std::make_shared<Pixmap>(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Rows are copied one by one because SDL may pad them: pitch is the row length in bytes and can
  // exceed w * 4, while the Pixmap's rows are packed. The source offset counts bytes, the target
  // offset counts pixels.
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
    std::memcpy(image->data() + size_t(y) * size_t(rgba->w), row, size_t(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  // One picture pixel becomes one reference pixel. contentSize stays {0, 0}, so the sprite counts
  // as untrimmed.
  sprite->size = {float(rgba->w), float(rgba->h)};
  sprite->pixmap = std::move(image);
  SDL_FreeSurface(rgba);
  return sprite;
}

SoundPtr loadWav(const std::string& file, const std::string& name) {
  SDL_AudioSpec format;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &buffer, &length)) {
    Log::error(LogTag::Resources, "cannot read sound " + file + ": " + SDL_GetError());
    return nullptr;
  }
  if (format.channels < 1 || format.channels > 8 || format.freq <= 0) {
    SDL_FreeWAV(buffer);
    Log::error(LogTag::Resources, "sound " + file + " has an unusable format");
    return nullptr;
  }
  SDL_AudioCVT cvt;
  // Only the sample format changes, to native-endian signed 16-bit; channel count and rate are
  // passed unchanged on both sides. A negative result is an error, while 0 means that no
  // conversion is needed.
  if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, format.channels, format.freq) < 0) {
    SDL_FreeWAV(buffer);
    Log::error(LogTag::Resources, "cannot convert sound " + file + ": " + SDL_GetError());
    return nullptr;
  }
  // SDL converts in place, so the buffer must have room for the largest intermediate size, len *
  // len_mult, and not just for the input.
  std::vector<Uint8> work(size_t(length) * size_t(cvt.len_mult > 0 ? cvt.len_mult : 1));
  std::memcpy(work.data(), buffer, length);
  SDL_FreeWAV(buffer);
  cvt.buf = work.data();
  cvt.len = int(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    Log::error(LogTag::Resources, "cannot convert sound " + file + ": " + SDL_GetError());
    return nullptr;
  }
  // len_cvt is set only by a conversion that ran; otherwise the loaded length still holds.
  const size_t bytes = cvt.needed ? size_t(cvt.len_cvt) : size_t(length);
  auto clip = std::make_shared<SoundClip>();
  clip->name = name;
  clip->sampleRate = format.freq;
  clip->channels = format.channels;
  // Two bytes make one sample, counted over all channels. An odd last byte is dropped: 1001 bytes
  // give 500 samples.
  clip->samples.resize(bytes / 2);
  std::memcpy(clip->samples.data(), work.data(), clip->samples.size() * 2);
  return clip;
}

std::optional<std::string> readFile(const std::string& file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (ec) {
    Log::error(LogTag::Resources, "cannot read " + file + ": " + ec.message());
    return std::nullopt;
  }
  // The limit is inclusive: exactly 8388608 bytes still pass. The size is tested before reading,
  // so an oversized file is never pulled into memory.
  if (size > Resources::kMaxTextBytes) {
    Log::error(LogTag::Resources, "refused " + file + ": " + std::to_string(size) + " bytes is too large");
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  // An empty file sets the fail bit on `text`, not on `in`, so it passes the check below and gives
  // an empty string, not nullopt.
  text << in.rdbuf();
  if (!in.good() && !in.eof()) {
    Log::error(LogTag::Resources, "cannot read " + file);
    return std::nullopt;
  }
  return std::move(text).str();
}

// What differs between sprites and sounds; lookup() is the same for both.
template <class Asset>
struct AssetKind {
  using Ptr = std::shared_ptr<const Asset>;
  const char* name;       // in log lines and the missing set: "sprite"
  const char* extension;  // of the file looked for when no provider has the path: ".png"
  std::map<std::string, Ptr, std::less<>> ResourceState::*cache;
  std::function<Ptr(std::string_view)> Resources::Provider::*ask;
  // Returns nullptr after logging the failure itself, so the caller must not log it again.
  Ptr (*load)(const std::string& file, const std::string& name);
};

const AssetKind<Sprite> kSprites{"sprite", ".png", &ResourceState::sprites, &Resources::Provider::sprite, loadPng};
const AssetKind<SoundClip> kSounds{"sound", ".wav", &ResourceState::sounds, &Resources::Provider::sound, loadWav};

template <class Asset>
std::shared_ptr<const Asset> lookup(const AssetKind<Asset>& kind, std::string_view raw) {
  ResourceState& s = resourceState();
  auto& cache = s.*kind.cache;
  if (auto it = cache.find(raw); it != cache.end()) return it->second;
  auto path = checked(raw);
  if (!path) return nullptr;
  if (auto it = cache.find(path->str()); it != cache.end()) return it->second;
  if (knownMissing(kind.name, *path)) return nullptr;
  std::shared_ptr<const Asset> found;
  // A provider may itself ask for resources: call copies, not the live list.
  const std::vector<ProviderEntry> providers = s.providers;
  for (const auto& e : providers) {
    const auto& ask = e.provider.*kind.ask;
    if (ask && (found = ask(path->str()))) break;
  }
  if (!found) {
    if (auto file = locateChecked(*path, kind.extension)) {
      if (!(found = kind.load(*file, path->str()))) rememberMissing(kind.name, *path);
    } else {
      logMissingOnce(kind.name, *path, path->withExtension(kind.extension));
    }
  }
  if (found) cache[path->str()] = found;
  return found;
}

}  // namespace

void Resources::setDataRoots(std::vector<std::string> roots) {
  resourceState().roots = std::move(roots);
  resourceState().missing.clear();
}

const std::vector<std::string>& Resources::dataRoots() { return resourceState().roots; }

int Resources::addProvider(Provider provider) {
  ResourceState& s = resourceState();
  s.providers.push_back({s.nextId, std::move(provider)});
  s.missing.clear();
  return s.nextId++;
}

void Resources::removeProvider(int id) {
  std::erase_if(resourceState().providers, [id](const ProviderEntry& e) { return e.id == id; });
}

// Looks at files only: providers are not asked and the missing set is neither read nor changed.
std::optional<std::string> Resources::locate(std::string_view path, std::string_view ext) {
  auto p = checked(path);
  if (!p) return std::nullopt;
  return locateChecked(*p, ext);
}

SpritePtr Resources::sprite(std::string_view path) { return lookup(kSprites, path); }

SoundPtr Resources::sound(std::string_view path) { return lookup(kSounds, path); }

std::optional<std::string> Resources::text(std::string_view raw) {
  auto path = checked(raw);
  if (!path) return std::nullopt;
  // Each extension is tried in all roots before the next, so a .json in the last root wins over a
  // .txt in the first. If the file found cannot be read, the call fails without trying .txt.
  for (const char* ext : {".json", ".txt"}) {
    if (auto file = locateChecked(*path, ext)) return readFile(*file);
  }
  Log::error(LogTag::Resources, "no text \"" + path->str() + "\" (no .json or .txt in the data folders)");
  return std::nullopt;
}

ConfigRecord Resources::config(std::string_view raw) {
  auto path = checked(raw);
  if (!path) return ConfigRecord::failed(std::string(raw) + ".json", "refused path", true);
  const std::string name = path->withExtension(".json");
  auto file = locateChecked(*path, ".json");
  if (!file) return ConfigRecord::failed(name, "missing file (not in the data folders)");
  auto text = readFile(*file);
  if (!text) return ConfigRecord::failed(name, "unreadable file");
  return ConfigRecord::parse(*text, name);
}

int Resources::unloadUnused() {
  ResourceState& s = resourceState();
  int dropped = 0;
  dropped += int(std::erase_if(s.sprites, [](const auto& kv) { return kv.second.use_count() == 1; }));
  dropped += int(std::erase_if(s.sounds, [](const auto& kv) { return kv.second.use_count() == 1; }));
  return dropped;
}

int Resources::cachedCount() { return int(resourceState().sprites.size() + resourceState().sounds.size()); }

void Resources::reset() { resourceState() = ResourceState{}; }

}  // namespace qv
