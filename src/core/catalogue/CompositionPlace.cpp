#include "core/catalogue/CompositionPlace.h"

#include <utility>

namespace CompositionPlace {
namespace {

constexpr std::string_view kDoubleDanda = "\u0965";
// The Gurmukhi digits ੦ to ੯ are U+0A66 to U+0A6F: three bytes, the last 0xA6 to 0xAF.
constexpr std::string_view kDigitLead = "\xE0\xA9";

bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The value of the Gurmukhi digits that text ends with, and how many bytes they take; none when
// it ends in no digit.
std::optional<std::pair<int, std::size_t>> trailingNumber(std::string_view text) {
  std::size_t bytes = 0;
  int value = 0;
  int scale = 1;
  while (text.size() >= bytes + 3) {
    const std::string_view digit = text.substr(text.size() - bytes - 3, 3);
    const auto last = static_cast<unsigned char>(digit[2]);
    if (digit.substr(0, 2) != kDigitLead || last < 0xA6 || last > 0xAF) break;
    value += (last - 0xA6) * scale;
    scale *= 10;
    bytes += 3;
  }
  if (bytes == 0) return std::nullopt;
  return std::pair{value, bytes};
}

std::string_view trimmedEnd(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::optional<int> closingOf(const LinePtr& line) {
  return line && line->name ? closingNumber(*line->name) : std::nullopt;
}

}  // namespace

std::optional<int> closingNumber(std::string_view line) {
  std::string_view rest = trimmedEnd(line);
  std::optional<int> first;
  // Each round takes one "<digits>॥" off the end; the number taken last is the ending's first.
  while (endsWith(rest, kDoubleDanda)) {
    const auto number = trailingNumber(rest.substr(0, rest.size() - kDoubleDanda.size()));
    if (!number) break;
    const std::string_view before =
        rest.substr(0, rest.size() - kDoubleDanda.size() - number->second);
    if (!endsWith(before, kDoubleDanda)) break;
    first = number->first;
    rest = before;
  }
  return first;
}

int stanzaAt(const LineList& lines, std::size_t index) {
  int last = 0;
  std::optional<std::pair<std::size_t, int>> pending;  // a numbered ending not yet judged
  for (std::size_t at = 0; at < lines.size(); ++at) {
    const std::optional<int> number = closingOf(lines[at]);
    if (!number) continue;
    if (pending) {
      const bool closes = pending->second > last && *number != pending->second;
      if (pending->first >= index) return closes ? pending->second : 0;
      if (closes) last = pending->second;
    }
    pending = std::pair{at, *number};
  }
  if (pending && pending->first >= index) return pending->second > last ? pending->second : 0;
  return 0;
}

std::string placeOf(const CatalogueEntry& entry, const LineList& lines, std::size_t index) {
  if (index >= lines.size()) return {};
  const std::string& name = entry.english.empty() ? entry.nameUni : entry.english;
  if (entry.stanza.empty()) return name + ", line " + std::to_string(index + 1);
  const int stanza = stanzaAt(lines, index);
  return stanza == 0 ? name : name + ", " + entry.stanza + " " + std::to_string(stanza);
}

}  // namespace CompositionPlace
