/*
 * Shows the MRec when this object is enabled and hides it when disabled.
 */
#include "game/ads/BigBannerLoading.h"

#include "monetization/services/MonetizationServices.h"

namespace qv {

void BigBannerLoading::onEnable() { MonetizationServices::Ads::ShowMRec(); }
void BigBannerLoading::onDisable() { MonetizationServices::Ads::HideMRec(); }

}  // namespace qv
