/*
 * Pins down a text that may be null and takes no more room than one pointer. It must behave like
 * an optional string in comparison, copying and access, with null kept apart from the empty text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/scripture/OptionalText.h"

namespace {

TEST(OptionalText, NullAndEmptyAreDistinct) {
  const OptionalText null;
  const OptionalText empty("");
  EXPECT_FALSE(null.has_value());
  EXPECT_TRUE(empty.has_value());
  EXPECT_EQ(*empty, "");
  EXPECT_NE(null, empty);
  EXPECT_EQ(null, std::nullopt);
  EXPECT_NE(empty, std::nullopt);
  EXPECT_NE(null, "");
  EXPECT_EQ(empty, "");
}

TEST(OptionalText, EqualityTable) {
  struct Row {
    OptionalText a;
    OptionalText b;
    bool equal;
  };
  const Row rows[] = {
      {std::nullopt, std::nullopt, true}, {"ਸਤਿ", "ਸਤਿ", true}, {"ab", "abc", false},
      {"ab", std::nullopt, false},        {"", "", true},       {"a", "b", false},
  };
  // Each pair is compared both ways round, so an equality that only checks whether one side is a
  // prefix of the other fails on "ab" and "abc".
  for (const Row& row : rows) {
    EXPECT_EQ(row.a == row.b, row.equal) << row.a << " vs " << row.b;
    EXPECT_EQ(row.b == row.a, row.equal) << row.a << " vs " << row.b;
  }
  EXPECT_EQ(OptionalText("x"), std::string("x"));
  EXPECT_NE(OptionalText("x"), std::string("y"));
}

TEST(OptionalText, CopiesAreIndependent) {
  OptionalText original("ਨਾਮੁ");
  OptionalText copy = original;
  EXPECT_EQ(copy, original);
  copy = "other";
  EXPECT_EQ(original, "ਨਾਮੁ");
  EXPECT_EQ(copy, "other");
  OptionalText assigned;
  assigned = original;
  // Clearing the source after the assignment shows that the assigned text does not depend on it.
  original = std::nullopt;
  EXPECT_FALSE(original.has_value());
  EXPECT_EQ(assigned, "ਨਾਮੁ");
  OptionalText moved = std::move(assigned);
  EXPECT_EQ(moved, "ਨਾਮੁ");
  // Assigning a text to itself must not release its characters before they are copied.
  moved = moved;
  EXPECT_EQ(moved, "ਨਾਮੁ");
}

TEST(OptionalText, Accessors) {
  const OptionalText text(std::string("abc"));
  EXPECT_EQ(text->size(), 3U);
  EXPECT_EQ(text.value(), "abc");
  EXPECT_EQ(text.value_or("none"), "abc");
  EXPECT_EQ(OptionalText().value_or("none"), "none");
  EXPECT_THROW((void)OptionalText().value(), std::bad_optional_access);
  EXPECT_TRUE(static_cast<bool>(text));
  // Null has to be encoded in the pointer itself; a separate flag or length member would break
  // this size.
  EXPECT_EQ(sizeof(OptionalText), sizeof(void*));
}

}  // namespace
