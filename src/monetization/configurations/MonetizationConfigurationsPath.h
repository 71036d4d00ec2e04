/*
 * Gathers the paths handed to ConfigurationLoader, written without an extension because the loader
 * adds ".json" for its messages. The strings are not const and have one program-wide copy, so an
 * assignment affects later loads everywhere.
 */
#pragma once
// Resource paths of the runtime's configuration records (files under data/Configurations/).
#include <string>

namespace qv {

struct MonetizationConfigurationsPath {
  static inline std::string SDK = "Configurations/SDKConfiguration";
  static inline std::string Adjust = "Configurations/AdjustToken";
  static inline std::string AdUnits = "Configurations/AdUnitsSettings";
  static inline std::string Consent = "Configurations/ConsentDebugging";
  static inline std::string Internet = "Configurations/InternetPopupSettings";
  static inline std::string Privacy = "Configurations/PrivacyPolicyPanel";
  static inline std::string Remote = "Configurations/DefaultRemoteSettings";
  static inline std::string AppMetrica = "Configurations/AppMetricaSettings";
};

}  // namespace qv
