#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Result.h"

// One piece of a composition's rule, in the database's terms.
struct Segment {
  enum class Kind { Bani, Shabads, Lines };
  Kind kind;
  std::vector<std::string> keys;  // bani id; shabad ids; first and last line id
};

// A catalogue entry and where its lines come from: database segments in order, or one fixed
// line (the text itself, or the name of a composition the database does not hold).
struct Composition {
  int id = 0;
  std::string token;
  std::string rule;  // as written, for messages
  std::vector<Segment> segments;
  std::string fixedText;
  bool absent = false;
};

// Reads the lines "id<TAB>token<TAB>rule" of compositions.tsv ("#" starts a comment line).
// Rules: "bani:N", "shabads:A,B", "lines:FIRST..LAST" joined by " + "; "text:LINE";
// "absent:NAME".
Result<std::vector<Composition>> parseCompositions(std::string_view tsv);
