// The game's own online services, against a stand-in for the network: the
// sign-in makes a player, what is posted waits in the app storage and goes
// out in order when the services answer, refusals are dropped, and the
// boards' screen takes its own input and says where its rows come from.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <deque>

#include "core/ProgramTexts.h"
#include "platform/Fonts.h"
#include "platform/OnlineServices.h"
#include "support/TestWorld.h"

using plat::HttpRequest;
using plat::HttpResponse;
using plat::OnlineServices;
using Item = OnlineServices::Item;
using Kind = eng::PointerEvent::Kind;

namespace {

// Requests are kept for the test to answer; answers come in at the next take().
class FakeHttp final : public plat::HttpClient {
 public:
  // The test keeps this state rather than the client, because each OnlineServices owns its
  // FakeHttp and takes it down with it. Requests, unread answers and the id counter therefore
  // carry over from one start to the next.
  struct Shared {
    std::vector<std::pair<long, HttpRequest>> sent;
    std::deque<HttpResponse> answers;
    long lastId = 0;
  };
  explicit FakeHttp(Shared& shared) : s_(shared) {}
  long send(HttpRequest request) override {
    // Ids start at 1 and go up across starts; the id stored here is the one returned, so an answer
    // can be matched to its request.
    s_.sent.emplace_back(++s_.lastId, std::move(request));
    return s_.lastId;
  }
  std::vector<HttpResponse> take() override {
    // Copied out and then cleared, so an answer is delivered once.
    std::vector<HttpResponse> out(s_.answers.begin(), s_.answers.end());
    s_.answers.clear();
    return out;
  }
  // Returns at once whatever time is asked for, so no test sleeps; true just when an answer is
  // already queued.
  bool wait(double) override { return !s_.answers.empty(); }

 private:
  Shared& s_;
};

constexpr const char* kServer = "http://services.test";

// Storage, network and clock belong to the fixture and outlive the services. A second make() in a
// test is thus the next start of the program, finding what the first one saved.
class OnlineServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { texts_.load(data_, "ENG"); }

  std::unique_ptr<OnlineServices> make() {
    auto s = std::make_unique<OnlineServices>(storage_, plat::ServiceIds::load(data_), kServer,
                                              std::make_unique<FakeHttp>(net_), texts_, false);
    // Time moves only when a test changes clock_, so waits before a new try are stepped over
    // without sleeping.
    s->useClock([this] { return clock_; });
    return s;
  }
  void signIn(OnlineServices& s) {
    s.startSignIn();
    // The sign-in takes a number of frames, so it is ticked through before it is checked.
    for (int i = 0; i < plat::LocalServices::kSignInFrames; ++i) s.tick();
    // A failed ASSERT here leaves this helper only; the calling test runs on with the failure
    // recorded.
    ASSERT_TRUE(s.signedIn());
  }
  // Needs at least one request sent. The reference points into a vector that grows, so read it
  // before the next send.
  const HttpRequest& last() const { return net_.sent.back().second; }
  // Answers the latest request only, and the services see it at the next pump(). Status 0 stands
  // for no answer at all and is the one case that carries an error text. An earlier request has to
  // be answered by hand with its own id.
  void answer(int status, std::string body = "{}") {
    net_.answers.push_back(
        HttpResponse{net_.sent.back().first, status, std::move(body), status ? "" : "refused"});
  }
  // Turns a catalogue key into the id the game posts with; a key in neither list gives an empty
  // string.
  std::string id(const std::string& key) const {
    auto ids = plat::ServiceIds::load(data_);
    for (const auto& list : {ids.leaderboards, ids.achievements})
      for (const auto& e : list)
        if (e.key == key) return e.id;
    return "";
  }
  // A player made, then a Blitz best of `score` posted and its run ended.
  void playerAndRun(OnlineServices& s, long long score) {
    // The order matters: the first pump() sends the request for a player, the second takes in its
    // answer. The run is posted after that and is still waiting in the queue on return, so the
    // caller's next pump() sends it.
    signIn(s);
    s.pump();
    answer(201, R"({"id": 4, "token": "tok-1", "name": "BraveGoat7"})");
    s.pump();
    s.postScore(id("leaderboard.blitz"), static_cast<double>(score));
    s.runEnded("Blitz", "start run Blitz\nat 3 key Q\n");
  }

