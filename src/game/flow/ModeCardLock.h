#pragma once
// The coin lock over a hub card (bought through MainSelection::LockedItems): on start, a lock whose
// key (its object's name) reads 1 is hidden and the card's button under it enabled, so a card
// bought once stays open on every later visit.
#include "engine/core/Behaviour.h"

namespace qv {

class ModeCardLock : public Script<ModeCardLock> {
 public:
  void start() override;
};

}  // namespace qv
