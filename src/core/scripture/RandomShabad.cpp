#include "core/scripture/RandomShabad.h"

#include <algorithm>
#include <random>
#include <utility>

RandomShabad::RandomShabad()
    : RandomShabad([engine = std::mt19937(std::random_device{}())](std::size_t bound) mutable {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(engine);
      }) {}

RandomShabad::RandomShabad(Draw draw) : draw_(std::move(draw)) {}

std::optional<std::uint32_t> RandomShabad::pick(const std::vector<std::uint32_t>& starts) {
  if (starts.empty()) return std::nullopt;
  const auto last = last_ ? std::lower_bound(starts.begin(), starts.end(), *last_) : starts.end();
  const bool skipLast = last != starts.end() && *last == *last_ && starts.size() > 1;
  // Without the last choice there is one shabad fewer to draw from: the draws at and after its
  // place stand for the shabads after it.
  std::size_t chosen = draw_(starts.size() - (skipLast ? 1 : 0));
  if (skipLast && chosen >= static_cast<std::size_t>(last - starts.begin())) ++chosen;
  last_ = starts[chosen];
  return last_;
}
