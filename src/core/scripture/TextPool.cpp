/*
 * Keeps the texts in a table probed linearly from each text's hash. intern and add both make room
 * first, then let slotFor find the equal text or the empty slot to fill.
 */
#include "core/scripture/TextPool.h"

#include <functional>
#include <utility>

namespace {

constexpr std::size_t kInitialSlots = 1024;

std::size_t hashOf(std::string_view text) {
  return std::hash<std::string_view>{}(text);
}

}  // namespace

OptionalText& TextPool::slotFor(std::string_view text) {
  // Works as a mask because the slot count is 1024 doubled some number of times, thus a power of
  // two.
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hashOf(text) & mask;; slot = (slot + 1) & mask) {
    OptionalText& candidate = slots_[slot];
    if (!candidate || *candidate == text) return candidate;
  }
}

void TextPool::rehash(std::size_t slots) {
  std::vector<OptionalText> old = std::exchange(slots_, std::vector<OptionalText>(slots));
  for (OptionalText& text : old) {
    if (text) slotFor(*text) = std::move(text);
  }
}

void TextPool::growIfFull() {
  // At most half full, so that a probe ends soon and always finds an empty slot.
  if (!slots_.empty() && (size_ + 1) * 2 <= slots_.size()) return;
  // With 1024 slots the table still takes its 512th text; the next call doubles it.
  rehash(slots_.empty() ? kInitialSlots : slots_.size() * 2);
}

void TextPool::reserve(std::size_t texts) {
  std::size_t slots = kInitialSlots;
  while (slots < texts * 2) slots *= 2;
  if (slots > slots_.size()) rehash(slots);
}

OptionalText TextPool::intern(std::string_view text) {
  // Must come before slotFor: a rehash would leave its reference dangling, and an empty table has
  // no slot to probe.
  growIfFull();
  OptionalText& slot = slotFor(text);
  if (!slot) {
    slot = OptionalText(text);
    ++size_;
  }
  return slot;
}

void TextPool::add(const OptionalText& text) {
  if (!text) return;
  growIfFull();
  OptionalText& slot = slotFor(*text);
  if (!slot) {
    slot = text;
    ++size_;
  }
}
