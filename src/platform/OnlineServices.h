#pragma once
// The game services at a velmora-services: the game's own online services.
// To the game they behave as the local ones do (the same sign-in moment,
// the same answers in every frame, so a run plays and replays the same); what
// they send waits in a queue in the app storage and goes out in order when
// the services answer. A sign-in makes a player on the server (or keeps the
// one this device has), a new best goes out with its run's replay, which the
// server plays again before it counts, and the boards and achievements are
// drawn by the game over the scene that asked for them.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/ProgramTexts.h"
#include "engine/Sprite.h"
#include "platform/Http.h"
#include "platform/LocalServices.h"

namespace plat {

class OnlineServices final : public LocalServices {
 public:
  static constexpr const char* kStoreName = "OnlineServices.txt";
  // What the screens last fetched, shown while the services do not answer.
  static constexpr const char* kFetchedName = "OnlineFetched.txt";
  // Names on the server are 1 to 16 characters.
  static constexpr size_t kMaxNameChars = 16;
  static constexpr int kTopCount = 10;
  static constexpr int kAroundCount = 5;

  // One thing to send, in the order the game did it.
  struct Item {
    enum class Kind { Player, Run, Achievement, Name };
    Kind kind = Kind::Player;
    std::string board;  // Run: "blitz" or "classic"; Achievement: its id on the server
    long long score = 0;
    std::string text;  // Run: the replay; Name: the new name
  };

  struct Entry {
    long long rank = 0;
    std::string name;
    long long score = 0;
    std::string player;  // the player's id, where the server gives it
  };
  struct Board {
    bool fetched = false;  // an answer came in, this session or one before
    bool fresh = false;    // ... in this session, and its last fetch was answered
    long long total = 0;
    std::vector<Entry> top;
    std::vector<Entry> around;
    std::optional<Entry> me;
  };
  struct Achievement {
    std::string id;  // the server's: "customized", "100" ...
    bool earned = false;
    std::string earnedAt;
  };

  // `waitForAnswers`: headless, where no one watches the frames, each step
  // waits for what it asked, so that a test sees the same every time.
  OnlineServices(Storage& storage, ServiceIds ids, std::string server, std::unique_ptr<HttpClient> http,
                 const core::ProgramTexts& texts, bool waitForAnswers);
  ~OnlineServices() override;

  bool ours() const override { return true; }
  void signOut() override;
  void postAchievement(const std::string& id, double percent) override;
  void postScore(const std::string& leaderboardId, double value) override;
  void showAchievements() override;
  void showLeaderboards() override;
  void tick() override;

  void pump() override;
  void runEnded(const std::string& run, const std::string& script) override;
  void finish() override;
  void typed(const std::string& text) override;
  // Called with true when the screens want the keyboard (a name is being
  // typed), with false when they no longer do.
  void onKeyboard(std::function<void(bool)> keyboard) { keyboard_ = std::move(keyboard); }
  // The run going on ("Blitz", "Classic", "Versus"), and its script up to the
  // step just taken. A new best goes out with it as soon as it is posted, so
  // the boards hold it while the run's summary is still up.
  struct RunSoFar {
    std::string run;
    std::string script;
  };
  void onRunSoFar(std::function<RunSoFar()> runSoFar) { runSoFar_ = std::move(runSoFar); }
  // Seconds on a steady clock, for the waits between tries (tests turn it by hand).
  void useClock(std::function<double()> clock) { clock_ = std::move(clock); }

  // --- The screens ------------------------------------------------------------
  enum class View { None, Boards, Achievements };
  View view() const { return view_; }
  bool overlayOpen() const override { return view_ != View::None; }
  eng::FrameInput takeInput(eng::FrameInput raw) override;
  bool passPointer(const eng::PointerEvent&) override { return true; }
  void drawOverlay(eng::DrawList& out) const override;
  // The screen that is up and its buttons, in screen coordinates, for --dump-entities:
  // "ServicesBoards" or "ServicesAchievements", then "ServicesButton_ACTION".
  struct Part {
    std::string name;
    eng::Box box;
  };
  std::vector<Part> parts() const;
  // The screens' pictures, looked up once.
  void useSprites(const eng::SpriteLibrary& sprites);
  // The fonts' measures, so that each caption fits its button.
  void useTextMetrics(const eng::TextMetrics& metrics) {
    metrics_ = &metrics;
    changed();
  }