  testing_support::MemoryStorage storage_;
  testing_support::DataFolder data_;
  core::ProgramTexts texts_;
  FakeHttp::Shared net_;
  double clock_ = 100;
};

}  // namespace

TEST_F(OnlineServicesTest, SignInMakesOnePlayerWhoseTokenIsKeptAndGoesWithEveryPost) {
  {
    auto s = make();
    EXPECT_TRUE(s->ours());
    signIn(*s);
    s->pump();
    ASSERT_EQ(net_.sent.size(), 1u);
    EXPECT_EQ(last().method, "POST");
    EXPECT_EQ(last().url, std::string(kServer) + "/v1/players");
    // No token yet: this is the request that earns one.
    EXPECT_EQ(last().token, "");
    answer(201, R"({"id": 4, "token": "tok-1", "name": "BraveGoat7"})");
    s->pump();
    EXPECT_TRUE(s->hasPlayer());
    EXPECT_EQ(s->playerName(), "BraveGoat7");
  }
  // The next start keeps the player: nothing is made again.
  auto again = make();
  EXPECT_TRUE(again->signedIn());
  EXPECT_EQ(again->playerName(), "BraveGoat7");
  again->pump();
  // The count goes on from the first start, since net_ is shared: still 1 means this start asked
  // for nothing.
  EXPECT_EQ(net_.sent.size(), 1u);
  again->postAchievement(id("achievement.getalife"), 100);
  again->pump();
  // The address ends in the key's own name, not in the id that was passed in.
  EXPECT_EQ(last().url, std::string(kServer) + "/v1/achievements/getalife");
  EXPECT_EQ(last().token, "tok-1");
}

TEST_F(OnlineServicesTest, WhatCannotBeSentWaitsInTheStorageAndGoesOutInOrderOnce) {
  {
    auto s = make();
    signIn(*s);
    s->pump();
    answer(0);  // the sign-in goes unanswered: the runs wait behind it
    s->pump();
    EXPECT_TRUE(s->unanswered());
    s->postScore(id("leaderboard.blitz"), 12);
    s->runEnded("Blitz", "start run Blitz\nat 3 key Q\n");
    s->postScore(id("leaderboard.classic"), 30);
    s->runEnded("Classic", "start run Classic\n");
    s->postAchievement(id("achievement.100"), 100);  // the server grants it from the run
    s->postAchievement(id("achievement.customized"), 100);
    // Six calls leave four items, as many as the posts that get through below: the player, the two
    // runs with their scores inside, and "customized".
    ASSERT_EQ(s->queue().size(), 4u);
    s->pump();
    // clock_ has not moved since the failure, so this pump() must not send.
    EXPECT_EQ(net_.sent.size(), 1u) << "tried again before the wait was over";
  }
  // The program closed; the next start sends all of it, in the order it was done.
  auto s = make();
  ASSERT_EQ(s->queue().size(), 4u);
  // Sends at once though clock_ is still 100: the wait belonged to the earlier start and is not
  // carried over with the queue.
  s->pump();
  EXPECT_EQ(last().url, std::string(kServer) + "/v1/players");
  answer(201, R"({"id": 5, "token": "tok-2", "name": "JollyGoat1"})");
  s->pump();
  EXPECT_EQ(last().url, std::string(kServer) + "/v1/runs");
  EXPECT_EQ(last().token, "tok-2");
  EXPECT_EQ(last().body, R"({"replay":"start run Blitz\nat 3 key Q\n","score":12})");
  // A 503 counts as no answer, not as a refusal: the Blitz run keeps its place at the head and the
  // Classic run does not overtake it.
  answer(503);
  s->pump();
  clock_ += 1;  // the first wait after no answer
  s->pump();
  EXPECT_EQ(last().body, R"({"replay":"start run Blitz\nat 3 key Q\n","score":12})");
  answer(201, R"({"board": "blitz", "score": 12, "rank": 1, "best": 12})");
  s->pump();
  EXPECT_EQ(last().body, R"({"replay":"start run Classic\n","score":30})");
  answer(201);
  s->pump();
  EXPECT_EQ(last().url, std::string(kServer) + "/v1/achievements/customized");
  answer(201);
  s->pump();
  EXPECT_TRUE(s->queue().empty());
  const size_t sent = net_.sent.size();
  auto after = make();
  after->pump();
  EXPECT_EQ(net_.sent.size(), sent) << "a post went out twice";
  // A post that got through is also taken out of the stored file; otherwise the next start would
  // send it again.
  EXPECT_EQ(storage_.files[OnlineServices::kStoreName].find("item"), std::string::npos);
}

