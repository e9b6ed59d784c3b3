// Any bytes as a data file: the reader returns a list, no list or an error, and never crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/scripture/LineFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = LineFile::fromJson(text, "fuzz.json");
  if (parsed && parsed->data) {
    for (const auto& line : *parsed->data) {
      if (!line) __builtin_trap();
    }
  }
  return 0;
}
