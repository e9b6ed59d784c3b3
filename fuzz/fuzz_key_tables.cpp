// Any bytes through both letter tables, and through each after the other.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/gurmukhi/KeyTables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string gurmukhi = KeyTables::gurmukhiOfLatin(text);
  const std::string latin = KeyTables::latinOfGurmukhi(text);
  [[maybe_unused]] const std::string roundTrip = KeyTables::latinOfGurmukhi(gurmukhi);
  [[maybe_unused]] const std::string back = KeyTables::gurmukhiOfLatin(latin);
  return 0;
}
