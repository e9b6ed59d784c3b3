/*
 * Turns records into JSON Lines on the stream the caller passes. Each overload builds one object
 * and ends it with a newline, sending its keys and texts through the string writer for quoting.
 * Since a newline inside a text is escaped, one record takes exactly one output line.
 */
#include "JsonLines.h"

#include <array>
#include <cstdio>

void writeJsonString(std::ostream& out, std::string_view text) {
  out << '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out << "\\\"";
        break;
      case '\\':
        out << "\\\\";
        break;
      case '\n':
        out << "\\n";
        break;
      case '\r':
        out << "\\r";
        break;
      case '\t':
        out << "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          std::array<char, 8> escaped{};
          std::snprintf(escaped.data(), escaped.size(), "\\u%04x", static_cast<unsigned char>(c));
          out << escaped.data();
        } else {
          out << c;
        }
    }
  }
  out << '"';
}

void writeJsonLine(std::ostream& out, const LineRecord& line) {
  out << '{';
  bool first = true;
  // The comma goes before a member, so a skipped empty value leaves no stray one.
  auto writeMember = [&](std::string_view key, const OptionalText& value) {
    if (!value) return;
    if (!first) out << ',';
    first = false;
    writeJsonString(out, key);
    out << ':';
    writeJsonString(out, *value);
  };
  for (const auto& [key, field] : kLineKeys) writeMember(key, line.*field);
  writeMember("firstLetters", line.firstLetters);
  out << "}\n";
}

void writeJsonLine(std::ostream& out, const SourceInfo& source) {
  const std::pair<std::string_view, std::string_view> texts[] = {
      {"key", source.key},     {"name", source.name}, {"english", source.english},
      {"label", source.label}, {"unit", source.unit}, {"unit_punjabi", source.unitPunjabi}};
  out << '{';
  for (const auto& [key, text] : texts) {
    writeJsonString(out, key);
    out << ':';
    writeJsonString(out, text);
    // A trailing comma is right here because units always follows.
    out << ',';
  }
  out << "\"units\":" << source.units << ",\"lines\":" << source.lines << "}\n";
}
