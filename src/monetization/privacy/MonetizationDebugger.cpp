/*
 * Counts presses on an unseen corner button in the immediate-mode GUI pass and turns logging on
 * when the count is reached, within the object's short life.
 */
#include "monetization/privacy/MonetizationDebugger.h"

#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Gui.h"
#include "monetization/core/MonetizationConstants.h"

namespace qv {

void MonetizationDebugger::awake() { layout(); }

void MonetizationDebugger::layout() {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  // On a 1080 by 1920 screen this gives x 864, y 1440, width 216 and height 480.
  bottomRight = {w - w * width, h - h * height, w * width, h * height};
}

void MonetizationDebugger::start() { world().destroy(gameObject(), kLifetimeSeconds); }

void MonetizationDebugger::onGUI() {
  layout();  // the screen may have changed size since (a low-memory device lowers it at start)
  const Color before = ui::Gui::color();
  ui::Gui::setColor(transparent);
  const bool pressed = ui::Gui::button(bottomRight, "Use Logs");
  // The GUI colour is shared state; unless it is put back, later controls would be drawn
  // transparent too.
  ui::Gui::setColor(before);
  if (!pressed) return;
  ++logsCount;
  if (logsCount == kTapsToEnable) {
    MonetizationConstants::EnableLogs();
    Log::setEcho(true);
  }
}

}  // namespace qv
