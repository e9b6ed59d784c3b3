#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "model/OptionalText.h"

// One line of the scripture or of a composition. Every field is an optional text, one per key
// of the data files, plus firstLetters, which only the first-letter search fills. An absent
// field costs one pointer. shabadId names the shabad the line belongs to (the source database's
// id, three letters such as "D6Z"); lines of one shabad share one block of it. source is the key
// of the line's source ("dasam", "vaaran", ...); absent for Sri Guru Granth Sahib.
struct AngData {
  OptionalText id;
  OptionalText ang;
  OptionalText name;
  OptionalText line;
  OptionalText english;
  OptionalText firstLetters;
  OptionalText pageType;
  OptionalText roman;
  OptionalText punjabi;
  OptionalText arabic;
  OptionalText odia;
  OptionalText telugu;
  OptionalText ang_punjabi;
  OptionalText french;
  OptionalText gujarati;
  OptionalText line_punjabi;
  OptionalText spanish;
  OptionalText shabadId;
  OptionalText source;

  bool operator==(const AngData&) const = default;
};

// Records are shared between the store and the lists handed out, and never changed.
using AngDataPtr = std::shared_ptr<const AngData>;
using AngList = std::vector<AngDataPtr>;

// The keys of a line object in the data files, in declared order, with the field each fills.
struct AngDataKey {
  std::string_view key;
  OptionalText AngData::*field;
};
inline constexpr std::array<AngDataKey, 18> kAngDataKeys{{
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
    {"spanish", &AngData::spanish},
    {"shabadId", &AngData::shabadId},
    {"source", &AngData::source},
}};
