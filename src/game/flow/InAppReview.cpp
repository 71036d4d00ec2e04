#include "game/flow/InAppReview.h"

namespace qv {

void InAppReview::ShowInGameRating() { startRoutine(RequestAndLaunch()); }

Routine InAppReview::RequestAndLaunch() {
  _reviewManager = std::make_shared<playreview::ReviewManager>();
  auto request = _reviewManager->RequestReviewFlow();
  co_await request;
  if (request.Error() != playreview::ReviewErrorCode::NoError) co_return;
  auto launch = _reviewManager->LaunchReviewFlow(request.GetResult());
  co_await launch;
}

}  // namespace qv
