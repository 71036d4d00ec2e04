#include "content/GameAssets.h"

#include "content/art/ArtLibrary.h"
#include "content/sound/SoundLibrary.h"
#include "engine/resource/Resources.h"

namespace qv {
namespace {

const ArtLibrary& gameArt() {
  static const ArtLibrary art;
  return art;
}

}  // namespace

void registerGameAssets() {
  static const SoundLibrary sounds;
  static int artId = 0, soundId = 0;
  if (artId) Resources::removeProvider(artId);
  if (soundId) Resources::removeProvider(soundId);
  artId = Resources::addProvider(gameArt().provider());
  soundId = Resources::addProvider(sounds.provider());
}

const std::vector<std::string>& firstScreenArt() {
  static const std::vector<std::string> paths = {"UI/Backdrop", "UI/Logo",          "UI/Bar",        "UI/BarFill",
                                                 "UI/Window",   "UI/Button/Purple", "UI/Button/Pink"};
  return paths;
}

void prefetchFirstScreenArt() { gameArt().prefetch(firstScreenArt()); }

}  // namespace qv
