#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/library/ScriptureIndex.h"
#include "core/scripture/LineRecord.h"

// The hits of a search, in order, kept as where they stand (a line of an index) and made into
// records only as they are read: a search costs its scan, and a list shows a broad query's tens
// of thousands of hits for the price of the rows on screen. Copies share the hits and keep the
// searched data alive.
class Hits {
 public:
  // Lines of index, in order; reduced: as the first-letter search hands them out.
  void append(std::shared_ptr<const ScriptureIndex> index, std::vector<std::uint32_t> lines,
              bool reduced);
  // Records already made (an ang's lines).
  void append(LineList lines);
  // The hits of another search after these.
  void append(const Hits& more);

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // The record of the hit at row (below size()).
  LinePtr at(std::size_t row) const;
  LineList all() const;

 private:
  struct Part {
    std::shared_ptr<const ScriptureIndex> index;
    std::vector<std::uint32_t> lines;
    bool reduced = false;
    LineList ready;
    // The row of the part's first hit.
    std::size_t first = 0;

    std::size_t size() const { return index ? lines.size() : ready.size(); }
    LinePtr at(std::size_t i) const;
  };
  void add(Part part);

  std::shared_ptr<std::vector<Part>> parts_ = std::make_shared<std::vector<Part>>();
  std::size_t size_ = 0;
};
