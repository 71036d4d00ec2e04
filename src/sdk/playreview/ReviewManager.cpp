#include "sdk/playreview/ReviewManager.h"

#include "engine/core/World.h"
#include "sdk/playreview/ReviewPromptOverlay.h"

namespace qv::playreview {
namespace {

struct Record {
  ReviewErrorCode answer = ReviewErrorCode::NoError;
  int requests = 0;
  int launches = 0;
  int prompts = 0;
  int showing = 0;  // prompts on screen now
  int lastToken = 0;
};

Record& record() {
  static Record r;
  return r;
}

double now() {
  World* world = World::currentOrNull();
  // Without a world the time is 0, which does no harm because an operation then completes without
  // comparing times.
  return world ? world->time().unscaledTime : 0;
}

}  // namespace

const char* ReviewErrorName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
    case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
    case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
  }
  return "Unknown";
}

PlayAsyncOperation<PlayReviewInfo> ReviewManager::RequestReviewFlow() {
  Record& r = record();
  ++r.requests;
  PlayAsyncOperation<PlayReviewInfo> op;
  const bool ok = r.answer == ReviewErrorCode::NoError;
  // Tokens are incremented before use, so the first success gives 1 and 0 remains the mark of
  // missing information.
  op.settle(r.answer, ok ? PlayReviewInfo{++r.lastToken} : PlayReviewInfo{}, now() + kRequestSeconds);
  return op;
}

PlayAsyncOperation<bool> ReviewManager::LaunchReviewFlow(PlayReviewInfo info) {
  PlayAsyncOperation<bool> op;
  if (!info.valid()) {
    op.settle(ReviewErrorCode::InvalidRequest, false, now());
    return op;
  }
  Record& r = record();
  ++r.launches;
  if (r.prompts >= kPromptsPerRun) {
    op.settle(ReviewErrorCode::NoError, true, now());
    return op;
  }
  ReviewPromptOverlay::install();
  ++r.prompts;
  ++r.showing;
  op.settle(ReviewErrorCode::NoError, true, now() + kPromptSeconds, [] {
    if (record().showing > 0) --record().showing;
  });
  return op;
}

void ReviewManager::setRequestAnswer(ReviewErrorCode answer) { record().answer = answer; }
int ReviewManager::requestCount() { return record().requests; }
int ReviewManager::launchCount() { return record().launches; }
int ReviewManager::promptCount() { return record().prompts; }
bool ReviewManager::promptShowing() { return record().showing > 0; }
void ReviewManager::reset() { record() = Record{}; }

}  // namespace qv::playreview
