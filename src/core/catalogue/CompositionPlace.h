#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalogue/Catalogue.h"
#include "core/scripture/LineRecord.h"

// Where a line of a composition of the catalogue stands, named for the operator and the hall.
namespace CompositionPlace {

// The number a line's ending closes: "... ॥੫॥" gives 5, and a compound ending "॥੪੦॥੧॥" its
// first number, 40. None when the line does not end in a Gurmukhi number between double dandas.
std::optional<int> closingNumber(std::string_view line);

// The stanza the line at index stands in, 0 for none. A line is in the stanza that the next
// numbered ending at or after it closes. An ending closes a stanza only when its number is above
// the stanza before and the next numbered ending does not repeat it: a salok ending "॥੧॥" before
// pauri 1, or after the last pauri, stands in no stanza.
int stanzaAt(const LineList& lines, std::size_t index);

// "Japji Sahib, pauri 5"; the name alone for a line outside the stanzas; "Rehras Sahib, line 12"
// (counted within the composition) for an entry whose stanzas have no word. Empty when index is
// not a line of lines.
std::string placeOf(const CatalogueEntry& entry, const LineList& lines, std::size_t index);

}  // namespace CompositionPlace
