#include "core/scripture/LineFile.h"

#include <simdjson.h>

#include <fstream>
#include <string>
#include <utility>

namespace {

// The index of key in kLineKeys, or kLineKeys.size() for a key that is not known.
std::size_t keyIndexOf(std::string_view key) {
  std::size_t index = 0;
  while (index < kLineKeys.size() && kLineKeys[index].key != key) ++index;
  return index;
}

std::string_view typeName(simdjson::dom::element_type type) {
  using simdjson::dom::element_type;
  switch (type) {
    case element_type::ARRAY:
      return "an array";
    case element_type::OBJECT:
      return "an object";
    case element_type::INT64:
    case element_type::UINT64:
    case element_type::DOUBLE:
      return "a number";
    case element_type::BOOL:
      return "a boolean";
    case element_type::STRING:
      return "a string";
    case element_type::NULL_VALUE:
      return "null";
  }
  return "an unknown value";
}

Error formatError(std::string_view sourceName, std::string_view what) {
  std::string message(sourceName);
  message += ": ";
  message += what;
  return Error{std::move(message)};
}

// The keys left out of a record, and the left-out keys seen with a non-empty text so far.
struct LeftOutKeys {
  std::uint32_t keys = 0;
  std::uint32_t withText = 0;
};

bool isNonEmptyText(simdjson::dom::element value) {
  std::string_view text;
  return value.get(text) == simdjson::SUCCESS && !text.empty();
}

Result<LineRecord> readLine(simdjson::dom::element element, std::size_t index,
                            std::string_view sourceName, TextSharing sharing,
                            LeftOutKeys* leftOut = nullptr) {
  const auto where = "element " + std::to_string(index) + " of \"data\"";
  simdjson::dom::object object;
  if (element.get(object) != simdjson::SUCCESS) {
    return formatError(sourceName,
                       where + " is " + std::string(typeName(element.type())) + ", not an object");
  }
  LineRecord line;
  for (auto [key, value] : object) {
    const std::size_t keyIndex = keyIndexOf(key);
    if (keyIndex == kLineKeys.size()) continue;
    if (leftOut != nullptr && ((leftOut->keys >> keyIndex) & 1U) != 0) {
      if (isNonEmptyText(value)) leftOut->withText |= std::uint32_t{1} << keyIndex;
      continue;
    }
    OptionalText LineRecord::*const field = kLineKeys[keyIndex].field;
    std::string_view text;
    if (value.get(text) == simdjson::SUCCESS) {
      const bool shared = sharing.pool != nullptr && ((sharing.keys >> keyIndex) & 1U) != 0;
      line.*field = shared ? sharing.pool->intern(text) : OptionalText(text);
    } else if (value.is_null()) {
      line.*field = std::nullopt;
    } else {
      return formatError(sourceName, where + ": \"" + std::string(key) + "\" is " +
                                         std::string(typeName(value.type())) +
                                         ", expected a string or null");
    }
  }
  return line;
}

Result<LineFile> readFile(simdjson::dom::element root, std::string_view sourceName,
                          TextSharing sharing) {
  simdjson::dom::object top;
  if (root.get(top) != simdjson::SUCCESS) {
    return formatError(
        sourceName, "the top level is " + std::string(typeName(root.type())) + ", not an object");
  }
  LineFile file;
  simdjson::dom::element data;
  if (top["data"].get(data) != simdjson::SUCCESS || data.is_null()) return file;
  simdjson::dom::array lines;
  if (data.get(lines) != simdjson::SUCCESS) {
    return formatError(sourceName,
                       "\"data\" is " + std::string(typeName(data.type())) + ", not an array");
  }
  LineList list;
  list.reserve(lines.size());
  std::size_t index = 0;
  for (simdjson::dom::element element : lines) {
    auto line = readLine(element, index++, sourceName, sharing);
    if (!line) return line.error();
    list.push_back(std::make_shared<const LineRecord>(std::move(line).value()));
  }
  file.data = std::move(list);
  return file;
}

Result<LineFile> parsePadded(simdjson::padded_string padded, std::string_view sourceName,
                             TextSharing sharing) {
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (const auto error = parser.parse(padded).get(root); error != simdjson::SUCCESS) {
    return formatError(sourceName,
                       std::string("not valid JSON (") + simdjson::error_message(error) + ")");
  }
  // The parsed document holds its own copies of the strings: the text goes before the records
  // are made, which keeps the peak memory of a load down by the size of the file.
  padded = simdjson::padded_string();
  return readFile(root, sourceName, sharing);
}

constexpr std::string_view kFirstLine = R"({"data":[)";
constexpr std::string_view kLastLine = "]}";

// One line object of the line layout, without its trailing comma: parsed and read.
Result<LineRecord> readTextLine(simdjson::dom::parser& parser, std::string_view text,
                                std::size_t index, std::string_view sourceName, TextSharing sharing,
                                LeftOutKeys* leftOut) {
  simdjson::dom::element element;
  if (text.empty() || text.front() != '{' ||
      parser.parse(text.data(), text.size()).get(element) != simdjson::SUCCESS) {
    return formatError(sourceName, "element " + std::to_string(index) + " is no line object");
  }
  return readLine(element, index, sourceName, sharing, leftOut);
}

// The layout the data build writes: a first line {"data":[, then one line object per text line,
// each but the last followed by a comma, then a last line ]}. Read so, a line at a time, a load
// never holds the whole file or its parsed document. Any other layout (or a line that does not
// read) gives nullopt: the caller then parses the file whole, which also names what is wrong.
std::optional<LineFile> readLineByLine(const std::filesystem::path& file,
                                       std::string_view sourceName, TextSharing sharing,
                                       LeftOut leftOut) {
  std::ifstream in(file, std::ios::binary);
  std::string text;
  if (!std::getline(in, text) || text != kFirstLine) return std::nullopt;
  std::uint64_t offset = text.size() + 1;
  std::vector<std::uint64_t> offsets;
  simdjson::dom::parser parser;
  LineList lines;
  LeftOutKeys leftOutKeys{leftOut.keys};
  bool commaBefore = true;
  while (std::getline(in, text)) {
    const std::uint64_t start = std::exchange(offset, offset + text.size() + 1);
    if (text == kLastLine) {
      if (!lines.empty() && commaBefore) return std::nullopt;
      while (std::getline(in, text)) {
        if (!text.empty()) return std::nullopt;
      }
      if (leftOut.offsets != nullptr) *leftOut.offsets = std::move(offsets);
      if (leftOut.keysWithText != nullptr) *leftOut.keysWithText = leftOutKeys.withText;
      LineFile parsed;
      parsed.data = std::move(lines);
      return parsed;
    }
    if (!commaBefore) return std::nullopt;
    commaBefore = !text.empty() && text.back() == ',';
    if (commaBefore) text.pop_back();
    auto line = readTextLine(parser, text, lines.size(), sourceName, sharing, &leftOutKeys);
    if (!line) return std::nullopt;
    lines.push_back(std::make_shared<const LineRecord>(std::move(line).value()));
    if (leftOut.offsets != nullptr) offsets.push_back(start);
  }
  return std::nullopt;
}

}  // namespace

