// The page references of a printed edition in the source's Punjabi teeka: what is dropped, and
// that every other text, braces of the teeka's own notes included, is kept as it is.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PageReferences.h"

namespace {

TEST(PageReferences, DropsOnlyPageNumbersInBraces) {
  struct Case {
    std::string text;
    std::string kept;
  };
  const std::vector<Case> cases{
      {"ਹੈਂ ॥੪॥੨॥{9}", "ਹੈਂ ॥੪॥੨॥"},
      {"ਹੈ ॥੪॥੨॥{11-12}", "ਹੈ ॥੪॥੨॥"},
      {"ਹੈ ॥੧॥ ਰਹਾਉ ॥੪॥੭॥{16-17}", "ਹੈ ॥੧॥ ਰਹਾਉ ॥੪॥੭॥"},
      {"ਹੈ ॥੩॥ {76-77}", "ਹੈ ॥੩॥"},
      {"ਪਹਿਲਾ {12} ਦੂਜਾ", "ਪਹਿਲਾ ਦੂਜਾ"},
      {"{8} ਅਰਥ", "ਅਰਥ"},
      {"ਅਰਥ {8}{9}", "ਅਰਥ"},
      {"{9}", ""},
      // The teeka's own notes and anything that is not a page reference stay.
      {"ਵੇਦ ਨੇ ਵਜਾਇਆ {ਭਾਵ, ਕਰਮ ਕਾਂਡ ਦਾ ਰਸਤਾ}।", "ਵੇਦ ਨੇ ਵਜਾਇਆ {ਭਾਵ, ਕਰਮ ਕਾਂਡ ਦਾ ਰਸਤਾ}।"},
      {"ਰਾਮਕਲੀ ਸਦ ੩:੨ {੯੨੩}-੯", "ਰਾਮਕਲੀ ਸਦ ੩:੨ {੯੨੩}-੯"},
      {"{}", "{}"},
      {"{-3}", "{-3}"},
      {"{3-}", "{3-}"},
      {"{3-4-5}", "{3-4-5}"},
      {"{12 }", "{12 }"},
      {"{12", "{12"},
      {"{12-", "{12-"},
      {"ਸੁਧੁ{", "ਸੁਧੁ{"},
      {"no references  here ", "no references  here "},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(withoutPageReferences(c.text), c.kept) << c.text;
}

}  // namespace
