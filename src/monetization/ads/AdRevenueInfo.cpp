/*
 * Builds the one-line text of a paid impression for the log, taking the format's name from a table
 * indexed by the enum value.
 */
#include "monetization/ads/AdRevenueInfo.h"

#include <sstream>

namespace qv {

std::string AdRevenueInfo::ToString() const {
  std::ostringstream out;
  // Revenue uses the stream's default of six significant digits: 0.00123456789 is written as
  // 0.00123457.
  out << "AdFormat : " << AdFormatNames()[static_cast<size_t>(AdFormat)] << " Platform : " << Platform
      << " AdSource : " << AdSource << " AdUnitName : " << AdUnitName << " Currency : " << Currency
      << " Revenue : " << Revenue << " AdPlacement : " << AdPlacement;
  return out.str();
}

}  // namespace qv
