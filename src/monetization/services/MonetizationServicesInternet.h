#pragma once
// MonetizationServices::Internet: network availability and the no-internet panel.
#include "monetization/services/MonetizationServices.h"

namespace qv {

struct MonetizationServices::Internet {
  // True unless the platform reports the network as not reachable.
  static bool IsAvaialble();
  // Shows the no-internet panel when offline (one at most).
  static void ShowPanelIfRequired();
};

}  // namespace qv
