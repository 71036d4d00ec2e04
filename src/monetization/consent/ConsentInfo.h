#pragma once
// The consent decision the runtime applies to the SDKs.
namespace qv {

struct ConsentInfo {
  bool IsEuropeArea = false;
  bool IsPersonalized = false;
};

}  // namespace qv
