#pragma once
// The game services as this build provides them: sign-in, achievements and
// leaderboards kept in a small text file in the app's storage, and the
// services' own screens shown as an overlay over the game.
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Input.h"
#include "platform/Interfaces.h"

namespace core {
class ProgramTexts;
}

namespace plat {

// The ids of the two leaderboards and five achievements (data/services.ini:
// "key=value" lines, "#" comments), with the titles the overlay shows.
struct ServiceIds {
  struct Entry {
    std::string key;    // "leaderboard.blitz"
    std::string id;     // what the game posts to
    std::string title;  // "<key>.name" in the file, or a built-in title
  };
  std::vector<Entry> leaderboards;
  std::vector<Entry> achievements;

  static ServiceIds parse(const std::string& text);
  static ServiceIds load(const GameData& data);
};

class LocalServices : public GameServices {
 public:
  // Sign-in completes this many frames (about half a second) after it starts.
  static constexpr int kSignInFrames = 30;
  // Posts kept besides the best score of each leaderboard.
  static constexpr size_t kRecentPosts = 10;
  static constexpr const char* kStoreName = "GameServices.txt";

  LocalServices(Storage& storage, ServiceIds ids);

  bool signedIn() const override { return signedIn_; }
  void startSignIn() override;
  void signOut() override;
  // The services can show their screens while a player is signed in.
  bool available() const override { return signedIn_; }
  void postAchievement(const std::string& id, double percent) override;
  void postScore(const std::string& leaderboardId, double value) override;
  void showAchievements() override;
  void showLeaderboards() override;
  void tick() override;

  // The program's texts its screens are worded in (English without them).
  void useTexts(const core::ProgramTexts& texts) { texts_ = &texts; }
  bool signInPending() const { return signInFramesLeft_ > 0; }
  // The sign-in as a replay's start carries it: signed in, or frames to go.
  int signInFramesLeft() const { return signInFramesLeft_; }
  void resumeSignIn(bool signedIn, int framesLeft) {
    signedIn_ = signedIn;
    signInFramesLeft_ = framesLeft > 0 ? framesLeft : 0;
  }
  bool unlocked(const std::string& id) const { return unlocked_.count(id) != 0; }
  std::optional<double> best(const std::string& leaderboardId) const;
  const std::deque<std::pair<std::string, double>>& recentPosts() const { return recent_; }

  // --- The overlay --------------------------------------------------------
  enum class Screen { None, Leaderboards, Achievements };
  Screen screen() const { return screen_; }
  virtual bool overlayOpen() const { return screen_ != Screen::None; }
  // A step slot's raw input, before keys become fingers: a screen of the
  // services takes what is meant for it (the local one takes nothing here).
  virtual eng::FrameInput takeInput(eng::FrameInput raw) { return raw; }
  // Whether a pointer event reaches the game. A touch that goes down while
  // the overlay is open belongs to the overlay and closes it when lifted;
  // touches the game already knows keep reaching it, so it sees their release.
  virtual bool passPointer(const eng::PointerEvent& ev);
  // Screen-space draw commands, to be drawn after the game's.
  virtual void drawOverlay(eng::DrawList& out) const;

  // --- The program around the services --------------------------------------
  // Once every step slot, paused or not: answers that have come in.
  virtual void pump() {}
  // A run of `run` ("Blitz", "Classic", "Versus") has ended; `script` is its LastRun script.
  virtual void runEnded(const std::string& run, const std::string& script) {
    (void)run;
    (void)script;
  }
  // The program is closing: what is still to send gets a short moment.
  virtual void finish() {}
  // Text typed by the player (UTF-8), while a screen asked for the keyboard.
  virtual void typed(const std::string& text) { (void)text; }

 protected:
  const ServiceIds& ids() const { return ids_; }

 private:
  void load();
  void save();

  Storage& storage_;
  ServiceIds ids_;
  const core::ProgramTexts* texts_ = nullptr;
  bool signedIn_ = false;
  int signInFramesLeft_ = 0;
  std::set<std::string> unlocked_;
  std::vector<std::pair<std::string, double>> best_;  // in first-post order
  std::deque<std::pair<std::string, double>> recent_;
  Screen screen_ = Screen::None;
  std::set<int> overlayFingers_;
};

}  // namespace plat
