#pragma once

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// A text that may be absent, in one pointer: null, or an immutable heap buffer with a reference
// count. Copies share the buffer, which nothing ever changes, so a copy behaves as an
// independent value; assigning to one gives it a buffer of its own. Offers the part of
// std::optional<std::string>'s interface that the records need; the text reads as a
// std::string_view.
class OptionalText {
 public:
  OptionalText() noexcept = default;
  OptionalText(std::nullopt_t) noexcept {}  // NOLINT(google-explicit-constructor)
  OptionalText(std::string_view text);      // NOLINT(google-explicit-constructor)
  OptionalText(const std::string& text)     // NOLINT(google-explicit-constructor)
      : OptionalText(std::string_view(text)) {}
  OptionalText(const char* text)  // NOLINT(google-explicit-constructor)
      : OptionalText(std::string_view(text)) {}
  OptionalText(const OptionalText& other) noexcept;
  OptionalText(OptionalText&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
  ~OptionalText() { release(); }

  OptionalText& operator=(const OptionalText& other) noexcept;
  OptionalText& operator=(OptionalText&& other) noexcept;

  bool has_value() const noexcept { return block_ != nullptr; }
  explicit operator bool() const noexcept { return has_value(); }

  // The text; only when there is one.
  std::string_view operator*() const noexcept;
  // Reaches the text's std::string_view members: text->size(), text->find(...).
  class Arrow {
   public:
    const std::string_view* operator->() const noexcept { return &text_; }

   private:
    friend class OptionalText;
    explicit Arrow(std::string_view text) : text_(text) {}
    std::string_view text_;
  };
  Arrow operator->() const noexcept { return Arrow(**this); }
  // The text, or std::bad_optional_access when there is none.
  std::string_view value() const;
  std::string value_or(std::string_view fallback) const;

  friend bool operator==(const OptionalText& a, const OptionalText& b) noexcept;
  friend bool operator==(const OptionalText& a, std::nullopt_t) noexcept { return !a; }
  template <class Text>
  requires(std::is_convertible_v<const Text&, std::string_view> &&
           !std::is_same_v<Text, OptionalText>) friend bool
  operator==(const OptionalText& a, const Text& b) noexcept {
    return a && *a == std::string_view(b);
  }

  friend std::ostream& operator<<(std::ostream& out, const OptionalText& text);

 private:
  struct Block {
    std::atomic<std::uint32_t> references;
    std::uint32_t size;
  };
  static const char* textOf(const Block* block) noexcept {
    return reinterpret_cast<const char*>(block + 1);
  }
  void release() noexcept;

  Block* block_ = nullptr;
};

static_assert(sizeof(OptionalText) == sizeof(void*));
