/*
 * Manages the life of the counted block behind each text: count, length and characters sit in one
 * allocation. Constructing from a text starts the count at 1, copying raises it, and release()
 * lowers it and frees the block when the last holder lets go. Both assignments and the destructor
 * drop their block through release().
 */
#include "core/scripture/OptionalText.h"

#include <cstring>
#include <limits>
#include <new>
#include <ostream>
#include <stdexcept>

OptionalText::OptionalText(std::string_view text) {
  if (text.size() >= std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("OptionalText: text too long");
  }
  // The extra byte holds the closing NUL, which size leaves out.
  void* storage = ::operator new(sizeof(Block) + text.size() + 1);
  block_ = new (storage) Block{{1}, static_cast<std::uint32_t>(text.size())};
  char* characters = reinterpret_cast<char*>(block_ + 1);
  if (!text.empty()) std::memcpy(characters, text.data(), text.size());
  characters[text.size()] = '\0';
}

OptionalText::OptionalText(const OptionalText& other) noexcept : block_(other.block_) {
  // Relaxed is enough, since other's own reference keeps the block alive meanwhile.
  if (block_ != nullptr) block_->references.fetch_add(1, std::memory_order_relaxed);
}

OptionalText& OptionalText::operator=(const OptionalText& other) noexcept {
  Block* const shared = other.block_;  // other may be this object, which release() clears
  if (shared != nullptr) shared->references.fetch_add(1, std::memory_order_relaxed);
  release();
  block_ = shared;
  return *this;
}

OptionalText& OptionalText::operator=(OptionalText&& other) noexcept {
  // Without this test a self-move would release the text and lose it.
  if (this != &other) {
    release();
    block_ = other.block_;
    other.block_ = nullptr;
  }
  return *this;
}

void OptionalText::release() noexcept {
  // fetch_sub returns the count before the decrease, so 1 means the last holder.
  if (block_ != nullptr && block_->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    block_->~Block();
    ::operator delete(static_cast<void*>(block_));
  }
  block_ = nullptr;
}

std::string_view OptionalText::operator*() const noexcept {
  return std::string_view(textOf(block_), block_->size);
}

std::string_view OptionalText::value() const {
  if (block_ == nullptr) throw std::bad_optional_access();
  return **this;
}

std::string OptionalText::value_or(std::string_view fallback) const {
  return std::string(block_ != nullptr ? **this : fallback);
}

bool operator==(const OptionalText& a, const OptionalText& b) noexcept {
  // Also covers two absent texts; an absent text and an empty one stay unequal.
  if (a.block_ == b.block_) return true;
  if (!a || !b) return false;
  return *a == *b;
}

std::ostream& operator<<(std::ostream& out, const OptionalText& text) {
  if (!text) return out << "(null)";
  return out << '"' << *text << '"';
}
