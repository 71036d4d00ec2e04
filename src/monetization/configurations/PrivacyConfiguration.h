#pragma once
// The privacy-policy page and the panel that asks for acceptance.
#include <string>

#include "monetization/configurations/RecordReader.h"

namespace qv {

struct PrivacyConfiguration {
  std::string PrivacyPolicyLink;  // web page
  std::string PanelPath;          // resource path of the panel

  void Read(RecordReader& r) {
    r.Read("PrivacyPolicyLink", PrivacyPolicyLink);
    r.Read("PanelPath", PanelPath);
  }
};

}  // namespace qv
