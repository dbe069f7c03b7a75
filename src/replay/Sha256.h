#pragma once
// SHA-256 (FIPS 180-4), for a run's identity.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace replay {

class Sha256 {
 public:
  // With `cpuHashing`, whole blocks go through the processor's own SHA-256
  // instructions where it has them; the digest is the same either way.
  explicit Sha256(bool cpuHashing = true);
  void add(std::string_view bytes);
  // The digest as 64 lowercase hex digits; the object is spent afterwards.
  std::string hex();

 private:
  void block(const unsigned char* p);
  // `count` blocks of 64 bytes in a row.
  void blocks(const unsigned char* p, std::size_t count);
  std::array<std::uint32_t, 8> h_;
  bool cpuHashing_ = false;
  unsigned char buf_[64];
  std::size_t used_ = 0;
  std::uint64_t length_ = 0;
};

}  // namespace replay
