/*
 * Forwards a button press to the current GeneralScript, or does nothing without one.
 */
#include "game/studio/ShareScreenScript_ZK.h"

#include "game/studio/GeneralScript.h"

namespace qv {

void ShareScreenScript_ZK::ShareScreenShot() {
  if (GeneralScript* capture = GeneralScript::_instance) capture->TakeScreenShot(nullptr, nullptr);
}

}  // namespace qv
