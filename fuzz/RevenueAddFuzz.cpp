// "revenue_add": any text reads as a finite number (0 when it is not one), and the text stored
// for a number reads back as that number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "monetization/analytics/FirebaseVuvizuCampaign.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using qv::FirebaseVuvizuCampaign;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const double value = FirebaseVuvizuCampaign::ParseRevenue(text);
  if (!std::isfinite(value)) std::abort();
  if (FirebaseVuvizuCampaign::ParseRevenue(FirebaseVuvizuCampaign::RevenueText(value)) != value) std::abort();
  return 0;
}
