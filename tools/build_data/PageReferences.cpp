/*
 * Copies the text in one pass from left to right. At each position referenceAt measures a possible
 * reference, which is then either skipped whole or, at length 0, passed over by copying a single
 * byte.
 */
#include "PageReferences.h"

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The number of digits at text[at...].
std::size_t digitsAt(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && isDigit(text[end])) ++end;
  return end - at;
}

// The length of the page reference "{N}" or "{N-M}" at text[at], or 0 when none starts there.
std::size_t referenceAt(std::string_view text, std::size_t at) {
  // The caller must keep at inside the text.
  if (text[at] != '{') return 0;
  std::size_t end = at + 1;
  const std::size_t first = digitsAt(text, end);
  if (first == 0) return 0;
  end += first;
  if (end < text.size() && text[end] == '-') {
    const std::size_t second = digitsAt(text, end + 1);
    if (second == 0) return 0;
    // For "{11-12}" at 0, end goes from 1 to 3 and then to 6, where the closing brace stands, and
    // the length is 7.
    end += 1 + second;
  }
  if (end >= text.size() || text[end] != '}') return 0;
  return end + 1 - at;
}

void dropTrailingSpaces(std::string& text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
}

}  // namespace

std::string withoutPageReferences(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t reference = referenceAt(text, at);
    if (reference == 0) {
      kept += text[at++];
      continue;
    }
    // Only spaces before the reference go, so "a {9} b" becomes "a b" with the later space kept.
    dropTrailingSpaces(kept);
    at += reference;
    if (kept.empty()) {
      while (at < text.size() && text[at] == ' ') ++at;
    }
  }
  return kept;
}
