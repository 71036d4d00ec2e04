#pragma once
// An on-disk cache of rasterised SVG pictures, so that a second start bakes nothing.
//
// Entries are PNG files named by a 64-bit hash of the SVG text and the pixel size, under one
// folder. The cache is only an accelerator: a missing folder, an unwritable disk or a corrupt entry
// costs a rasterisation, never a picture. A corrupt entry logs one line "[SpriteCache] ..." and is
// removed. Entries are written to a temporary name and renamed, so a reader never sees half a file
// and several processes or threads may share one folder.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/resource/Pixmap.h"

namespace qv {

class SpriteCache {
 public:
  // An empty folder disables the cache (bake() then only rasterises).
  explicit SpriteCache(std::filesystem::path folder);

  // $XDG_CACHE_HOME/qv-sprites, else $HOME/.cache/qv-sprites, else the system temp folder's.
  static std::filesystem::path defaultFolder();
  // Identifies one rasterisation: the SVG text and the pixel size (and the cache's format).
  static uint64_t key(std::string_view svg, int width, int height);

  // The cached picture of this pixel size, or an empty image when there is none. An entry of
  // another size (the folder is writable by anyone) is refused from its header, before decoding.
  Pixmap load(uint64_t key, int width, int height) const;
  // Stores a picture; a failed write is logged and otherwise ignored.
  void store(uint64_t key, const Pixmap& image) const;
  // The cached picture for this SVG and size, rasterising and storing it when absent.
  Pixmap bake(std::string_view svg, int width, int height, std::string_view what) const;

  const std::filesystem::path& folder() const { return folder_; }
  bool enabled() const { return !folder_.empty(); }
  std::filesystem::path entryPath(uint64_t key) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace qv
