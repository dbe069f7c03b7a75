/*
 * Hashes a stream of bytes with SHA-256 and gives the digest as hex text. Bytes enter through add,
 * which gathers partial blocks in buf_ and passes whole ones to blocks; there either the
 * processor's instructions or the plain rounds update the same eight words of h_. hex pads and
 * hashes what is left, which changes the state, so it comes once, after the last add.
 */
#include "replay/Sha256.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#include <immintrin.h>
#define VELMORA_SHA_EXTENSIONS 1
#endif

namespace replay {

namespace {

constexpr std::uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must lie between 1 and 31: with 0 the left shift would be by 32, which is undefined.
std::uint32_t rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

#ifdef VELMORA_SHA_EXTENSIONS

// CPUID leaf 1 tells of SSSE3 and SSE4.1, leaf 7 of the SHA extensions. All three are required
// because shaExtensionBlocks is compiled for all three.
bool cpuHasShaExtensions() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
  const bool ssse3 = (c >> 9) & 1, sse41 = (c >> 19) & 1;
  if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
  return ssse3 && sse41 && ((b >> 29) & 1);
}

// The same rounds with the SHA extensions: the state is held as ABEF and
// CDGH, two rounds an instruction, the message schedule four words a step.
__attribute__((target("sha,ssse3,sse4.1"))) void shaExtensionBlocks(std::uint32_t* h, const unsigned char* p,
                                                                    std::size_t count) {
  // Reverses the bytes within each word: the message is big-endian, the loads are little-endian.
  const __m128i bigEndian = _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL);
  __m128i dcba = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h)), 0xB1);
  __m128i hgfe = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h + 4)), 0x1B);
  __m128i abef = _mm_alignr_epi8(dcba, hgfe, 8);
  __m128i cdgh = _mm_blend_epi16(hgfe, dcba, 0xF0);
  for (; count > 0; --count, p += 64) {
    const __m128i abefBefore = abef, cdghBefore = cdgh;
    // w[k % 4] holds words 4k to 4k + 3 of the schedule.
    __m128i w[4];
    for (int k = 0; k < 4; ++k)
      w[k] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k)), bigEndian);
    for (int k = 0; k < 16; ++k) {
      if (k >= 4) {
        // msg1 adds s0 to the words 16 back, the alignr picks those 7 back, and msg2 adds s1. At k
        // = 4 this makes words 16 to 19, taking 9 to 12 from the alignr, and overwrites words 0 to
        // 3, which are no longer needed.
        const __m128i sum = _mm_add_epi32(_mm_sha256msg1_epu32(w[k % 4], w[(k + 1) % 4]),
                                          _mm_alignr_epi8(w[(k + 3) % 4], w[(k + 2) % 4], 4));
        w[k % 4] = _mm_sha256msg2_epu32(sum, w[(k + 3) % 4]);
      }
      __m128i wk = _mm_add_epi32(w[k % 4], _mm_loadu_si128(reinterpret_cast<const __m128i*>(kRound + 4 * k)));
      // Two rounds give a new ABEF, while the old ABEF serves as the new CDGH. So the variables
      // trade roles here and trade back in the second call, which uses the upper two words of wk.
      cdgh = _mm_sha256rnds2_epu32(cdgh, abef, wk);
      wk = _mm_shuffle_epi32(wk, 0x0E);
      abef = _mm_sha256rnds2_epu32(abef, cdgh, wk);
    }
    abef = _mm_add_epi32(abef, abefBefore);
    cdgh = _mm_add_epi32(cdgh, cdghBefore);
  }
  const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
  const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(h), _mm_blend_epi16(feba, dchg, 0xF0));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(h + 4), _mm_alignr_epi8(dchg, feba, 8));
}

#endif

}  // namespace

Sha256::Sha256(bool cpuHashing)
    : h_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {
#ifdef VELMORA_SHA_EXTENSIONS
  cpuHashing_ = cpuHashing && cpuHasShaExtensions();
#else
  (void)cpuHashing;
#endif
}

void Sha256::blocks(const unsigned char* p, std::size_t count) {
#ifdef VELMORA_SHA_EXTENSIONS
  if (cpuHashing_) return shaExtensionBlocks(h_.data(), p, count);
#endif
  for (; count > 0; --count, p += 64) block(p);
}

void Sha256::block(const unsigned char* p) {
  std::uint32_t w[64];
  for (int i = 0; i < 16; ++i)
    w[i] = (std::uint32_t{p[4 * i]} << 24) | (std::uint32_t{p[4 * i + 1]} << 16) |
           (std::uint32_t{p[4 * i + 2]} << 8) | std::uint32_t{p[4 * i + 3]};
  for (int i = 16; i < 64; ++i) {
    const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  std::uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4], f = h_[5], g = h_[6], h = h_[7];
  for (int i = 0; i < 64; ++i) {
    const std::uint32_t t1 =
        h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRound[i] + w[i];
    const std::uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    // Shifted from h upwards, so that each variable takes its neighbour's value before that is
    // overwritten.
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  // Added to the state from before the block, not put in its place, as SHA-256 chains its blocks.
  h_[0] += a;
  h_[1] += b;
  h_[2] += c;
  h_[3] += d;
  h_[4] += e;
  h_[5] += f;
  h_[6] += g;
  h_[7] += h;
}

void Sha256::add(std::string_view bytes) {
  // An empty view may hold a null pointer, which must not reach memcpy.
  if (bytes.empty()) return;
  length_ += bytes.size();
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t left = bytes.size();
  // Whole blocks are hashed where they lie; only the pieces at the ends are copied.
  if (used_ > 0) {
    // With 50 bytes waiting and 100 arriving, 14 complete the waiting block, 64 are hashed in
    // place and 22 stay in buf_.
    const std::size_t take = std::min(left, sizeof buf_ - used_);
    std::memcpy(buf_ + used_, p, take);
    used_ += take;
    p += take;
    left -= take;
    if (used_ < sizeof buf_) return;
    blocks(buf_, 1);
    used_ = 0;
  }
  const std::size_t whole = left / sizeof buf_;
  blocks(p, whole);
  p += whole * sizeof buf_;
  left -= whole * sizeof buf_;
  if (left > 0) std::memcpy(buf_, p, left);
  // Less than 64 whenever add returns, which leaves hex room for its 0x80 byte.
  used_ = left;
}

std::string Sha256::hex() {
  const std::uint64_t bits = length_ * 8;
  buf_[used_++] = 0x80;
  // The length needs the last 8 bytes of a block. With 55 bytes waiting, the 0x80 makes 56 and one
  // block is enough; with 56 it makes 57, so this block is filled with zeros and the length goes
  // into another.
  if (used_ > 56) {
    while (used_ < 64) buf_[used_++] = 0;
    blocks(buf_, 1);
    used_ = 0;
  }
  while (used_ < 56) buf_[used_++] = 0;
  for (int i = 7; i >= 0; --i) buf_[used_++] = static_cast<unsigned char>(bits >> (8 * i));
  blocks(buf_, 1);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (std::uint32_t v : h_)
    for (int i = 28; i >= 0; i -= 4) out += kDigits[(v >> i) & 0xF];
  return out;
}

}  // namespace replay
