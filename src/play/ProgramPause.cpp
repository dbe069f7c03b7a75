#include "play/ProgramPause.h"

#include <algorithm>

#include "core/GlobalState.h"
#include "play/RevPauseMenu.h"
#include "play/Scenes.h"

namespace play {

namespace {

constexpr const char* kClassicScene = "rm_GameSpace";
constexpr const char* kMainMenu = "rm_MainMenu_Rev";

// Blitz and Versus fill the screen with tap zones, so the button takes a
// corner where nothing is shown and a thumb is far from every goat: in Blitz
// the top right, clear of the hearts and the score; in Versus the top left,
// clear of both players' hearts. Classic's picture leaves a bar at each side,
// outside every zone: the button stands on the left one. Over an end-of-run
// panel it steps aside for the panel's own buttons.
constexpr ProgramPause::Rect kBlitzButton{1196, 16, 1264, 84};
constexpr ProgramPause::Rect kVersusButton{16, 16, 84, 84};
constexpr ProgramPause::Rect kClassicButton{3, 10, 37, 58};

constexpr ProgramPause::Rect kScreen{0, 0, eng::kScreenWidth, eng::kScreenHeight};
constexpr ProgramPause::Rect kPanel{430, 170, 850, 550};
constexpr ProgramPause::Rect kResume{470, 280, 810, 370};
constexpr ProgramPause::Rect kMainMenuButton{470, 400, 810, 490};

// The overlay's words follow the game's texts; a language file without them
// reads as English.
constexpr size_t kResumeLine = 46;
constexpr size_t kMainMenuLine = 47;
constexpr const char* kFont = "fnt_SignUI_A";

const char* const kOverlay = "PauseOverlay";
const char* const kResumeName = "PauseResume";
const char* const kMainMenuName = "PauseMainMenu";

void rect(eng::DrawList& out, const ProgramPause::Rect& r, eng::Color c, double alpha, bool outline = false) {
  eng::DrawCmd cmd;
  cmd.kind = eng::DrawCmd::Kind::Rect;
  cmd.screenSpace = true;
  cmd.x = r.left;
  cmd.y = r.top;
  cmd.x2 = r.right;
  cmd.y2 = r.bottom;
  cmd.color = c;
  cmd.alpha = alpha;
  cmd.outline = outline;
  out.add(cmd);
}

// A plank with a darker rim and a shadow under it, the way the menus' signs look.
void plank(eng::DrawList& out, const ProgramPause::Rect& r, eng::Color face, eng::Color rim) {
  rect(out, {r.left + 4, r.top + 6, r.right + 4, r.bottom + 6}, eng::kBlack, 0.35);
  rect(out, r, rim, 1);
  rect(out, {r.left + 5, r.top + 5, r.right - 5, r.bottom - 5}, face, 1);
  rect(out, {r.left + 5, r.top + 5, r.right - 5, r.top + 14}, eng::kWhite, 0.18);
}

void pauseBars(eng::DrawList& out, const ProgramPause::Rect& r, eng::Color c) {
  const double w = r.right - r.left, h = r.bottom - r.top;
  const double barW = w * 0.16, gap = w * 0.14, barH = h * 0.5;
  const double cx = (r.left + r.right) / 2, top = r.top + (h - barH) / 2;
  rect(out, {cx - gap / 2 - barW, top, cx - gap / 2, top + barH}, c, 1);
  rect(out, {cx + gap / 2, top, cx + gap / 2 + barW, top + barH}, c, 1);
}

void label(eng::DrawList& out, const ProgramPause::Rect& r, const std::string& text) {
  eng::DrawCmd cmd;
  cmd.kind = eng::DrawCmd::Kind::Text;
  cmd.screenSpace = true;
  cmd.x = (r.left + r.right) / 2;
  cmd.y = (r.top + r.bottom) / 2;
  cmd.text = text;
  cmd.font = kFont;
  cmd.color = eng::kWhite;
  cmd.halign = eng::HAlign::Center;
  cmd.valign = eng::VAlign::Middle;
  // A dark copy under it keeps it readable on the wood.
  eng::DrawCmd shadow = cmd;
  shadow.x += 2;
  shadow.y += 3;
  shadow.color = eng::makeColor(60, 30, 10);
  out.add(shadow);
  out.add(cmd);
}

}  // namespace

ProgramPause::Mode ProgramPause::mode() {
  // Looked up once per scene instance, not every frame.
  if (game_.sceneInstance() != seenInstance_) {
    seenInstance_ = game_.sceneInstance();
    const std::string& name = game_.sceneName();
    mode_ = name == kBlitzScene     ? Mode::Blitz
            : name == kVersusScene  ? Mode::Versus
            : name == kClassicScene ? Mode::Classic
                                    : Mode::None;
    // A new scene begins with no touches of the old one.
    gameFingers_.clear();
    heldBack_.clear();
    if (mode_ == Mode::None) open_ = false;
  }
  return mode_;
}

bool ProgramPause::inRun() { return mode() != Mode::None; }

ProgramPause::Rect ProgramPause::buttonRect() {
  switch (mode()) {
    case Mode::Blitz: return kBlitzButton;
    case Mode::Versus: return kVersusButton;
    default: return kClassicButton;
  }
}

bool ProgramPause::buttonShown() { return inRun() && !game_.scene().exists<RevPauseMenu>(); }

void ProgramPause::open() {
  if (!inRun() || open_) return;
  open_ = true;
  pressedOn_ = Choice::None;
}

void ProgramPause::resume() { open_ = false; }

void ProgramPause::toMainMenu() {
  open_ = false;
  heldBack_.clear();
  gameFingers_.clear();
  // As the runs' own way back: their music and effects end with them.
  GlobalState* gs = game_.tryService<GlobalState>();
  const Mode from = mode();
  if (!gs || gs->SoundMute == 0) {
    if (from == Mode::Blitz || from == Mode::Versus) game_.sound().stopAll();
    game_.sound().play("snd_MenuClick");
  }
  if (gs) {
    gs->Zandrelplayed = 1;
    gs->UICanClick = 1;
  }
  // At once: no further frame of the run is played.
  game_.start(kMainMenu);
}

ProgramPause::Choice ProgramPause::choiceAt(double x, double y) {
  if (kResume.contains(x, y)) return Choice::Resume;
  if (kMainMenuButton.contains(x, y)) return Choice::MainMenu;
  return Choice::None;
}

void ProgramPause::pointer(const eng::PointerEvent& ev, eng::FrameInput& forGame) {
  using Kind = eng::PointerEvent::Kind;
  if (ownFingers_.count(ev.finger)) {
    if (ev.kind != Kind::Up) return;
    ownFingers_.erase(ev.finger);
    // A choice is made by lifting the finger on the button it went down on.
    const Choice on = choiceAt(ev.x, ev.y);
    if (!open_ || on == Choice::None || on != pressedOn_) return;
    pressedOn_ = Choice::None;
    if (on == Choice::Resume) resume();
    else toMainMenu();
    return;
  }
  if (open_) {
    if (ev.kind == Kind::Down) {
      ownFingers_.insert(ev.finger);
      pressedOn_ = choiceAt(ev.x, ev.y);
    } else if (ev.kind == Kind::Up && gameFingers_.erase(ev.finger)) {
      heldBack_.push_back(ev);
    }
    return;
  }
  if (ev.kind == Kind::Down && buttonShown() && buttonRect().contains(ev.x, ev.y)) {
    ownFingers_.insert(ev.finger);
    open();
    return;
  }
  if (ev.kind == Kind::Down) gameFingers_.insert(ev.finger);
  if (ev.kind == Kind::Up) gameFingers_.erase(ev.finger);
  forGame.pointers.push_back(ev);
}

eng::FrameInput ProgramPause::filter(eng::FrameInput raw) {
  if (!inRun()) {
    ownFingers_.clear();
    return raw;
  }
  eng::FrameInput forGame;
  if (!open_ && !heldBack_.empty()) {
    forGame.pointers = std::move(heldBack_);
    heldBack_.clear();
  }
  for (const std::string& key : raw.keys) {
    if (!isPauseKey(key)) {
      forGame.keys.push_back(key);
    } else if (open_) {
      resume();
    } else {
      open();
    }
  }
  for (const auto& ev : raw.pointers) pointer(ev, forGame);
  // Nothing reaches the game from a step in which the overlay is up, but
  // the releases of its fingers are kept for the resume.
  if (open_) {
    for (const auto& ev : forGame.pointers) {
      if (ev.kind == eng::PointerEvent::Kind::Up) heldBack_.push_back(ev);
      // A touch that went down in this very step never reached the game.
      if (ev.kind == eng::PointerEvent::Kind::Down) gameFingers_.erase(ev.finger);
    }
    return {};
  }
  return forGame;
}

std::vector<ProgramPause::Part> ProgramPause::parts() {
  std::vector<Part> out;
  if (!inRun()) return out;
  if (buttonShown()) out.push_back({"PauseButton", buttonRect()});
  if (open_) {
    out.push_back({kOverlay, kScreen});
    out.push_back({kResumeName, kResume});
    out.push_back({kMainMenuName, kMainMenuButton});
  }
  return out;
}

void ProgramPause::draw(eng::DrawList& out) {
  if (!inRun()) return;
  const eng::Color wood = eng::makeColor(164, 104, 52);
  const eng::Color rim = eng::makeColor(92, 52, 22);
  const eng::Color green = eng::makeColor(70, 168, 72);
  const eng::Color greenRim = eng::makeColor(30, 96, 36);
  const Rect button = buttonRect();
  if (!open_) {
    if (!buttonShown()) return;
    plank(out, button, wood, rim);
    pauseBars(out, {button.left + 4, button.top + 4, button.right - 4, button.bottom - 4}, eng::kWhite);
    return;
  }
  auto text = [this](size_t line, const char* english) {
    const GlobalState* gs = game_.tryService<GlobalState>();
    return gs && line < gs->LocText.size() && !gs->LocText[line].empty() ? gs->LocText[line] : std::string(english);
  };
  rect(out, kScreen, eng::kBlack, 0.5);
  plank(out, kPanel, eng::makeColor(196, 140, 80), rim);
  pauseBars(out, {kPanel.left + 160, kPanel.top + 20, kPanel.right - 160, kPanel.top + 100}, rim);
  plank(out, kResume, green, greenRim);
  label(out, kResume, text(kResumeLine, "Resume"));
  plank(out, kMainMenuButton, wood, rim);
  label(out, kMainMenuButton, text(kMainMenuLine, "Main menu"));
}

}  // namespace play
