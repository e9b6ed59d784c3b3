#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/scripture/OptionalText.h"

// A set of texts, at most one of each, through which a load makes equal texts share one block.
// An open-addressed table of OptionalText (one pointer a slot). Holds a reference to every
// block it keeps, so it is meant to live only while a load runs; not thread-safe: one thread
// at a time uses a pool.
class TextPool {
 public:
  // The pooled text equal to text, or, when there is none, a new one that the pool keeps.
  OptionalText intern(std::string_view text);
  // Keeps text, unless the pool already holds an equal one; an absent text is ignored.
  void add(const OptionalText& text);

  std::size_t size() const { return size_; }
  // Room for texts texts in all without growing: a pool that grows holds its old and its new
  // table at once for a moment.
  void reserve(std::size_t texts);

 private:
  // The slot holding a text equal to text, or the empty slot where it would go.
  OptionalText& slotFor(std::string_view text);
  void growIfFull();
  void rehash(std::size_t slots);

  std::vector<OptionalText> slots_;
  std::size_t size_ = 0;
};
