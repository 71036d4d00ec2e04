/*
 * Passes the animation's end on to the running splash.
 */
#include "game/flow/SplashAnmation.h"

#include "game/flow/Splashoading.h"

namespace qv {

void SplashAnmation::AnimationEnd() { Splashoading::StartGameOnIntance(); }

}  // namespace qv
