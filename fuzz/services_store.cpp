// The services store from any bytes: it loads what it can, and what it then
// writes loads back and writes again the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "platform/LocalServices.h"

namespace {

// Leaves the services signed in, which always writes the store.
void signInAfresh(plat::LocalServices& s) {
  s.signOut();
  s.startSignIn();
  for (int i = 0; i < plat::LocalServices::kSignInFrames; ++i) s.tick();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  fuzzing::MemoryStorage storage;
  storage.files[plat::LocalServices::kStoreName] = input;
  plat::LocalServices first(storage, plat::ServiceIds{});
  fuzzing::require(first.recentPosts().size() <= plat::LocalServices::kRecentPosts, "recent posts capped");
  signInAfresh(first);
  const std::string written = storage.files[plat::LocalServices::kStoreName];

  plat::LocalServices second(storage, plat::ServiceIds{});
  fuzzing::require(second.signedIn(), "signed in reads back");
  fuzzing::require(second.recentPosts() == first.recentPosts(), "posts read back");
  for (const auto& [id, v] : first.recentPosts()) {
    fuzzing::require(second.best(id) == first.best(id), "bests read back");
  }
  signInAfresh(second);
  fuzzing::require(storage.files[plat::LocalServices::kStoreName] == written, "the store writes the same again");
  return 0;
}
