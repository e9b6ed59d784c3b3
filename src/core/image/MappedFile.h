#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "core/Result.h"

// A file's bytes, mapped read-only where the system maps files (its pages are read from the file
// as they are touched, and shared with the page cache), else read whole into memory. The bytes
// start at an eight-byte boundary and stay while any copy of the MappedFile lives.
class MappedFile {
 public:
  static Result<MappedFile> open(const std::filesystem::path& file);

  std::span<const char> bytes() const { return bytes_; }

  // Lets the system take back the pages of every open mapping that the process has read: they
  // stay in the page cache and are mapped again, unchanged, when next read. Opening an image
  // reads all of its tables (their checksum), and only a few of them are read again soon.
  static void releaseResidentPages();

 private:
  struct Mapping;
  std::shared_ptr<const Mapping> mapping_;
  std::span<const char> bytes_;
};
