/*
 * Writes the JSON by hand, appending to one string. Each line or source is laid out as an array of
 * Field, which appendMembers joins with commas and appendEscaped quotes. The order of those arrays
 * is therefore the order of the keys in the output, and numbers go out as quoted text like the
 * rest.
 */
#include "DataFile.h"

#include <cstdio>
#include <span>

namespace {

// Bytes from 0x80 up are copied as they are, which keeps UTF-8 text intact.
void appendEscaped(std::string& out, const std::string& text) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // Where char is signed, the bytes of a UTF-8 sequence are negative; without the cast they
        // would pass for control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[7];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// A member to write; one without a value becomes null. The key is written unescaped, so it must
// hold nothing that JSON needs escaped.
struct Field {
  const char* key;
  std::optional<std::string> value;
};

void appendField(std::string& out, const Field& field) {
  out += '"';
  out += field.key;
  out += "\":";
  if (field.value) {
    appendEscaped(out, *field.value);
  } else {
    out += "null";
  }
}

// The fields as object members, comma-separated, without the braces.
void appendMembers(std::string& out, std::span<const Field> fields) {
  for (const Field& field : fields) {
    // Compares addresses to find the first field, which works because the loop variable is a
    // reference into the span itself.
    if (&field != fields.data()) out += ',';
    appendField(out, field);
  }
}

// Text rather than a number because a Field holds only strings: 5 is written as "5", and an absent
// number stays absent and becomes null.
std::optional<std::string> numberText(const std::optional<int>& number) {
  return number ? std::optional(std::to_string(*number)) : std::nullopt;
}

std::optional<std::string> inGurmukhi(const std::optional<std::string>& latin) {
  return latin ? std::optional(gurmukhiDigits(*latin)) : std::nullopt;
}

void appendLine(std::string& out, int number, const DataLine& line) {
  const std::optional<std::string> ang = numberText(line.ang);
  const std::optional<std::string> lineNumber = numberText(line.line);
  // The members are split into two arrays because the source stands between them and, unlike the
  // others, is left out when absent instead of being written as null.
  const Field fields[] = {
      {"id", std::to_string(number)},
      {"ang", ang},
      {"name", line.name},
      {"line", lineNumber},
      {"english", line.english},
      {"pageType", std::nullopt},
      {"roman", line.roman},
      {"punjabi", line.punjabi},
      {"arabic", std::nullopt},
      {"odia", std::nullopt},
      {"telugu", std::nullopt},
      {"ang_punjabi", inGurmukhi(ang)},
      {"french", std::nullopt},
      {"gujarati", std::nullopt},
      {"line_punjabi", inGurmukhi(lineNumber)},
      {"spanish", line.spanish},
      {"shabadId", line.shabadId},
  };
  const Field shownTexts[] = {
      {"vishraams", line.vishraams},
      {"devanagari", line.devanagari},
      {"shahmukhi", line.shahmukhi},
      {"english_manmohan", line.englishManmohan},
      {"punjabi_manmohan", line.punjabiManmohan},
      {"punjabi_fareedkot", line.punjabiFareedkot},
  };
  out += '{';
  appendMembers(out, fields);
  if (line.source) {
    out += ',';
    appendField(out, {"source", line.source});
  }
  out += ',';
  appendMembers(out, shownTexts);
  out += '}';
}

}  // namespace

std::string gurmukhiDigits(const std::string& latin) {
  std::string digits;
  for (const char c : latin) {
    // U+0A66 + digit, three bytes in UTF-8: E0 A9 A6..AF.
    digits += "\xE0\xA9";
    // '3' gives 0xA6 + 3 = 0xA9. This holds for '0' to '9' only; another character, such as a
    // minus sign, would give a byte outside the digits.
    digits += static_cast<char>(0xA6 + (c - '0'));
  }
  return digits;
}

std::string dataFileJson(const std::vector<DataLine>& lines, int firstId) {
  std::string out = "{\"data\":[\n";
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // Written before each line but the first, since JSON allows no comma after the last element.
    if (k > 0) out += ",\n";
    // The id comes from the position alone: with firstId 100, three lines get 100, 101 and 102, so
    // reordering the lines renumbers them.
    appendLine(out, firstId + static_cast<int>(k), lines[k]);
  }
  out += "\n]}\n";
  return out;
}

std::string sourcesIndexJson(const std::vector<SourceEntry>& sources) {
  std::string out = "{\"sources\":[\n";
  for (const SourceEntry& source : sources) {
    if (&source != sources.data()) out += ",\n";
    const Field fields[] = {
        {"key", source.key},
        {"name", source.gurmukhi},
        {"english", source.english},
        {"label", source.label},
        {"unit", source.unit},
        {"unit_punjabi", source.unitGurmukhi},
        {"units", std::to_string(source.units)},
        {"lines", std::to_string(source.lines)},
        {"firstId", std::to_string(source.firstId)},
    };
    out += '{';
    appendMembers(out, fields);
    out += '}';
  }
  out += "\n]}\n";
  return out;
}
