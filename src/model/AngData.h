#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

// One line of the scripture or of a composition. Every field is an optional text, one per key
// of the data files, plus firstLetters, which only the first-letter search fills.
struct AngData {
  std::optional<std::string> id;
  std::optional<std::string> ang;
  std::optional<std::string> name;
  std::optional<std::string> line;
  std::optional<std::string> english;
  std::optional<std::string> firstLetters;
  std::optional<std::string> pageType;
  std::optional<std::string> roman;
  std::optional<std::string> punjabi;
  std::optional<std::string> arabic;
  std::optional<std::string> odia;
  std::optional<std::string> telugu;
  std::optional<std::string> ang_punjabi;
  std::optional<std::string> french;
  std::optional<std::string> gujarati;
  std::optional<std::string> line_punjabi;

  bool operator==(const AngData&) const = default;
};

// Records are shared between the store and the lists handed out, and never changed.
using AngDataPtr = std::shared_ptr<const AngData>;
using AngList = std::vector<AngDataPtr>;
