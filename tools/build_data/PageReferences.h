#pragma once

#include <string>
#include <string_view>

// The Punjabi teeka of the source database carries the page references of a printed edition:
// a page number or a range of two pages, in Latin digits, between braces ("॥੪॥੨॥{9}",
// "॥੪॥੨॥{11-12}"). They mean nothing on a slide.

// The text without its page references; the spaces before a reference go with it (and after
// it, when it opens the text). Braces around anything else, the teeka's own notes, stay.
std::string withoutPageReferences(std::string_view text);