TEST_F(OnlineServicesTest, ARefusedPostIsDroppedWithALineAndTheNextGoesOn) {
  auto s = make();
  playerAndRun(*s, 9);
  s->postAchievement(id("achievement.getalife"), 100);
  s->pump();
  ASSERT_EQ(last().url, std::string(kServer) + "/v1/runs");
  // The refusal is reported on stderr with the server's own reason, so the output is captured
  // around the pump() that reads the answer.
  testing::internal::CaptureStderr();
  answer(422, R"({"error": "the replay ends with another score than 9"})");
  s->pump();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("another score than 9"), std::string::npos) << err;
  // The same pump() that drops the refused run sends the next post.
  EXPECT_EQ(last().url, std::string(kServer) + "/v1/achievements/getalife");
  answer(201);
  s->pump();
  EXPECT_TRUE(s->queue().empty());
}

TEST_F(OnlineServicesTest, APlayerTheServerNoLongerKnowsIsMadeAgainAndThePostFollows) {
  auto s = make();
  playerAndRun(*s, 9);
  s->pump();
  // Unlike a 422, a 401 does not drop the run: a new player is asked for first and the run waits
  // behind it.
  answer(401, R"({"error": "unknown token"})");
  testing::internal::CaptureStderr();
  s->pump();
  // The text is not needed, but the capture has to be ended: googletest allows one stderr capture
  // at a time.
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(last().url, std::string(kServer) + "/v1/players");
  answer(201, R"({"id": 9, "token": "tok-9", "name": "NewGoat"})");
  s->pump();
  EXPECT_EQ(last().url, std::string(kServer) + "/v1/runs");
  // The run was queued under tok-1 and leaves with tok-9, so the token is chosen when a post is
  // sent, not when it is queued.
  EXPECT_EQ(last().token, "tok-9");
}

TEST_F(OnlineServicesTest, SignOutForgetsThePlayerAndWhatWaits) {
  auto s = make();
  // The run is left unsent on purpose, so that signing out has something waiting to forget.
  playerAndRun(*s, 9);
  testing::internal::CaptureStderr();
  s->signOut();
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(s->signedIn());
  EXPECT_FALSE(s->hasPlayer());
  EXPECT_TRUE(s->queue().empty());
  EXPECT_EQ(storage_.files[OnlineServices::kStoreName].find("tok-1"), std::string::npos);
  // Not signed in, nothing is posted.
  s->postScore(id("leaderboard.blitz"), 40);
  s->runEnded("Blitz", "x");
  EXPECT_TRUE(s->queue().empty());
}

