#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Chooses shabads at random for the operator to read: each shabad equally likely, and never the
// one chosen just before while there is another to choose.
class RandomShabad {
 public:
  // A number below bound (bound > 0), each equally likely.
  using Draw = std::function<std::size_t(std::size_t bound)>;

  // Draws from a generator seeded by the system's random device.
  RandomShabad();
  explicit RandomShabad(Draw draw);

  // Of the shabads whose first lines are starts (line indices, ascending; shabadStarts in
  // Shabads.h), the first line of the one chosen; none when there is no shabad.
  std::optional<std::uint32_t> pick(const std::vector<std::uint32_t>& starts);

 private:
  Draw draw_;
  std::optional<std::uint32_t> last_;
};
