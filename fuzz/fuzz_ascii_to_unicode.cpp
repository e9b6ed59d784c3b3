// Any bytes in the font encoding: the converter and the vishraam filter never crash, and the
// filter only ever removes bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/gurmukhi/GurmukhiAscii.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool keepVishraams = (data[0] & 1) != 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  [[maybe_unused]] const auto converted = asciiToUnicode(text, keepVishraams);
  if (stripVishraams(text).size() > text.size()) __builtin_trap();
  return 0;
}
