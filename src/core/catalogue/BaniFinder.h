#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/catalogue/Catalogue.h"

// Finds compositions of the catalogue by what an operator types of a name: Latin letters as it
// sounds ("jap", "japji", "sukhmani", "asa di var"), Gurmukhi letters of its words ("ਜਪੁ"), or the
// first Gurmukhi letters of its words ("ਜਸ"). Each typed word is the start of a word of the name,
// in the name's order; Latin letters also match by their consonants, so "sahib" finds "saahib"
// and "dukh" finds "dhukh".
namespace BaniFinder {
// The positions in entries of those whose names match query: plain matches before those of the
// consonants or first letters, catalogue order among equals; every position for a query without
// letters.
std::vector<std::size_t> find(const std::vector<CatalogueEntry>& entries, std::string_view query);
}  // namespace BaniFinder
