// The online services' two screens, drawn by the game over the scene that
// asked for them: the boards (Blitz and Classic; all time, this week, today;
// the top ten and the player's own place among its neighbours, and the
// player's name, which can be changed there) and the five achievements.
#include <algorithm>
#include <string>

#include "engine/Sprite.h"
#include "platform/OnlineServices.h"

namespace plat {

namespace {

// Positions are in screen units. The board picture's corner is at 70,35, and parts() gives it a
// size of 1140 by 650.
constexpr double kBoardLeft = 70, kBoardTop = 35;
constexpr double kTabTop = 92, kTabH = 60, kTabW = 180;
// Ten rows fit: the tenth starts at 210 + 9 * 37 = 543, and the slate behind them ends at 589. A
// larger step or a longer list has to be checked against that edge.
constexpr double kRowsTop = 210, kRowStep = 37;
constexpr double kLeftCol = 130, kRightCol = 690, kColRight = 1150;
constexpr double kBackLeft = 110, kBackTop = 592, kButtonW = 240, kButtonH = 60;
// The button's right edge, 910 + 240 = 1150, lines up with kColRight. The name's caption stands at
// y 450, so the neighbours' column has room for six rows, which end at 210 + 6 * 37 = 432.
constexpr double kRenameLeft = 910, kRenameTop = 478;

const char* kTitleFont = "fnt_SignUI_A";
const char* kRowFont = "font_Oswald_Germ_Classic";

const eng::Color kGold = eng::makeColor(242, 194, 48);
const eng::Color kPale = eng::makeColor(200, 196, 188);
const eng::Color kMine = eng::makeColor(140, 230, 120);
const eng::Color kSlate = eng::makeColor(46, 42, 51);

// One tab of the boards screen: its left edge, the action act() carries out and the key of its
// caption.
struct Tab {
  double left;
  const char* action;
  const char* key;
};
// What follows the colon becomes shownBoard_ or shownSpan_ and goes into the request's path as it
// stands, so these words have to be the server's own. The wider gap between 480 and 590 parts the
// boards from the spans.
constexpr Tab kTabs[] = {
    {110, "board:blitz", "services.blitz"}, {300, "board:classic", "services.classic"},
    {590, "span:all", "services.span.all"}, {780, "span:week", "services.span.week"},
    {970, "span:day", "services.span.day"},
};

void label(eng::DrawList& out, double x, double y, const std::string& s, const char* font, eng::Color color,
           double scale = 1, eng::HAlign h = eng::HAlign::Left, eng::VAlign v = eng::VAlign::Top) {
  // Callers may hand over an empty text, such as the status line of a fresh board, and nothing is
  // added for it.
  if (s.empty()) return;
  // The ink shadow the game's labels have.
  eng::DrawCmd shadow = eng::screenText(x + 2, y + 2, s, font, eng::kBlack);
  shadow.scaleX = shadow.scaleY = scale;
  shadow.halign = h;
  shadow.valign = v;
  shadow.alpha = 0.6;
  out.add(shadow);
  eng::DrawCmd cmd = eng::screenText(x, y, s, font, color);
  cmd.scaleX = cmd.scaleY = scale;
  cmd.halign = h;
  cmd.valign = v;
  out.add(cmd);
}

// A sprite is placed by its origin, so the origin is added to make `left` and `top` its corner. A
// null sprite draws nothing, which leaves the captions readable without the pictures.
void picture(eng::DrawList& out, const eng::SpriteDef* sprite, double left, double top) {
  if (sprite) out.add(eng::screenSprite(sprite, left + sprite->originX, top + sprite->originY));
}

// The caption in the button's face, shrunk where it is too wide for it.
void button(eng::DrawList& out, const eng::SpriteDef* sprite, double left, double top, double w, double h,
            const std::string& caption, const eng::TextMetrics* metrics) {
  constexpr double kScale = 0.7, kMargin = 18;
  picture(out, sprite, left, top);
  // Without metrics the width counts as 0 and the caption keeps the full scale, which also avoids
  // a division by zero. On a button 240 wide, 204 are left for the caption: one 400 wide is drawn
  // at 0.51, one 200 wide stays at 0.7.
  const double width = metrics ? metrics->width(kTitleFont, caption) : 0;
  const double scale = width > 0 ? std::min(kScale, (w - 2 * kMargin) / width) : kScale;
  label(out, left + w / 2, top + (h - 6) / 2, caption, kTitleFont, eng::kWhite, scale, eng::HAlign::Center,
        eng::VAlign::Middle);
}

}  // namespace

void OnlineServices::useSprites(const eng::SpriteLibrary& sprites) {
  board_ = sprites.find("ui_ServicesBoard");
  tab_ = sprites.find("ui_ServicesTab");
  tabOn_ = sprites.find("ui_ServicesTabOn");
  button_ = sprites.find("ui_ServicesButton");
  action_ = sprites.find("ui_ServicesAction");
}

// The touch areas of what is on screen now. press() tests them and parts() reports them, while the
// drawing uses the same constants on its own, so a button that moves or gets a new condition has
// to change in both places.
std::vector<OnlineServices::Button> OnlineServices::buttons() const {
  std::vector<Button> out;
  out.push_back({kBackLeft, kBackTop, kBackLeft + kButtonW, kBackTop + kButtonH, "back"});
  if (view_ != View::Boards) return out;
  for (const auto& t : kTabs) out.push_back({t.left, kTabTop, t.left + kTabW, kTabTop + kTabH, t.action});
  if (!token_.empty())
    out.push_back({kRenameLeft, kRenameTop, kRenameLeft + kButtonW, kRenameTop + kButtonH, "rename"});
  return out;
}

std::vector<OnlineServices::Part> OnlineServices::parts() const {
  std::vector<Part> out;
  if (view_ == View::None) return out;
  out.push_back({view_ == View::Boards ? "ServicesBoards" : "ServicesAchievements",
                 eng::Box{kBoardLeft, kBoardTop, kBoardLeft + 1140, kBoardTop + 650}});
  // The colon is replaced to give a plain name: "board:blitz" is reported as
  // "ServicesButton_board_blitz".
  for (const auto& b : buttons()) {
    std::string action = b.action;
    std::replace(action.begin(), action.end(), ':', '_');
    out.push_back({"ServicesButton_" + action, eng::Box{b.left, b.top, b.right, b.bottom}});
  }
  return out;
}

// A word on where what is shown comes from, when it is not simply fresh.
std::string OnlineServices::statusLine(bool fetched, bool fresh, bool empty) const {
  // The order matters: silence from the server is told before loading, and an empty board is only
  // called empty once a fresh answer says so. Fresh content gets no word about a server that has
  // since fallen silent.
  if (unanswered_ && !fresh) return text(fetched ? "services.stale" : "services.unanswered");
  if (!fresh) return text("services.loading");
  if (empty) return text("services.empty");
  return "";
}

void OnlineServices::drawOverlay(eng::DrawList& out) const {
  if (view_ == View::None) return;
  // The screen is built once and its commands are repeated each frame until the version moves.
  // Whatever alters something shown here has to move the version, or the old picture stays up.
  if (drawnVersion_ != shownVersion_) {
    drawn_.clear();
    drawScreen(drawn_);
    drawnVersion_ = shownVersion_;
  }
  for (const auto& cmd : drawn_.cmds()) out.add(cmd);
}

void OnlineServices::drawScreen(eng::DrawList& out) const {
  out.add(eng::screenRect(0, 0, eng::kScreenWidth, eng::kScreenHeight, eng::kBlack, 0.55, false));
  picture(out, board_, kBoardLeft, kBoardTop);
  // The dark slate the rows are read on.
  out.add(eng::screenRect(kBoardLeft + 30, kBoardTop + 160, kBoardLeft + 1110, kBoardTop + 554, kSlate, 1,
                          false));
  const bool boards = view_ == View::Boards;
  // The two escaped bytes are a middle dot in UTF-8. The space after them also ends the escape,
  // which would swallow a following digit or a letter from a to f.
  label(
      out, 640, 50,
      text(boards ? "services.leaderboards" : "services.achievements") + " \xC2\xB7 " + text("services.name"),
      kTitleFont, kGold, 0.9, eng::HAlign::Center);
  if (boards)
    drawBoards(out);
  else
    drawAchievements(out);
  button(out, button_, kBackLeft, kBackTop, kButtonW, kButtonH, text("services.back"), metrics_);
}

void OnlineServices::drawBoards(eng::DrawList& out) const {
  for (const auto& t : kTabs) {
    const std::string action = t.action;
    const bool on = action == "board:" + shownBoard_ || action == "span:" + shownSpan_;
    button(out, on ? tabOn_ : tab_, t.left, kTabTop, kTabW, kTabH, text(t.key), metrics_);
  }
  // A board not yet fetched comes back as an empty one, so the code below needs no check for it:
  // no rows are drawn and the status line explains why.
  const Board& b = board(shownBoard_, shownSpan_);
  auto row = [&](double left, double right, double y, const Entry& e, bool mine) {
    const eng::Color c = mine ? kMine : eng::kWhite;
    label(out, left, y, std::to_string(e.rank) + ".", kRowFont, mine ? kMine : kGold, 1, eng::HAlign::Left);
    label(out, left + 70, y, e.name, kRowFont, c, 1, eng::HAlign::Left);
    label(out, right, y, std::to_string(e.score), kRowFont, c, 1, eng::HAlign::Right);
  };
  // The player's own line: by id where the server gives it, else by rank and name.
  auto mine = [&](const Entry& e) {
    if (!e.player.empty()) return e.player == playerId_;
    return b.me && e.rank == b.me->rank && e.name == name_;
  };

  label(out, kLeftCol, kRowsTop - 45, text("services.top"), kTitleFont, kGold, 0.7);
  double y = kRowsTop;
  for (const auto& e : b.top) {
    row(kLeftCol, kRightCol - 60, y, e, mine(e));
    y += kRowStep;
  }

  label(out, kRightCol, kRowsTop - 45, text("services.you"), kTitleFont, kGold, 0.7);
  y = kRowsTop;
  // Three cases: no player made yet, a fetched board the player is not on, and otherwise the
  // neighbours. Before the first answer the last case draws no rows.
  if (token_.empty()) {
    label(out, kRightCol, y, text("services.noplayer"), kRowFont, kPale, 0.85);
  } else if (b.fetched && !b.me) {
    label(out, kRightCol, y, text("services.unranked"), kRowFont, kPale, 0.85);
  } else {
    for (const auto& e : b.around) {
      row(kRightCol, kColRight, y, e, mine(e));
      y += kRowStep;
    }
  }

  // The player's name, and the field it is typed in.
  const double nameTop = kRenameTop + 8;
  label(out, kRightCol, nameTop - 36, text("services.yourname"), kRowFont, kPale, 0.8);
  if (typing_) {
    out.add(eng::screenRect(kRightCol, nameTop, kRenameLeft - 15, nameTop + 44, eng::kBlack, 0.5, false));
    out.add(eng::screenRect(kRightCol, nameTop, kRenameLeft - 15, nameTop + 44, kGold, 1, true));
    label(out, kRightCol + 8, nameTop + 6, draft_ + "|", kRowFont, eng::kWhite, 1);
  } else {
    // The dash stands in for an empty name, which label() would leave out.
    label(out, kRightCol, nameTop + 6, name_.empty() ? std::string("-") : name_, kRowFont, kMine, 1);
  }
  // The condition has to match the one in buttons(), or the button would be drawn without
  // reacting, or react unseen.
  if (!token_.empty())
    button(out, typing_ ? action_ : button_, kRenameLeft, kRenameTop, kButtonW, kButtonH,
           text(typing_ ? "services.rename.ok" : "services.rename"), metrics_);
  if (!lastRefusal_.empty())
    label(out, kRightCol, kRenameTop + 70, text("services.refused") + " " + lastRefusal_, kRowFont, eng::kRed,
          0.7);

  const std::string status = statusLine(b.fetched, b.fresh, b.fetched && b.total == 0);
  label(out, kBackLeft + kButtonW + 30, kBackTop + 14, status, kRowFont, kPale, 0.85);
}

void OnlineServices::drawAchievements(eng::DrawList& out) const {
  double y = kRowsTop - 5;
  constexpr double kStep = 76;
  for (const auto& e : ids().achievements) {
    // "achievement.100" becomes "100", the id the server's list uses. A key without a dot stays
    // whole, since npos + 1 is 0.
    const std::string key = e.key.substr(e.key.find('.') + 1);
    // Stays null until the list has been fetched or where the server leaves this one out; it then
    // shows as not yet earned.
    const Achievement* got = nullptr;
    for (const auto& a : achievements_)
      if (a.id == key) got = &a;
    const bool earned = got && got->earned;
    // The title in the player's language; the account's own name where there is none.
    const std::string titleKey = "services.title." + key;
    const std::string title = texts_.has(titleKey) ? text(titleKey.c_str()) : e.title;
    label(out, kLeftCol, y, title, kTitleFont, earned ? kGold : kPale, 0.7);
    label(out, kLeftCol, y + 36, text(("services.ask." + key).c_str()), kRowFont, eng::kWhite, 0.8);
    // Only the first ten characters of the stamp are shown; a shorter or empty one is taken as it
    // is.
    const std::string when =
        earned ? text("services.earned") + " " + got->earnedAt.substr(0, 10) : text("services.notyet");
    label(out, kColRight, y + 14, when, kRowFont, earned ? kMine : kPale, 0.9, eng::HAlign::Right);
    y += kStep;
  }
  // The missing player is told first: without a token the list is not asked for, so "loading"
  // would never end. The rows come from the ids and not from the answer, so the screen is never
  // called empty.
  const std::string status = token_.empty() ? text("services.noplayer")
                                            : statusLine(achievementsFetched_, achievementsFresh_, false);
  label(out, kBackLeft + kButtonW + 30, kBackTop + 14, status, kRowFont, kPale, 0.85);
}

}  // namespace plat
