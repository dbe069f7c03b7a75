#pragma once
// The program's own pause, over a run of any mode: a button in a corner no
// tap zone needs, Escape, P or Back, or the player being taken away (the app
// going to the background, a minimised window, a hidden tab). While it is up
// the game takes no steps at all, so the run goes on from the very frame it
// stopped at. It is not the rules' `Pause` field, which it never touches.
//
// It stands above the game: the program hands it each step's raw input and
// steps the game only while it is closed. The button and the overlay are
// drawn in logical screen space over every camera.
#include <set>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Game.h"
#include "engine/Input.h"
#include "play/FocusRing.h"

namespace play {

class ProgramPause {
 public:
  using Rect = eng::Box;
  // What the overlay shows, each with the name tests and dumps know it by.
  struct Part {
    const char* name;
    Rect rect;
  };

  explicit ProgramPause(eng::Game& game);

  // Whether the scene now running is a run with a pause button.
  bool inRun();
  bool isOpen() const { return open_; }
  // Opens the overlay if a run is on; nothing otherwise, nor over a run's end panel.
  void open();
  void resume();

  // Takes the keys and touches that are the pause's out of one step's input
  // and returns what the game gets. While the overlay is up that is nothing:
  // releases of fingers the game saw go down wait for the resume, so no
  // touch is left held.
  eng::FrameInput filter(eng::FrameInput raw);
  // Whether an empty input filters to nothing and leaves the pause as it is:
  // no release waits for the game and no finger is the pause's.
  bool holdsNothing() const { return heldBack_.empty() && ownFingers_.empty(); }

  // The button, and the overlay while it is up.
  void draw(eng::DrawList& out);
  // The parts now shown, the button first (while there is no end-of-run panel).
  std::vector<Part> parts();

  static bool isPauseKey(const std::string& key) { return key == "ESCAPE" || key == "P" || key == "BACK"; }

 private:
  enum class Mode { None, Blitz, Versus, Classic };
  enum class Choice { None, Resume, MainMenu };  // the overlay's buttons
  static Choice choiceAt(double x, double y);
  Mode mode();
  Rect buttonRect();
  bool buttonShown();
  void toMainMenu();
  void pointer(const eng::PointerEvent& ev, eng::FrameInput& forGame);
  // Arrows and Tab move between the overlay's buttons, Enter or Space choose.
  void overlayKey(const std::string& key);
  void choose(Choice choice);

  eng::Game& game_;
  // The pause's pictures, found once.
  const eng::SpriteDef* corner_ = nullptr;
  const eng::SpriteDef* board_ = nullptr;
  const eng::SpriteDef* resumePicture_ = nullptr;
  const eng::SpriteDef* mainMenuPicture_ = nullptr;
  long seenInstance_ = -1;
  Mode mode_ = Mode::None;
  bool open_ = false;
  std::set<int> gameFingers_;   // went down in the game, not yet up
  std::set<int> ownFingers_;    // went down on the button or the overlay
  std::vector<eng::PointerEvent> heldBack_;  // releases for the game, after the resume
  Choice pressedOn_ = Choice::None;  // the overlay button a finger went down on
  Choice focus_ = Choice::None;      // the overlay button keys have moved to
  FocusRing ring_;
};

}  // namespace play
