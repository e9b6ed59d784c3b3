#include "core/library/FlatTexts.h"

#include <algorithm>
#include <array>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void FlatTexts::append(std::string_view text) {
  buffer_.append(text);
  starts_.push_back(static_cast<std::uint32_t>(buffer_.size()));
  prefixes_.push_back(FlatTextsView::prefixOf(text));
}

std::uint64_t FlatTextsView::prefixOf(std::string_view text) {
  std::uint64_t prefix = 0;
  for (std::size_t i = 0; i < std::min<std::size_t>(text.size(), 8); ++i)
    prefix |= std::uint64_t{static_cast<unsigned char>(text[i])} << (8 * i);
  return prefix;
}

std::string_view FlatTextsView::at(std::size_t line) const {
  return buffer_.substr(starts_[line], starts_[line + 1] - starts_[line]);
}

std::vector<std::uint32_t> FlatTextsView::linesStartingWith(std::string_view prefix) const {
  // A zero byte in the prefix could match a shorter text's padding.
  const bool byPrefix =
      prefixes_.size() == size() && !prefix.empty() && prefix.find('\0') == std::string_view::npos;
  return byPrefix ? linesByPrefix(prefix) : linesByBuffer(prefix);
}

std::vector<std::uint32_t> FlatTextsView::linesByPrefix(std::string_view prefix) const {
  const std::size_t known = std::min<std::size_t>(prefix.size(), 8);
  const std::uint64_t mask = known == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * known)) - 1;
  const std::uint64_t wanted = prefixOf(prefix);
  const std::string_view rest = prefix.substr(known);
  std::vector<std::uint32_t> hits;
  for (std::uint32_t line = 0; line < prefixes_.size(); ++line) {
    if ((prefixes_[line] & mask) != wanted) continue;
    if (rest.empty() || at(line).substr(known).starts_with(rest)) hits.push_back(line);
  }
  return hits;
}

std::vector<std::uint32_t> FlatTextsView::linesByBuffer(std::string_view prefix) const {
  std::vector<std::uint32_t> hits;
  const char* base = buffer_.data();
  for (std::uint32_t line = 0; line < size(); ++line) {
    const std::size_t length = starts_[line + 1] - starts_[line];
    if (length < prefix.size()) continue;
    // The last byte first: the leading bytes of Gurmukhi letters are all alike.
    const char* text = base + starts_[line];
    if (!prefix.empty() && text[prefix.size() - 1] != prefix.back()) continue;
    if (std::memcmp(text, prefix.data(), prefix.size()) == 0) hits.push_back(line);
  }
  return hits;
}

namespace {

// Finds a needle in texts. Blocks of 16 candidate starts are tested at once, on the needle's first
// and last byte before a full compare; or, where most texts hold a match (the candidates of the
// postings), on every byte of a needle of up to four bytes, so that a set bit is a match: more
// compares a block, fewer mispredicted branches a text. (A scan of the whole column, where
// matches are sparse, is faster with the two.) A block may read past the searched text's end
// while within the haystack, so that a short text is tested whole in blocks.
class NeedleFinder {
 public:
  enum class Matches { Sparse, Dense };

  NeedleFinder(std::string_view needle, Matches matches) : needle_(needle) {
#if defined(__SSE2__)
    const bool everyByte = matches == Matches::Dense && needle.size() <= kEveryByteUpTo;
    // Every byte of the needle is compared when it has at most two.
    compared_ = everyByte ? needle.size() : std::min<std::size_t>(needle.size(), 2);
    for (std::size_t k = 0; k < compared_; ++k) {
      offsets_[k] = everyByte || k == 0 ? k : needle.size() - 1;
      bytes_[k] = _mm_set1_epi8(needle[offsets_[k]]);
    }
#else
    (void)matches;
#endif
  }

  // Position of the first needle in haystack that starts at or after from and ends by end (at
  // most haystack's size), or npos.
  std::size_t findIn(std::string_view haystack, std::size_t from, std::size_t end) const {
    if (end < needle_.size() || end - needle_.size() < from) return std::string_view::npos;
    const std::size_t lastStart = end - needle_.size();
#if defined(__SSE2__)
    for (; from <= lastStart && from + needle_.size() + 15 <= haystack.size(); from += 16) {
      auto mask = matches(haystack.data() + from);
      if (lastStart - from < 15) mask &= (2U << (lastStart - from)) - 1;
      for (; mask != 0; mask &= mask - 1) {
        const std::size_t pos = from + static_cast<std::size_t>(__builtin_ctz(mask));
        if (compared_ == needle_.size() ||
            std::memcmp(haystack.data() + pos, needle_.data(), needle_.size()) == 0)
          return pos;
      }
    }
    if (from > lastStart) return std::string_view::npos;
#endif
    return haystack.substr(0, end).find(needle_, from);
  }

 private:
  std::string_view needle_;
#if defined(__SSE2__)
  static constexpr std::size_t kEveryByteUpTo = 4;

  unsigned matches(const char* at) const {
    __m128i all = _mm_cmpeq_epi8(bytes_[0], _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
    for (std::size_t k = 1; k < compared_; ++k) {
      const auto* block = reinterpret_cast<const __m128i*>(at + offsets_[k]);
      all = _mm_and_si128(all, _mm_cmpeq_epi8(bytes_[k], _mm_loadu_si128(block)));
    }
    return static_cast<unsigned>(_mm_movemask_epi8(all));
  }

  std::size_t compared_ = 0;
  std::array<std::size_t, kEveryByteUpTo> offsets_{};
  __m128i bytes_[kEveryByteUpTo]{};
#endif
};

}  // namespace

std::vector<std::uint32_t> FlatTextsView::linesContaining(
    std::string_view needle, std::span<const std::uint32_t> lines) const {
  const NeedleFinder finder(needle, NeedleFinder::Matches::Dense);
  std::vector<std::uint32_t> hits;
  for (const std::uint32_t line : lines) {
    if (finder.findIn(buffer_, starts_[line], starts_[line + 1]) != std::string_view::npos)
      hits.push_back(line);
  }
  return hits;
}

std::vector<std::uint32_t> FlatTextsView::linesContaining(std::string_view needle) const {
  if (needle.empty()) return linesStartingWith(needle);
  const NeedleFinder finder(needle, NeedleFinder::Matches::Sparse);
  std::vector<std::uint32_t> hits;
  std::size_t from = 0;
  std::uint32_t line = 0;
  while (from < buffer_.size()) {
    const std::size_t pos = finder.findIn(buffer_, from, buffer_.size());
    if (pos == std::string_view::npos) break;
    while (starts_[line + 1] <= pos) ++line;
    if (pos + needle.size() <= starts_[line + 1]) {
      hits.push_back(line);
      from = starts_[line + 1];
    } else {
      from = pos + 1;
    }
  }
  return hits;
}