TEST_F(OnlineServicesTest, TheScreensTakeTheirOwnInputAndEscapeOrBackCloseThem) {
  auto s = make();
  playerAndRun(*s, 9);
  s->pump();
  answer(201);
  s->pump();
  s->showLeaderboards();
  ASSERT_EQ(s->view(), OnlineServices::View::Boards);
  s->pump();
  EXPECT_NE(last().url.find("/v1/leaderboards/blitz?span=all"), std::string::npos) << last().url;

  // A finger the game already had goes on reaching it; new touches and keys do not.
  eng::FrameInput raw;
  // Finger 3 was never pressed on this screen, so its release is the game's; finger 0 lands here
  // and belongs to the screen.
  raw.pointers = {{Kind::Up, 3, 100, 100}, {Kind::Down, 0, 700, 300}};
  raw.keys = {"A"};
  eng::FrameInput passed = s->takeInput(raw);
  ASSERT_EQ(passed.pointers.size(), 1u);
  EXPECT_EQ(passed.pointers[0].finger, 3);
  EXPECT_TRUE(passed.keys.empty());
  passed = s->takeInput(eng::FrameInput{{{Kind::Up, 0, 700, 300}}, {}, {}});
  EXPECT_TRUE(passed.pointers.empty()) << "the screen's own release reached the game";

  // Changing the name: the keyboard comes up, the typed name goes to the server.
  bool keyboard = false;
  s->onKeyboard([&](bool shown) { keyboard = shown; });
  s->takeInput(eng::FrameInput{{{Kind::Down, 0, 1000, 500}}, {}, {}});
  s->takeInput(eng::FrameInput{{{Kind::Up, 0, 1000, 500}}, {}, {}});
  EXPECT_TRUE(keyboard);
  // A control byte and a two-byte UTF-8 letter. The control byte is dropped and the backspace
  // removes the whole letter, leaving "Ann", so "e!" makes "Anne!". Had the letter been refused,
  // the backspace would have eaten an "n" and left "Ane!".
  s->typed("Ann\x01\xC3\xA9");
  s->takeInput(eng::FrameInput{{}, {"BACKSPACE"}, {}});
  s->typed("e!");
  s->takeInput(eng::FrameInput{{}, {"ENTER"}, {}});
  EXPECT_FALSE(keyboard);
  ASSERT_FALSE(s->queue().empty());
  EXPECT_EQ(s->queue().back().kind, Item::Kind::Name);
  EXPECT_EQ(s->queue().back().text, "Anne!");
  EXPECT_EQ(s->view(), OnlineServices::View::Boards) << "Enter on the name closed the screen";

  // Keys and pads page through the boards.
  s->takeInput(eng::FrameInput{{}, {"RIGHT"}, {}});
  EXPECT_NE(last().url.find("/v1/leaderboards/blitz?span=week"), std::string::npos) << last().url;
  s->takeInput(eng::FrameInput{{}, {"PAD1_DOWN"}, {}});
  EXPECT_NE(last().url.find("/v1/leaderboards/classic?span=week"), std::string::npos) << last().url;

  s->takeInput(eng::FrameInput{{}, {"ESCAPE"}, {}});
  EXPECT_EQ(s->view(), OnlineServices::View::None);
  s->showAchievements();
  s->takeInput(eng::FrameInput{{}, {"BACK"}, {}});
  EXPECT_EQ(s->view(), OnlineServices::View::None);
  // The back button, pressed and let go.
  s->showAchievements();
  s->takeInput(eng::FrameInput{{{Kind::Down, 0, 200, 620}}, {}, {}});
  // The press alone does nothing; the button acts on the release.
  EXPECT_EQ(s->view(), OnlineServices::View::Achievements);
  s->takeInput(eng::FrameInput{{{Kind::Up, 0, 200, 620}}, {}, {}});
  EXPECT_EQ(s->view(), OnlineServices::View::None);
}

TEST_F(OnlineServicesTest, TheBoardsSayWhenTheyAreEmptyAndWhenTheyShowWhatWasLastFetched) {
  auto s = make();
  playerAndRun(*s, 9);
  s->pump();
  answer(201);
  s->pump();
  // Draws into a fresh list each time and looks for the caption's exact text in the loaded
  // language.
  auto shows = [&](const char* key) {
    eng::DrawList out;
    s->drawOverlay(out);
    return !out.texts(texts_.get(key)).empty();
  };
  s->showLeaderboards();
  s->pump();
  EXPECT_TRUE(shows("services.loading"));
  const std::string empty = R"({"board": "blitz", "span": "all", "total": 0, "entries": [], "me": null})";
  // The two latest requests both get the same board; the earlier one needs its own id, as answer()
  // reaches only the last.
  net_.answers.push_back(HttpResponse{net_.sent[net_.sent.size() - 2].first, 200, empty, ""});
  answer(200, empty);
  s->pump();
  EXPECT_TRUE(shows("services.empty"));

  // Another board that never answers, then back to the first one.
  s->takeInput(eng::FrameInput{{{Kind::Down, 0, 400, 120}}, {}, {}});
  s->takeInput(eng::FrameInput{{{Kind::Up, 0, 400, 120}}, {}, {}});
  answer(0);
  s->pump();
  // Nothing was ever fetched for this board, so there is nothing old to show.
  EXPECT_TRUE(shows("services.unanswered"));
  s->takeInput(eng::FrameInput{{{Kind::Down, 0, 200, 120}}, {}, {}});
  s->takeInput(eng::FrameInput{{{Kind::Up, 0, 200, 120}}, {}, {}});
  answer(0);
  s->pump();
  // This board did get an answer before, though an empty one, so the same silence now reads as
  // stale rather than unanswered.
  EXPECT_TRUE(shows("services.stale"));
}

