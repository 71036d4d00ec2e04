/*
 * Publishes Count by name for bindings and animation events; with no label set, the count still
 * grows.
 */
#include "app/SandboxCounter.h"

namespace qv::app {

void SandboxCounter::describe(OpTable<SandboxCounter>& ops) { ops.add("Count", &SandboxCounter::Count); }

void SandboxCounter::Count() {
  ++count_;
  show();
}

void SandboxCounter::show() {
  if (ui::Text* t = label.get()) t->text = prefix + std::to_string(count_);
}

}  // namespace qv::app
