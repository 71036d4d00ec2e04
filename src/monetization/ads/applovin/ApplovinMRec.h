#pragma once
// The MAX medium-rectangle unit. Created on the first request (at MrecCustomPosition for Custom,
// else the mapped position) with auto refresh; a load shows it when the game wants an MRec, else
// hides it; a failure hides it. Destroy removes the view; the next request creates it again.
// Revenue: format MRec, placement "none".
#include <atomic>

#include "monetization/ads/MRecAdUnit.h"

namespace qv {

class ApplovinMRec : public MRecAdUnit {
 public:
  void Initialize(const std::string& id) override;
  bool HasMRec() override;
  void ShowMRec() override;
  void HideMRec() override;
  void LoadMRec() override;
  void DestroyMRec() override;

 private:
  std::atomic<bool> isCreated{false};
};

}  // namespace qv
