#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

// A fast checksum of bytes (not a cryptographic one: it finds damage, not forgery), eight bytes a
// step, chained through hash.
namespace checksum {

inline std::uint64_t mix(std::uint64_t hash, std::uint64_t word) {
  hash ^= word * 0x9E3779B97F4A7C15ULL;
  return std::rotl(hash, 27) * 0xC2B2AE3D27D4EB4FULL;
}

inline std::uint64_t of(std::string_view bytes, std::uint64_t hash = 0) {
  hash = mix(hash, bytes.size());
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + at, 8);
    hash = mix(hash, word);
  }
  std::uint64_t tail = 0;
  if (at < bytes.size()) std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
  hash = mix(hash, tail);
  hash ^= hash >> 33;
  hash *= 0xFF51AFD7ED558CCDULL;
  return hash ^ (hash >> 33);
}

// The 32 bits of a checksum kept where four bytes must do.
inline std::uint32_t folded(std::uint64_t hash) {
  return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

}  // namespace checksum
