#pragma once
// Delayed actions on the main thread, ticked by the runner.
//
//   AddAction  appends an entry and clears the emptiness flag.
//   Tick       flag set: return. Empty list: set the flag, return. Otherwise walk the list by
//              index: subtract this frame's real (ignoreTimeScale) or scaled delta time from each
//              entry's delay; an entry at 0 or below is removed and its action run. Entries added
//              during the walk are visited in the same walk.
//
// An action that throws is logged (tag SDK) and the walk goes on. Main thread only.
#include <vector>

#include "monetization/core/ITickable.h"
#include "monetization/delayed/ActionData.h"
#include "monetization/delayed/IDelayedActionService.h"

namespace qv {

class ConcurrentActions : public IDelayedActionService, public ITickable {
 public:
  ConcurrentActions() { actions.reserve(8); }

  void AddAction(std::function<void()> action, float delay, bool ignoreTimeScale) override;
  void Tick() override;

  size_t Count() const { return actions.size(); }
  void Clear();

 private:
  std::vector<ActionData> actions;
  bool eventsListEmpty = true;
};

}  // namespace qv