  // --- What tests and the screens read -----------------------------------------
  const std::deque<Item>& queue() const { return queue_; }
  bool hasPlayer() const { return !token_.empty(); }
  const std::string& playerName() const { return name_; }
  // Whether the last call to the services went unanswered.
  bool unanswered() const { return unanswered_; }
  const Board& board(const std::string& board, const std::string& span) const;

 private:
  struct Fetch {
    enum class What { Top, Around, Achievements };
    What what = What::Top;
    std::string board, span;
  };
  struct Button {
    double left, top, right, bottom;
    std::string action;
  };

  void load();
  void save();
  void loadFetched();
  void saveFetched();
  void enqueue(Item item);
  void needPlayer();
  void forgetPlayer();
  double now() const;
  void sendNext();
  void answered(const HttpResponse& answer);
  void itemAnswered(const HttpResponse& answer);
  void fetchAnswered(const Fetch& fetch, const HttpResponse& answer);
  void fetchShown();
  HttpRequest request(const Item& item) const;
  std::string serviceKey(const std::vector<ServiceIds::Entry>& entries, const std::string& id,
                         const std::string& prefix) const;

  // Screens
  void open(View view);
  void close();
  void press(double x, double y);
  void moveByKey(const std::string& key);
  void act(const std::string& action);
  void startTyping();
  void stopTyping(bool keep);
  std::vector<Button> buttons() const;
  void changed() { ++shownVersion_; }
  void drawScreen(eng::DrawList& out) const;
  void drawBoards(eng::DrawList& out) const;
  void drawAchievements(eng::DrawList& out) const;
  std::string statusLine(bool fetched, bool fresh, bool empty) const;
  std::string text(const char* key) const { return texts_.get(key); }

  Storage& store_;
  std::string server_;
  std::unique_ptr<HttpClient> http_;
  const core::ProgramTexts& texts_;
  bool waitForAnswers_;
  std::function<void(bool)> keyboard_;
  std::function<RunSoFar()> runSoFar_;
  std::function<double()> clock_;

  std::string playerId_, token_, name_;
  std::deque<Item> queue_;
  std::map<std::string, long long> pendingScores_;  // board -> score posted in the run still going
  long sentItem_ = 0;                               // the request of queue_.front() out now
  std::map<long, Fetch> fetches_;
  bool unanswered_ = false;
  double retryAt_ = 0;  // seconds on the steady clock
  double backoff_ = 0;
  std::string lastRefusal_;  // why the server refused the last name

  std::map<std::string, Board> boards_;  // "blitz/week"
  std::vector<Achievement> achievements_;
  bool achievementsFetched_ = false;
  bool achievementsFresh_ = false;

  const eng::SpriteDef* board_ = nullptr;
  const eng::SpriteDef* tab_ = nullptr;
  const eng::SpriteDef* tabOn_ = nullptr;
  const eng::SpriteDef* button_ = nullptr;
  const eng::SpriteDef* action_ = nullptr;
  const eng::TextMetrics* metrics_ = nullptr;

  // The screen's commands, made again only when what it shows has changed
  // (an answer, an input, a letter typed), not every frame.
  long shownVersion_ = 0;
  mutable long drawnVersion_ = -1;
  mutable eng::DrawList drawn_;

  View view_ = View::None;
  std::string shownBoard_ = "blitz", shownSpan_ = "all";
  std::set<int> fingers_;
  bool typing_ = false;
  std::string draft_;
};

}  // namespace plat
