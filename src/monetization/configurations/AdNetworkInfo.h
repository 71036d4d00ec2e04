#pragma once
// An ad network's SDK key (or application id) and its ad units.
#include <string>
#include <vector>

#include "monetization/configurations/AdUnitIdInfo.h"

namespace qv {

struct AdNetworkInfo {
  std::string AppKey;  // never logged
  std::vector<AdUnitIdInfo> AdUnitsInfo;

  // The first unit of format `type`; false when there is none.
  bool TryGetAdUnitInfo(AdFormat type, AdUnitIdInfo& out) const {
    for (const auto& info : AdUnitsInfo) {
      if (info.AdType == type) {
        out = info;
        return true;
      }
    }
    return false;
  }

  void Read(RecordReader& r) {
    r.Read("AppKey", AppKey);
    r.ReadArray("AdUnitsInfo", AdUnitsInfo);
  }
};

}  // namespace qv
