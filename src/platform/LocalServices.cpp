/*
 * Stands in for online leaderboards and achievements with a store on the device and a screen drawn
 * over the game. The constructor loads the store, and each accepted change of sign-in, unlock or
 * score writes it out whole again. Posts count only while signed in, a state that tick reaches
 * some frames after startSignIn. The same state gates opening a screen; while one is open,
 * passPointer keeps new touches from the game and drawOverlay lists the entries parsed from the
 * ids file with their stored results.
 */
#include "platform/LocalServices.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "core/ProgramTexts.h"
#include "core/ServiceIds.h"
#include "engine/NumberText.h"
#include "platform/LineEscape.h"
#include "platform/Options.h"

namespace plat {

namespace {

// The key is looked up in the ids file, and the title serves when that file gives no name. Table
// order is the order of the rows on screen.
struct KnownEntry {
  const char* key;
  const char* title;
};
constexpr KnownEntry kLeaderboards[] = {
    {"leaderboard.blitz", "Blitz best scores"},
    {"leaderboard.classic", "Classic best scores"},
};
constexpr KnownEntry kAchievements[] = {
    {"achievement.customized", "Customized"},
    {"achievement.100", "100 points in a run"},
    {"achievement.400", "400 points in a run"},
    {"achievement.10deaths", "Ten falls"},
    {"achievement.getalife", "Get a life"},
};

// A value as formatNumber writes it: digits, or the shortest exact form,
// which may have an exponent.
std::optional<double> readStoredNumber(const std::string& text) {
  auto value = eng::parseNumber(text, eng::NumberForm::General);
  // Infinity and NaN are refused here as in postScore, so neither gets into the scores from a
  // damaged store.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

}  // namespace

ServiceIds ServiceIds::parse(const std::string& text) {
  // The same reading of the file as the game's posts use.
  const std::map<std::string, std::string> pairs = core::parseServiceIds(text);
  auto lookup = [&pairs](const std::string& key) -> std::string {
    auto it = pairs.find(key);
    return it == pairs.end() ? std::string() : it->second;
  };
  auto fill = [&](const auto& known, std::vector<Entry>& into) {
    for (const auto& k : known) {
      // An entry missing from the file is still listed, with an empty id. No post or stored line
      // with an empty id is accepted, so such a leaderboard row shows "-".
      Entry e{k.key, lookup(k.key), lookup(std::string(k.key) + ".name")};
      if (e.title.empty()) e.title = k.title;
      into.push_back(std::move(e));
    }
  };
  ServiceIds ids;
  fill(kLeaderboards, ids.leaderboards);
  fill(kAchievements, ids.achievements);
  return ids;
}

ServiceIds ServiceIds::load(const GameData& data) { return parse(data.read(core::kServiceIdsFile).value_or("")); }

LocalServices::LocalServices(Storage& storage, ServiceIds ids) : storage_(storage), ids_(std::move(ids)) {
  load();
}

// The store: "signed_in 0|1", "unlocked ID", "best VALUE ID", "post VALUE ID".
// Ids are the rest of their line; lines that do not read are skipped.
void LocalServices::load() {
  auto text = storage_.read(kStoreName);
  if (!text) return;
  std::istringstream in(*text);
  std::string line;
  while (std::getline(in, line)) {
    // A store with CRLF line ends would otherwise leave a CR on the last field, and "1" would not
    // match.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto sp = line.find(' ');
    if (sp == std::string::npos) continue;
    const std::string tag = line.substr(0, sp);
    const std::string rest = line.substr(sp + 1);
    if (tag == "signed_in") {
      signedIn_ = rest == "1";
    } else if (tag == "unlocked" && !rest.empty()) {
      unlocked_.insert(unescapeLine(rest));
    } else if (tag == "best" || tag == "post") {
      // The value comes first because an id may hold spaces: "best 120 my board" splits into 120
      // and "my board".
      auto sp2 = rest.find(' ');
      if (sp2 == std::string::npos) continue;
      auto value = readStoredNumber(rest.substr(0, sp2));
      std::string id = unescapeLine(rest.substr(sp2 + 1));
      if (!value || id.empty()) continue;
      if (tag == "best") {
        best_.emplace_back(id, *value);
      } else {
        recent_.emplace_back(id, *value);
        // Posts are stored oldest first, so dropping from the front keeps the latest ones, also
        // when the file holds more than the limit.
        if (recent_.size() > kRecentPosts) recent_.pop_front();
      }
    }
  }
}

void LocalServices::save() {
  std::string out = "signed_in " + std::string(signedIn_ ? "1" : "0") + "\n";
  for (const auto& id : unlocked_) out += "unlocked " + escapeLine(id) + "\n";
  for (const auto& [id, v] : best_) out += "best " + formatNumber(v) + " " + escapeLine(id) + "\n";
  for (const auto& [id, v] : recent_) out += "post " + formatNumber(v) + " " + escapeLine(id) + "\n";
  storage_.write(kStoreName, out);
}

// Only starts the countdown; posts are still rejected until tick has brought it to zero. A second
// call while it runs does not start it afresh.
void LocalServices::startSignIn() {
  if (signedIn_ || signInPending()) return;
  signInFramesLeft_ = kSignInFrames;
}

void LocalServices::signOut() {
  // Cleared before the test below, so signing out also cancels a sign-in still on its way.
  signInFramesLeft_ = 0;
  if (!signedIn_) return;
  signedIn_ = false;
  save();
}

void LocalServices::tick() {
  if (signInFramesLeft_ <= 0) return;
  if (--signInFramesLeft_ == 0) {
    signedIn_ = true;
    save();
  }
}

// Like the real services, a post without a signed-in player is rejected.
void LocalServices::postAchievement(const std::string& id, double percent) {
  // Partial progress is dropped, not stored: 99 percent leaves no trace. An achievement already
  // unlocked returns early and spares a write.
  if (!signedIn_ || id.empty() || percent < 100 || unlocked(id)) return;
  unlocked_.insert(id);
  save();
}

void LocalServices::postScore(const std::string& leaderboardId, double value) {
  if (!signedIn_ || leaderboardId.empty() || !std::isfinite(value)) return;
  auto it = std::find_if(best_.begin(), best_.end(),
                         [&](const auto& b) { return b.first == leaderboardId; });
  if (it == best_.end()) {
    best_.emplace_back(leaderboardId, value);
  } else {
    // The highest value wins. After 50, a post of 30 leaves the best at 50 but still joins the
    // recent posts below.
    it->second = std::max(it->second, value);
  }
  recent_.emplace_back(leaderboardId, value);
  if (recent_.size() > kRecentPosts) recent_.pop_front();
  save();
}

std::optional<double> LocalServices::best(const std::string& leaderboardId) const {
  for (const auto& [id, v] : best_)
    if (id == leaderboardId) return v;
  return std::nullopt;
}

// The services' screens need a signed-in player, as on the phone.
void LocalServices::showAchievements() {
  if (signedIn_) screen_ = Screen::Achievements;
}

void LocalServices::showLeaderboards() {
  if (signedIn_) screen_ = Screen::Leaderboards;
}

// Returns true when the game should get the event. A finger that went down on the overlay is
// withheld until it lifts, even if another finger has closed the screen by then, so the game sees
// no lift without its press. A finger already down when the screen opened still passes, so the
// game gets its release.
bool LocalServices::passPointer(const eng::PointerEvent& ev) {
  if (overlayFingers_.count(ev.finger)) {
    if (ev.kind == eng::PointerEvent::Kind::Up) {
      overlayFingers_.erase(ev.finger);
      screen_ = Screen::None;
    }
    return false;
  }
  if (overlayOpen() && ev.kind == eng::PointerEvent::Kind::Down) {
    overlayFingers_.insert(ev.finger);
    return false;
  }
  return true;
}

void LocalServices::drawOverlay(eng::DrawList& out) const {
  if (!overlayOpen()) return;
  constexpr double kLeft = 260, kTop = 90, kRight = 1020, kBottom = 630;
  // Rows fall at 200, 264, 328 and so on; five achievements end at 456, clear of the closing line
  // at 570. A seventh row, at 584, would run past it.
  constexpr double kRowTop = 200, kRowStep = 64;
  const char* kFont = "fnt_Google";

  auto rect = [&out](double x1, double y1, double x2, double y2, eng::Color c, double alpha,
                     bool outline) { out.add(eng::screenRect(x1, y1, x2, y2, c, alpha, outline)); };
  auto text = [&out, kFont](double x, double y, const std::string& s, eng::Color c, double scale,
                            eng::HAlign ha) {
    eng::DrawCmd cmd = eng::screenText(x, y, s, kFont, c);
    cmd.scaleX = cmd.scaleY = scale;
    cmd.halign = ha;
    out.add(cmd);
  };

  const eng::Color panel = eng::makeColor(24, 28, 36);
  const eng::Color frame = eng::makeColor(90, 200, 120);
  const eng::Color grey = eng::makeColor(150, 150, 150);
  rect(0, 0, eng::kScreenWidth, eng::kScreenHeight, eng::kBlack, 0.55, false);
  rect(kLeft, kTop, kRight, kBottom, panel, 0.95, false);
  rect(kLeft, kTop, kRight, kBottom, frame, 1, true);

  // The program's text under `key`, or the English one without its texts.
  auto say = [this](const std::string& key, const char* english) {
    return texts_ && texts_->has(key) ? texts_->get(key) : std::string(english);
  };
  const bool boards = screen_ == Screen::Leaderboards;
  const std::string heading =
      boards ? say("services.leaderboards", "Leaderboards") : say("services.achievements", "Achievements");
  text(640, kTop + 30, heading, eng::kWhite, 1.4, eng::HAlign::Center);
  double y = kRowTop;
  if (boards) {
    for (const auto& e : ids_.leaderboards) {
      auto b = best(e.id);
      // The text key drops the part up to the first dot: "leaderboard.blitz" asks for
      // "services.title.blitz", and the entry's own title is used if there is no such text.
      const std::string title = say("services.title." + e.key.substr(e.key.find('.') + 1), e.title.c_str());
      text(kLeft + 50, y, title, eng::kWhite, 1, eng::HAlign::Left);
      text(kRight - 50, y, b ? formatNumber(*b) : "-", b ? eng::kYellow : grey, 1, eng::HAlign::Right);
      y += kRowStep;
    }
  } else {
    for (const auto& e : ids_.achievements) {
      const bool got = unlocked(e.id);
      const std::string title = say("services.title." + e.key.substr(e.key.find('.') + 1), e.title.c_str());
      text(kLeft + 50, y, title, got ? eng::kWhite : grey, 1, eng::HAlign::Left);
      text(kRight - 50, y, got ? say("services.local.unlocked", "Unlocked") : say("services.local.locked", "Locked"),
           got ? eng::kBrightGreen : grey, 1, eng::HAlign::Right);
      y += kRowStep;
    }
  }
  text(640, kBottom - 60, say("services.local.close", "Tap anywhere to close"), grey, 0.8, eng::HAlign::Center);
}

}  // namespace plat
