#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

// The keys of a line object in the data files, in declared order, with the field each fills.
struct AngDataKey {
  std::string_view key;
  std::optional<std::string> AngData::*field;
};
inline constexpr std::array<AngDataKey, 15> kAngDataKeys{{
    {"id", &AngData::id},
    {"ang", &AngData::ang},
    {"name", &AngData::name},
    {"line", &AngData::line},
    {"english", &AngData::english},
    {"pageType", &AngData::pageType},
    {"roman", &AngData::roman},
    {"punjabi", &AngData::punjabi},
    {"arabic", &AngData::arabic},
    {"odia", &AngData::odia},
    {"telugu", &AngData::telugu},
    {"ang_punjabi", &AngData::ang_punjabi},
    {"french", &AngData::french},
    {"gujarati", &AngData::gujarati},
    {"line_punjabi", &AngData::line_punjabi},
}};
