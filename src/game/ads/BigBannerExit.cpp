/*
 * Ties the MRec to this object's enabled state through the ads facade.
 */
#include "game/ads/BigBannerExit.h"

#include "monetization/services/MonetizationServices.h"

namespace qv {

void BigBannerExit::onEnable() { MonetizationServices::Ads::ShowMRec(); }
void BigBannerExit::onDisable() { MonetizationServices::Ads::HideMRec(); }

}  // namespace qv
