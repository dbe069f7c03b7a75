// The online services' store (OnlineServices.txt) and the JSON they are
// answered with, from any bytes: the store loads what it can and what it then
// writes loads back and writes again the same; an answer of any bytes is
// taken without harm.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "FuzzWorld.h"
#include "core/ProgramTexts.h"
#include "platform/Json.h"
#include "platform/OnlineServices.h"

namespace {

// Answers every request with the fuzzer's bytes, once.
class EchoHttp final : public plat::HttpClient {
 public:
  explicit EchoHttp(std::string body) : body_(std::move(body)) {}
  long send(plat::HttpRequest) override {
    answers_.push_back(plat::HttpResponse{++last_, last_ % 2 ? 200 : 201, body_, ""});
    return last_;
  }
  std::vector<plat::HttpResponse> take() override {
    std::vector<plat::HttpResponse> out(answers_.begin(), answers_.end());
    answers_.clear();
    return out;
  }
  bool wait(double) override { return !answers_.empty(); }

 private:
  std::string body_;
  std::deque<plat::HttpResponse> answers_;
  long last_ = 0;
};

std::unique_ptr<plat::OnlineServices> open(fuzzing::MemoryStorage& storage, const core::ProgramTexts& texts,
                                           const std::string& answers) {
  return std::make_unique<plat::OnlineServices>(
      storage, plat::ServiceIds::parse("achievement.getalife=ACH\n"), "http://fuzz.test",
      std::make_unique<EchoHttp>(answers), texts, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  core::ProgramTexts texts;
  {
    // Whatever the store held, what it writes reads back and writes again the same.
    fuzzing::MemoryStorage storage;
    storage.files["GameServices.txt"] = "signed_in 1\n";
    storage.files[plat::OnlineServices::kStoreName] = "server http://fuzz.test\n" + input;
    auto first = open(storage, texts, "");
    first->postAchievement("ACH", 100);
    const std::string written = storage.files[plat::OnlineServices::kStoreName];
    auto second = open(storage, texts, "");
    fuzzing::require(second->queue().size() == first->queue().size(), "the queue reads back");
    second->postAchievement("ACH", 100);
    fuzzing::require(
        storage.files[plat::OnlineServices::kStoreName] == written + "item achievement getalife\n",
        "the store writes the same again");
    second->signOut();
    fuzzing::require(open(storage, texts, "")->queue().empty(), "a signed-out store holds no queue");
  }
  // The bytes as every answer of a session: a player, its posts, the boards.
  fuzzing::MemoryStorage storage;
  auto s = open(storage, texts, input);
  s->startSignIn();
  for (int i = 0; i < plat::LocalServices::kSignInFrames; ++i) s->tick();
  for (int i = 0; i < 4; ++i) s->pump();
  s->showLeaderboards();
  for (int i = 0; i < 4; ++i) s->pump();
  eng::DrawList out;
  s->drawOverlay(out);
  (void)plat::json::parse(input);
  return 0;
}
