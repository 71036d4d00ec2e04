// "IABTCF_PurposeConsents": personalised exactly when the text has ten characters or more and a
// "1" at each of the seven examined positions.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "monetization/consent/AdmobConsentManagement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  bool expected = text.size() >= 10;
  for (std::size_t position : {0, 1, 2, 3, 6, 8, 9}) {
    expected = expected && text[position] == '1';
  }
  if (qv::AdmobConsentManagement::PersonalizedFor(text) != expected) std::abort();
  return 0;
}
