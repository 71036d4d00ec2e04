#pragma once
// Stand-in for the Play in-app review client (Google.Play.Review.ReviewManager).
//
//   RequestReviewFlow()     done after kRequestSeconds of real time with the answer set by
//                           setRequestAnswer (NoError by default) and, on success, the review
//                           information;
//   LaunchReviewFlow(info)  shows the rating prompt for kPromptSeconds of real time (drawn in the
//                           window by ReviewPromptOverlay; headless it is only recorded), then is
//                           done with NoError. Info that no successful request gave: done at once
//                           with InvalidRequest, nothing shown.
// The store decides whether a prompt really appears, under a quota it does not disclose: here one
// prompt per run (until reset()); a launch over the quota is done at once with NoError and shows
// nothing, as the store's is. The game never learns what the player did.
//
// Records (requests, launches, the prompt on screen) are process-wide for tests and scenarios;
// reset() clears them and the answer. Main thread only.
#include "sdk/playreview/PlayAsyncOperation.h"
#include "sdk/playreview/PlayReviewInfo.h"
#include "sdk/playreview/ReviewErrorCode.h"

namespace qv::playreview {

class ReviewManager {
 public:
  static constexpr double kRequestSeconds = 0.3;
  static constexpr double kPromptSeconds = 2.0;
  static constexpr int kPromptsPerRun = 1;

  PlayAsyncOperation<PlayReviewInfo> RequestReviewFlow();
  PlayAsyncOperation<bool> LaunchReviewFlow(PlayReviewInfo info);

  // What the next requests report.
  static void setRequestAnswer(ReviewErrorCode answer);
  static int requestCount();
  // Launches with valid review information so far, and how many of them showed the prompt.
  static int launchCount();
  static int promptCount();
  static bool promptShowing();
  static void reset();
};

}  // namespace qv::playreview
