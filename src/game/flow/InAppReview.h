#pragma once
// Asks the store for its in-app rating prompt (the gift box calls it after a round).
//
//   created           Instance = this
//   ShowInGameRating  a routine: a new review client requests a review flow and waits for it;
//                     an error ends it silently; otherwise it launches the flow with the review
//                     information and waits until the prompt is gone. The outcome is not used.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Singleton.h"
#include "sdk/playreview/ReviewManager.h"

namespace qv {

class InAppReview : public Script<InAppReview> {
 public:
  static void describe(OpTable<InAppReview>& ops) { ops.add("ShowInGameRating", &InAppReview::ShowInGameRating); }

  static inline Singleton<InAppReview> Instance;

  void awake() override { Instance.claim(*this); }

  void ShowInGameRating();

 private:
  Routine RequestAndLaunch();
  std::shared_ptr<playreview::ReviewManager> _reviewManager;
};

}  // namespace qv
