// Any bytes through both letter tables, and through each after the other.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "utilis/KeywordsData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string gurmukhi = KeywordsData::textSelect(text);
  const std::string latin = KeywordsData::punjabiToEnglish(text);
  [[maybe_unused]] const std::string roundTrip = KeywordsData::punjabiToEnglish(gurmukhi);
  [[maybe_unused]] const std::string back = KeywordsData::textSelect(latin);
  return 0;
}
