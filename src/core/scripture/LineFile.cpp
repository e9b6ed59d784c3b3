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

// Sets the field of the key at keyIndex to text, taken from the pool where sharing says so.
void setText(LineRecord& line, std::size_t keyIndex, std::string_view text, TextSharing sharing) {
  const bool shared = sharing.pool != nullptr && ((sharing.keys >> keyIndex) & 1U) != 0;
  line.*kLineKeys[keyIndex].field = shared ? sharing.pool->intern(text) : OptionalText(text);
}

Result<LineRecord> readLine(simdjson::dom::element element, std::size_t index,
                            std::string_view sourceName, TextSharing sharing) {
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
    std::string_view text;
    if (value.get(text) == simdjson::SUCCESS) {
      setText(line, keyIndex, text, sharing);
    } else if (value.is_null()) {
      line.*kLineKeys[keyIndex].field = std::nullopt;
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
                                std::size_t index, std::string_view sourceName) {
  simdjson::dom::element element;
  if (text.empty() || text.front() != '{' ||
      parser.parse(text.data(), text.size()).get(element) != simdjson::SUCCESS) {
    return formatError(sourceName, "element " + std::to_string(index) + " is no line object");
  }
  return readLine(element, index, sourceName, {});
}

// The keys a load leaves out of its records, and those of them seen with a text so far.
struct LeftOutKeys {
  std::uint32_t keys = 0;
  std::uint32_t withText = 0;
};

// Whether a value is a string with text; read without unescaping it.
bool holdsText(simdjson::ondemand::value value) {
  simdjson::ondemand::json_type type{};
  simdjson::ondemand::raw_json_string raw;
  return value.type().get(type) == simdjson::SUCCESS &&
         type == simdjson::ondemand::json_type::string &&
         value.get_raw_json_string().get(raw) == simdjson::SUCCESS && *raw.raw() != '"';
}

// Reads the value of the key at keyIndex into line: a string, or null; false for anything else.
bool readValue(simdjson::ondemand::value value, std::size_t keyIndex, TextSharing sharing,
               LineRecord& line) {
  std::string_view text;
  if (value.get_string().get(text) == simdjson::SUCCESS) {
    setText(line, keyIndex, text, sharing);
    return true;
  }
  bool isNull = false;
  return value.is_null().get(isNull) == simdjson::SUCCESS && isNull;
}

// One line object of the line layout, without its trailing comma, read on demand: the values of
// left-out and unknown keys are skipped unread, so that the texts a load leaves out cost it next
// to nothing. Nullopt for a text that is not one flat object of strings and nulls.
std::optional<LineRecord> readKeptTexts(simdjson::ondemand::parser& parser, std::string& text,
                                        TextSharing sharing, LeftOutKeys& leftOut) {
  text.reserve(text.size() + simdjson::SIMDJSON_PADDING);
  simdjson::ondemand::document document;
  simdjson::ondemand::object object;
  if (text.empty() || text.front() != '{' ||
      parser.iterate(text.data(), text.size(), text.capacity()).get(document) !=
          simdjson::SUCCESS ||
      document.get_object().get(object) != simdjson::SUCCESS) {
    return std::nullopt;
  }
  LineRecord line;
  for (auto member : object) {
    simdjson::ondemand::field field;
    std::string_view key;
    if (std::move(member).get(field) != simdjson::SUCCESS ||
        field.unescaped_key().get(key) != simdjson::SUCCESS)
      return std::nullopt;
    const std::size_t keyIndex = keyIndexOf(key);
    if (keyIndex == kLineKeys.size()) continue;
    if (((leftOut.keys >> keyIndex) & 1U) != 0) {
      if (holdsText(field.value())) leftOut.withText |= std::uint32_t{1} << keyIndex;
    } else if (!readValue(field.value(), keyIndex, sharing, line)) {
      return std::nullopt;
    }
  }
  if (document.current_location().error() != simdjson::OUT_OF_BOUNDS) return std::nullopt;
  return line;
}

// The layout the data build writes: a first line {"data":[, then one line object per text line,
// each but the last followed by a comma, then a last line ]}. Read so, a line at a time, a load
// never holds the whole file or its parsed document. Any other layout (or a line that does not
// read) gives nullopt: the caller then parses the file whole, which also names what is wrong.
std::optional<LineFile> readLineByLine(const std::filesystem::path& file, TextSharing sharing,
                                       LeftOut leftOut) {
  std::ifstream in(file, std::ios::binary);
  std::string text;
  if (!std::getline(in, text) || text != kFirstLine) return std::nullopt;
  std::uint64_t offset = text.size() + 1;
  std::vector<std::uint64_t> offsets;
  simdjson::ondemand::parser parser;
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
    auto line = readKeptTexts(parser, text, sharing, leftOutKeys);
    if (!line) return std::nullopt;
    lines.push_back(std::make_shared<const LineRecord>(std::move(*line)));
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
  if (auto byLines = readLineByLine(file, sharing, leftOut)) return std::move(*byLines);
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
    auto line = readTextLine(parser, text, records.size(), sourceName);
    if (!line) return line.error();
    records.push_back(std::make_shared<const LineRecord>(std::move(line).value()));
  }
  return records;
}
