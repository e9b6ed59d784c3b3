#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One text per line, laid end to end in one buffer so that a search scans contiguous memory:
// the buffer and where each line's text starts in it (one more start than lines, the last the
// buffer's end). Beside them, each line's first eight bytes as one number (the bytes in order
// from the lowest, zeros after a shorter text), so that a search of line starts reads eight bytes
// a line in one run instead of a byte of every line scattered over the buffer. The view reads
// texts held elsewhere (FlatTexts, or a mapped image).
class FlatTextsView {
 public:
  FlatTextsView() = default;
  // starts must rise from 0 to buffer's size (SourceImage checks an image's before it reads it);
  // prefixes is one a line, or empty (line starts are then found in the buffer).
  FlatTextsView(std::string_view buffer, std::span<const std::uint32_t> starts,
                std::span<const std::uint64_t> prefixes = {})
      : buffer_(buffer), starts_(starts), prefixes_(prefixes) {}

  // The number a line starting with text holds as its prefix (text's first eight bytes).
  static std::uint64_t prefixOf(std::string_view text);

  std::size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
  std::string_view at(std::size_t line) const;
  std::string_view buffer() const { return buffer_; }
  std::span<const std::uint32_t> starts() const { return starts_; }
  std::span<const std::uint64_t> prefixes() const { return prefixes_; }
  // Indices of the lines whose text begins with prefix, in order.
  std::vector<std::uint32_t> linesStartingWith(std::string_view prefix) const;
  // Indices of the lines whose text contains needle, in order, each line once.
  std::vector<std::uint32_t> linesContaining(std::string_view needle) const;
  // Those of lines (indices, in order) whose text contains needle.
  std::vector<std::uint32_t> linesContaining(std::string_view needle,
                                             std::span<const std::uint32_t> lines) const;

 private:
  std::string_view buffer_;
  std::span<const std::uint32_t> starts_;
  std::span<const std::uint64_t> prefixes_;

  std::vector<std::uint32_t> linesByPrefix(std::string_view prefix) const;
  std::vector<std::uint32_t> linesByBuffer(std::string_view prefix) const;
};

// The texts of a FlatTextsView, held.
class FlatTexts {
 public:
  void append(std::string_view text);
  FlatTextsView view() const { return FlatTextsView(buffer_, starts_, prefixes_); }
  std::size_t size() const { return starts_.size() - 1; }
  std::string_view at(std::size_t line) const { return view().at(line); }
  std::vector<std::uint32_t> linesStartingWith(std::string_view prefix) const {
    return view().linesStartingWith(prefix);
  }
  std::vector<std::uint32_t> linesContaining(std::string_view needle) const {
    return view().linesContaining(needle);
  }

 private:
  std::string buffer_;
  std::vector<std::uint32_t> starts_{0};
  std::vector<std::uint64_t> prefixes_;
};
