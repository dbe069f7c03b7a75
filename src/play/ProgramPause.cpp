#include "play/ProgramPause.h"

#include <algorithm>

#include "core/GlobalState.h"
#include "play/BackToMainMenu.h"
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
// The buttons' pictures have their shadow along the bottom.
constexpr double kButtonShadow = 6;
// How a held button looks.
constexpr double kPressDrop = 3;
constexpr eng::Color kPressedTint = 0xC8C8C8;
const char* const kResumeName = "PauseResume";
const char* const kMainMenuName = "PauseMainMenu";

void rect(eng::DrawList& out, const ProgramPause::Rect& r, eng::Color c, double alpha) {
  out.add(eng::screenRect(r.left, r.top, r.right, r.bottom, c, alpha));
}

// A picture at the top-left corner of `r`, pressed down a little and darker
// while a finger holds it, as every button of the game.
void picture(eng::DrawList& out, const eng::SpriteDef* sprite, const ProgramPause::Rect& r,
             bool pressed = false) {
  if (!sprite) return;
  eng::DrawCmd cmd = eng::screenSprite(sprite, r.left + sprite->originX,
                                       r.top + sprite->originY + (pressed ? kPressDrop : 0));
  if (pressed) cmd.tint = kPressedTint;
  out.add(cmd);
}

void label(eng::DrawList& out, const ProgramPause::Rect& r, const std::string& text, bool pressed) {
  // The face is the picture less its shadow.
  eng::DrawCmd cmd = eng::screenText((r.left + r.right) / 2,
                                     (r.top + r.bottom - kButtonShadow) / 2 + (pressed ? kPressDrop : 0),
                                     text, kFont, eng::kWhite);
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

ProgramPause::ProgramPause(eng::Game& game)
    : game_(game),
      corner_(game.sprites().find("ui_PauseCorner")),
      narrowCorner_(game.sprites().find("ui_PauseCornerNarrow")),
      board_(game.sprites().find("ui_PauseBoard")),
      resumePicture_(game.sprites().find("ui_PauseResume")),
      mainMenuPicture_(game.sprites().find("ui_PauseMainMenu")) {}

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
    case Mode::Blitz:
      return kBlitzButton;
    case Mode::Versus:
      return kVersusButton;
    default:
      return kClassicButton;
  }
}

// An end-of-run panel (each mode's has the way back to the menu) leaves
// nothing to pause.
bool ProgramPause::buttonShown() {
  return inRun() && !game_.scene().exists<RevPauseMenu>() && !game_.scene().exists<BackToMainMenu>();
}

void ProgramPause::open() {
  if (open_ || !buttonShown()) return;
  open_ = true;
  pressedOn_ = Choice::None;
  focus_ = Choice::None;
}

void ProgramPause::resume() { open_ = false; }

void ProgramPause::choose(Choice choice) {
  if (choice == Choice::Resume) resume();
  if (choice == Choice::MainMenu) toMainMenu();
}

void ProgramPause::overlayKey(const std::string& key) {
  const bool move = key == "UP" || key == "DOWN" || key == "LEFT" || key == "RIGHT" || key == "TAB";
  const bool act = key == "ENTER" || key == "SPACE";
  if (!move && !act) return;
  // As on every screen, the first key only shows where the focus is.
  if (focus_ == Choice::None) {
    focus_ = Choice::Resume;
  } else if (move) {
    focus_ = focus_ == Choice::Resume ? Choice::MainMenu : Choice::Resume;
  } else {
    choose(focus_);
  }
}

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
    choose(on);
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
      // Keys spent on the overlay never reach the game, not even on the resume.
      if (open_)
        overlayKey(key);
      else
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
  if (!open_) {
    if (buttonShown()) picture(out, mode() == Mode::Classic ? narrowCorner_ : corner_, buttonRect());
    return;
  }
  auto text = [this](size_t line, const char* english) {
    const GlobalState* gs = game_.tryService<GlobalState>();
    return gs && line < gs->LocText.size() && !gs->LocText[line].empty() ? gs->LocText[line]
                                                                         : std::string(english);
  };
  rect(out, kScreen, eng::kBlack, 0.5);
  picture(out, board_, kPanel);
  const bool resumeHeld = pressedOn_ == Choice::Resume, menuHeld = pressedOn_ == Choice::MainMenu;
  picture(out, resumePicture_, kResume, resumeHeld);
  label(out, kResume, text(kResumeLine, "Resume"), resumeHeld);
  picture(out, mainMenuPicture_, kMainMenuButton, menuHeld);
  label(out, kMainMenuButton, text(kMainMenuLine, "Main menu"), menuHeld);
  if (focus_ != Choice::None) {
    const Rect& r = focus_ == Choice::Resume ? kResume : kMainMenuButton;
    ring_.draw(game_, r.left, r.top, r.right, r.bottom - kButtonShadow, out);
  }
}

}  // namespace play
