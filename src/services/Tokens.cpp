/*
 * Makes random hex strings, hashes tokens and picks a token out of an Authorization header.
 * newToken and tokenHash both end in hex(), which writes two lowercase digits a byte, so each
 * gives 64 characters.
 */
#include "services/Tokens.h"

#include <openssl/evp.h>
#include <sys/random.h>

#include <stdexcept>
#include <vector>

namespace services {
namespace {

std::string hex(const unsigned char* data, size_t n) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(n * 2, '0');
  for (size_t i = 0; i < n; ++i) {
    // High half first: byte 0xA7 gives "a7".
    out[2 * i] = kDigits[data[i] >> 4];
    out[2 * i + 1] = kDigits[data[i] & 15];
  }
  return out;
}

}  // namespace

std::string randomHex(size_t bytes) {
  std::vector<unsigned char> buf(bytes);
  size_t got = 0;
  // getrandom may give fewer bytes than asked, so the loop fills the rest.
  while (got < bytes) {
    const ssize_t n = getrandom(buf.data() + got, bytes - got, 0);
    if (n < 0) throw std::runtime_error("no randomness from the system");
    got += static_cast<size_t>(n);
  }
  return hex(buf.data(), bytes);
}

std::string newToken() { return randomHex(32); }

std::string tokenHash(std::string_view token) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  if (EVP_Digest(token.data(), token.size(), digest, &n, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("sha-256 failed");
  return hex(digest, n);
}

std::string bearerToken(std::string_view authorization) {
  constexpr std::string_view kPrefix = "Bearer ";
  // The match is case-sensitive, and "Bearer " with nothing after it counts as no token.
  if (authorization.size() <= kPrefix.size() || authorization.substr(0, kPrefix.size()) != kPrefix) return {};
  std::string_view t = authorization.substr(kPrefix.size());
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  // Far above the 64 characters of newToken; longer input is never hashed as a token by way of
  // this function.
  if (t.size() > 256) return {};
  return std::string(t);
}

}  // namespace services
