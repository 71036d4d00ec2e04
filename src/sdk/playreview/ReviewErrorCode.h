#pragma once
// Outcomes of the Play in-app review calls, as the Play Core review plugin names them.
namespace qv::playreview {

enum class ReviewErrorCode {
  NoError,
  PlayStoreNotFound,      // no store on the device
  ErrorRequestingFlow,    // the store refused the request (quota, no account, network)
  InvalidRequest,         // a launch without review information from a successful request
};

const char* ReviewErrorName(ReviewErrorCode code);

}  // namespace qv::playreview
