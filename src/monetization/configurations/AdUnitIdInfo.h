/*
 * Pairs an ad format with a unit id read from a configuration record. AdFormat values double as
 * indexes into AdFormatNames, used for reading records and for analytics text, so both must change
 * together.
 */
#pragma once
// One ad unit of a network: its format and its id.
#include <string>

#include "monetization/configurations/RecordReader.h"

namespace qv {

enum class AdFormat { Interstitial = 0, Rewarded = 1, AppOpen = 2, Banner = 3, MRec = 4, CollapsibleBanner = 5 };

inline const std::vector<std::string_view>& AdFormatNames() {
  static const std::vector<std::string_view> names{"Interstitial", "Rewarded", "AppOpen", "Banner", "MRec",
                                                   "CollapsibleBanner"};
  return names;
}

struct AdUnitIdInfo {
  AdFormat AdType = AdFormat::Interstitial;
  std::string AdUnitId;

  void Read(RecordReader& r) {
    r.ReadEnum("AdType", AdType, AdFormatNames());
    r.Read("AdUnitId", AdUnitId);
  }
};

}  // namespace qv
