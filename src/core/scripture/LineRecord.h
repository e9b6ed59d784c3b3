#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "core/scripture/OptionalText.h"

// One line of the scripture or of a composition. Every field is an optional text, one per key
// of the data files, plus firstLetters, which only the first-letter search fills. An absent
// field costs one pointer. shabadId names the shabad the line belongs to (the source database's
// id, three letters such as "D6Z"); lines of one shabad share one block of it. source is the key
// of the line's source ("dasam", "vaaran", ...); absent for Sri Guru Granth Sahib.
struct LineRecord {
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
  OptionalText vishraams;  // the pauses of recitation, as Vishraams.h reads them
  OptionalText devanagari;
  OptionalText shahmukhi;
  OptionalText english_manmohan;
  OptionalText punjabi_manmohan;
  OptionalText punjabi_fareedkot;

  bool operator==(const LineRecord&) const = default;
};

// Records are shared between the store and the lists handed out, and never changed.
using LinePtr = std::shared_ptr<const LineRecord>;
using LineList = std::vector<LinePtr>;

// The keys of a line object in the data files, in declared order, with the field each fills. New
// keys go at the end, so that the keys of older files keep their places.
struct LineKey {
  std::string_view key;
  OptionalText LineRecord::*field;
};
inline constexpr std::array<LineKey, 24> kLineKeys{{
    {"id", &LineRecord::id},
    {"ang", &LineRecord::ang},
    {"name", &LineRecord::name},
    {"line", &LineRecord::line},
    {"english", &LineRecord::english},
    {"pageType", &LineRecord::pageType},
    {"roman", &LineRecord::roman},
    {"punjabi", &LineRecord::punjabi},
    {"arabic", &LineRecord::arabic},
    {"odia", &LineRecord::odia},
    {"telugu", &LineRecord::telugu},
    {"ang_punjabi", &LineRecord::ang_punjabi},
    {"french", &LineRecord::french},
    {"gujarati", &LineRecord::gujarati},
    {"line_punjabi", &LineRecord::line_punjabi},
    {"spanish", &LineRecord::spanish},
    {"shabadId", &LineRecord::shabadId},
    {"source", &LineRecord::source},
    {"vishraams", &LineRecord::vishraams},
    {"devanagari", &LineRecord::devanagari},
    {"shahmukhi", &LineRecord::shahmukhi},
    {"english_manmohan", &LineRecord::english_manmohan},
    {"punjabi_manmohan", &LineRecord::punjabi_manmohan},
    {"punjabi_fareedkot", &LineRecord::punjabi_fareedkot},
}};

// The place of key in kLineKeys (kLineKeys.size() for a key it does not hold).
constexpr std::size_t lineKeyIndex(std::string_view key) {
  for (std::size_t i = 0; i < kLineKeys.size(); ++i) {
    if (kLineKeys[i].key == key) return i;
  }
  return kLineKeys.size();
}
