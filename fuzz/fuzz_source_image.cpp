// Any bytes as a source's image, its checksum made right so that damage behind it is tried too:
// opening refuses it or reads it, and reading its lines and lookups never crashes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/image/SourceImage.h"

namespace {

// The stamp of the seed images in fuzz/corpus/fuzz_source_image.
const ImageStamp kStamp{"fuzz", 1, 1};

void readAll(const SourceImage& image) {
  for (std::uint32_t line = 0; line < image.lineCount() && line < 64; ++line) {
    (void)image.line(line, SourceImage::kAllKeys, true);
  }
  for (const char* text : {"1", "2", "੧", "10"}) {
    (void)image.linesOfAng(text);
    (void)image.linesOfAng(text, true);
    (void)image.lineWithId(text);
  }
  (void)image.foldedFirstLetters().linesStartingWith("s");
  (void)image.compactLowerNames().linesContaining("ਸ");
  (void)image.lowerEnglish().linesContaining("the");
  for (const char* needle : {"the", "name", "word"}) {
    (void)image.englishPostings().linesContaining(image.lowerEnglish(), needle);
  }
  for (const char* needle : {"\xB8", "\xB8\xA4\xBF", "\xB8\xA4\xBF x"}) {
    (void)image.namesPostings().linesContaining(image.compactLowerNames(), needle);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  SourceImage::reseal(bytes);
  // Eight-byte aligned, as a mapping is.
  std::vector<std::uint64_t> aligned((bytes.size() + 7) / 8);
  if (!bytes.empty()) std::memcpy(aligned.data(), bytes.data(), bytes.size());
  const auto image =
      SourceImage::open({reinterpret_cast<const char*>(aligned.data()), bytes.size()}, kStamp);
  if (image) readAll(*image);
  return 0;
}
