#include "DataFile.h"

#include <cstdio>

namespace {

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

std::string gurmukhiDigits(const std::string& latin) {
  std::string digits;
  for (const char c : latin) {
    // U+0A66 + digit, three bytes in UTF-8: E0 A9 A6..AF.
    digits += "\xE0\xA9";
    digits += static_cast<char>(0xA6 + (c - '0'));
  }
  return digits;
}

void appendLine(std::string& out, int number, const DataLine& line) {
  const std::optional<std::string> ang =
      line.ang ? std::optional(std::to_string(*line.ang)) : std::nullopt;
  const Field fields[] = {
      {"id", std::to_string(number)},
      {"ang", ang},
      {"name", line.name},
      {"line", std::nullopt},
      {"english", line.english},
      {"pageType", std::nullopt},
      {"roman", line.roman},
      {"punjabi", line.punjabi},
      {"arabic", std::nullopt},
      {"odia", std::nullopt},
      {"telugu", std::nullopt},
      {"ang_punjabi", ang ? std::optional(gurmukhiDigits(*ang)) : std::nullopt},
      {"french", std::nullopt},
      {"gujarati", std::nullopt},
      {"line_punjabi", std::nullopt},
      {"spanish", line.spanish},
      {"shabadId", line.shabadId},
  };
  out += '{';
  for (const Field& field : fields) {
    if (&field != fields) out += ',';
    appendField(out, field);
  }
  out += '}';
}

}  // namespace

std::string dataFileJson(const std::vector<DataLine>& lines) {
  std::string out = "{\"data\":[\n";
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (k > 0) out += ",\n";
    appendLine(out, static_cast<int>(k + 1), lines[k]);
  }
  out += "\n]}\n";
  return out;
}
