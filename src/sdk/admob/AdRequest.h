#pragma once
// Stand-in for a Google Mobile Ads ad request: the extras sent with each load ("npa" and others).
#include <map>
#include <string>

namespace qv::admob {

struct AdRequest {
  std::map<std::string, std::string> Extras;
};

}  // namespace qv::admob
