// The digest behind a run's identity: the standard's answers, however the
// bytes are handed over (a run's id must not change with how it is hashed).
#include <gtest/gtest.h>

#include <string>

#include "replay/Sha256.h"

namespace {

std::string digest(std::string_view text, bool cpuHashing) {
  replay::Sha256 sha(cpuHashing);
  sha.add(text);
  return sha.hex();
}

TEST(Sha256Test, GivesTheStandardsDigests) {
  struct Case {
    std::string text;
    const char* hex;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  // The processor's own instructions (where it has them) and the plain rounds.
  for (bool cpu : {true, false})
    for (const Case& c : cases)
      EXPECT_EQ(digest(c.text, cpu), c.hex) << c.text.size() << " bytes, cpu " << cpu;
}

TEST(Sha256Test, PiecesOfAnySizeHashAsTheWhole) {
  std::string text;
  for (int i = 0; i < 700; ++i) text += static_cast<char>('a' + (i * 7) % 26);
  const std::string whole = digest(text, false);
  // Pieces that end inside a block, on its edge, and span several.
  for (bool cpu : {true, false})
    for (size_t piece : {1u, 3u, 55u, 63u, 64u, 65u, 128u, 200u}) {
      replay::Sha256 sha(cpu);
      for (size_t at = 0; at < text.size(); at += piece) sha.add(std::string_view(text).substr(at, piece));
      sha.add("");
      EXPECT_EQ(sha.hex(), whole) << piece << " bytes a piece, cpu " << cpu;
    }
}

}  // namespace
