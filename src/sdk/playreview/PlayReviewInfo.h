#pragma once
// The review information a successful request hands to the launch: an opaque token of the
// request that made it (0: none).
namespace qv::playreview {

struct PlayReviewInfo {
  int token = 0;
  bool valid() const { return token != 0; }
};

}  // namespace qv::playreview
