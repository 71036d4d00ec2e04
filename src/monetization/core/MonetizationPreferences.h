#pragma once
// The runtime's stored settings, one typed handle per key (see Preferences.h). "UseLogs" has no
// handle: MonetizationConstants reads and writes it.
#include "monetization/core/Preferences.h"

namespace qv {

struct MonetizationPreferences {
  // The player has accepted the privacy policy.
  static inline const Preferences<bool> PrivacyPolicy{"QVPrefs_PrivacyPolicy"};
  // The consent flow has completed at least once, whatever its outcome.
  static inline const Preferences<bool> HasUserConsent{"QVPrefs_HasUserConsent"};
  // Personalised advertising is allowed.
  static inline const Preferences<bool> PersonalizedAds{"QVPrefs_PersonalizedAds"};
  // The player is in a region where consent is required.
  static inline const Preferences<bool> ConsentEuropeanArea{"QVPrefs_ConsentEuropeanArea"};
  // Application launches, counted before the first scene loads.
  static inline const Preferences<int> SessionCount{"QVPrefs_SessionCount"};
};

}  // namespace qv
