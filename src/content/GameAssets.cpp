/*
 * Registers the art and sound providers with Resources, first removing those from the previous
 * call so repeated launches don't stack them.
 */
#include "content/GameAssets.h"

#include "content/art/ArtLibrary.h"
#include "content/sound/SoundLibrary.h"
#include "engine/resource/Resources.h"

namespace qv {

void registerGameAssets() {
  static const ArtLibrary art;
  static const SoundLibrary sounds;
  // Zero means nothing has been registered yet.
  static int artId = 0, soundId = 0;
  if (artId) Resources::removeProvider(artId);
  if (soundId) Resources::removeProvider(soundId);
  artId = Resources::addProvider(art.provider());
  soundId = Resources::addProvider(sounds.provider());
}

}  // namespace qv