Result<LineFile> LineFile::fromJson(std::string_view jsonText, std::string_view sourceName,
                                    TextSharing sharing) {
  return parsePadded(simdjson::padded_string(jsonText), sourceName, sharing);
}

Result<LineFile> LineFile::fromFile(const std::filesystem::path& file, TextSharing sharing,
                                    LeftOut leftOut) {
  const std::string sourceName = file.string();
  if (auto byLines = readLineByLine(file, sourceName, sharing, leftOut)) return std::move(*byLines);
  if (leftOut.offsets != nullptr) leftOut.offsets->clear();
  if (leftOut.keysWithText != nullptr) *leftOut.keysWithText = 0;
  simdjson::padded_string padded;
  if (simdjson::padded_string::load(sourceName).get(padded) != simdjson::SUCCESS) {
    return formatError(sourceName, "cannot be read");
  }
  return parsePadded(std::move(padded), sourceName, sharing);
}

Result<LineList> LineFile::recordsAt(const std::filesystem::path& file,
                                     const std::vector<std::uint64_t>& offsets) {
  const std::string sourceName = file.string();
  std::ifstream in(file, std::ios::binary);
  if (!in) return formatError(sourceName, "cannot be read");
  simdjson::dom::parser parser;
  LineList records;
  std::string text;
  for (const std::uint64_t offset : offsets) {
    in.seekg(static_cast<std::streamoff>(offset));
    if (!std::getline(in, text)) return formatError(sourceName, "has changed since it was loaded");
    if (!text.empty() && text.back() == ',') text.pop_back();
    auto line = readTextLine(parser, text, records.size(), sourceName, {}, nullptr);
    if (!line) return line.error();
    records.push_back(std::make_shared<const LineRecord>(std::move(line).value()));
  }
  return records;
}