TEST_F(OnlineServicesTest, WhatWasLastFetchedIsKeptForTheNextStartWhenTheServicesDoNotAnswer) {
  const std::string board =
      R"({"board": "blitz", "span": "all", "total": 1, "entries": [{"rank": 1, "name": "Ann Goat", "score": 55, "player": 4}], "me": {"rank": 1, "score": 55}})";
  {
    auto s = make();
    playerAndRun(*s, 55);
    s->pump();
    answer(201);
    s->pump();
    s->showLeaderboards();
    s->pump();
    net_.answers.push_back(HttpResponse{net_.sent[net_.sent.size() - 2].first, 200, board, ""});
    answer(200, board);
    s->pump();
  }
  // A new start on the same storage: the row checked below can only come from what the first start
  // saved, as both its requests go unanswered.
  auto s = make();
  s->showLeaderboards();
  s->pump();
  net_.answers.push_back(HttpResponse{net_.sent[net_.sent.size() - 2].first, 0, "", "refused"});
  answer(0);
  s->pump();
  eng::DrawList out;
  s->drawOverlay(out);
  EXPECT_FALSE(out.texts("Ann Goat").empty());
  EXPECT_FALSE(out.texts(texts_.get("services.stale")).empty());
  const auto& b = s->board("blitz", "all");
  ASSERT_TRUE(b.me.has_value());
  EXPECT_EQ(b.me->rank, 1);
  // Signing out forgets it with the player.
  testing::internal::CaptureStderr();
  s->signOut();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(storage_.files[OnlineServices::kFetchedName], "");
}

// Each caption keeps inside its button (the tabs, back, change name), in
// every language, measured with the game's own fonts.
TEST_F(OnlineServicesTest, EveryCaptionFitsItsButtonInEveryLanguage) {
  ASSERT_EQ(TTF_Init(), 0);
  {
    // The inner block makes the services and then the fonts go before TTF_Quit(), since fonts must
    // be closed while SDL_ttf is still running.
    plat::FontBook fonts;
    struct Button {
      const char* key;
      double width;
    };
    const Button buttons[] = {{"services.blitz", 180},    {"services.classic", 180},
                              {"services.span.all", 180}, {"services.span.week", 180},
                              {"services.span.day", 180}, {"services.back", 240},
                              {"services.rename", 240}};
    auto s = make();
    s->useTextMetrics(fonts);
    playerAndRun(*s, 9);
    s->showLeaderboards();
    for (const char* language : {"ENG", "FR", "DEU", "ESP", "ITL", "PRT"}) {
      SCOPED_TRACE(language);
      texts_.load(data_, language);
      s->showLeaderboards();  // drawn again in the language of the moment
      eng::DrawList out;
      s->drawOverlay(out);
      for (const Button& b : buttons) {
        const auto drawn = out.texts(texts_.get(b.key));
        ASSERT_FALSE(drawn.empty()) << b.key;
        // The last text drawn with these words is measured, in its own font and at the scale it is
        // drawn with, so a caption shrunk to fit counts at its shrunk size.
        const double width = fonts.width(drawn.back()->font, drawn.back()->text) * drawn.back()->scaleX;
        // A margin of 14 on each side: a 180 wide tab leaves 152 for its caption, a 240 wide
        // button 212.
        EXPECT_LE(width, b.width - 2 * 14) << b.key << ": " << drawn.back()->text;
      }
    }
  }
  TTF_Quit();
}

// The achievements' titles are in the player's language, as what each asks is.
TEST_F(OnlineServicesTest, TheAchievementsTitlesFollowTheLanguage) {
  auto s = make();
  playerAndRun(*s, 9);
  s->showAchievements();
  for (const char* language : {"ENG", "FR", "DEU", "ESP", "ITL", "PRT"}) {
    SCOPED_TRACE(language);
    texts_.load(data_, language);
    s->showAchievements();
    eng::DrawList out;
    s->drawOverlay(out);
    for (const char* key : {"customized", "100", "400", "10deaths", "getalife"}) {
      // Looked up after the load above, so the expected title changes with each language.
      const std::string title = texts_.get(std::string("services.title.") + key);
      EXPECT_FALSE(out.texts(title).empty()) << key << ": " << title;
    }
  }
}
