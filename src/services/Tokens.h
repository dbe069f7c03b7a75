#pragma once
// Players' keys: 256 random bits from the system, written as 64 hex digits.
// The server keeps only a token's SHA-256, so a copy of the database lets no
// one sign in as anyone.
#include <string>
#include <string_view>

namespace services {

std::string newToken();
std::string tokenHash(std::string_view token);
// "Bearer TOKEN" -> TOKEN, or empty when the header is not one.
std::string bearerToken(std::string_view authorization);
// Some random bytes as hex, for made-up names and the like.
std::string randomHex(size_t bytes);

}  // namespace services
