#pragma once
// The program around the game and its lifecycle: opens the window (or the
// headless surface), the audio, fonts and storage, enters the first scene,
// runs one display frame at a time and writes what is due at the end. What
// each of those needs lives beside it: EventInput (touches, clicks, keys),
// ScriptedInput (--script), FramePacer (fixed steps), Screenshot, Dumps.
#include <SDL.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/Catalogue.h"
#include "core/GlobalState.h"
#include "engine/Game.h"
#include "platform/Audio.h"
#include "platform/DeviceQueries.h"
#include "platform/EventInput.h"
#include "platform/FileStorage.h"
#include "platform/Fonts.h"
#include "platform/FramePacer.h"
#include "platform/FrameTimes.h"
#include "platform/InputRecorder.h"
#include "platform/KeyMapper.h"
#include "platform/LocalServices.h"
#include "platform/OnlineServices.h"
#include "platform/Options.h"
#include "platform/Preparation.h"
#include "platform/Renderer.h"
#include "platform/RunStart.h"
#include "platform/ScriptedInput.h"
#include "play/ProgramPause.h"
#include "play/SceneFade.h"
#include "play/SaveNotice.h"

namespace plat {

class App {
 public:
  static constexpr double kStepSeconds = FramePacer::kStepSeconds;
  static constexpr int kMaxStepsPerFrame = FramePacer::kMaxStepsPerFrame;

  using Registrar = std::function<void(eng::Registry&)>;
  // `registrar` registers the scenes and types (the whole game unless a test says otherwise).
  explicit App(Options options, Registrar registrar = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Opens everything and enters the first scene; 0, or the exit code to stop with.
  int start();
  // One display frame: input, the due fixed steps, sound, drawing. False once the run is over.
  bool frame();
  // Writes a screenshot still due and the dumps; returns the exit code.
  int finish();
  // start(), frame() until the end, finish().
  int run();

  // Opens the pause overlay if a run is on. Everything that takes the player
  // away comes here: the app going to the background, a minimised window,
  // a hidden browser tab.
  void pauseRun();
  bool paused() const { return pause_ && pause_->isOpen(); }
  // Whether a run of a mode is on (paused or not).
  bool inRun() { return pause_ && pause_->inRun(); }
  // The system's Back (a phone's key, the browser's button) is the game's
  // own: a screen goes back, a run to its pause. False on the main menu,
  // where it leaves the program instead and nothing is done here.
  bool systemBack();
  // Whether the pause's fade has the effects down and the music ducked.
  bool soundDucked() const { return soundDucked_; }
  // The texts --dump-state and --dump-entities write, as of now.
  std::string stateText();
  std::string entitiesText();
  // Step slots run so far, paused or not: what --frames, --script and
  // --screenshot count. Equal to the game's frame until a pause.
  long ticks() const { return ticks_; }

  // Draws what the window shows now (the game, the focus ring, the pause and
  // the services' screen) with another renderer, say one of another size.
  void drawWith(Renderer& renderer);

  eng::Game& game() { return *game_; }
  GlobalState& state() { return state_; }
  LocalServices& services() { return *services_; }
  const Options& options() const { return options_; }
  SDL_Window* window() const { return window_; }
  const KeyMapper& keys() const { return keys_; }
  // Frames paced by `clock` instead of the real one (a test's); the caller keeps it.
  void usePacerClock(PacerClock& clock) {
    pacerClock_ = &clock;
    pacer_.useClock(&clock);
    pacer_.restart();
  }
  const play::SaveNotice& saveNotice() const { return notice_; }
  // How much of the sprites and sounds is made, 0 to 1, for a loading bar:
  // 1 once the game may be played. Where the preparation runs between frames
  // (the browser) that is once the first screens' part is made; the rest
  // follows in slices while they are read.
  double preparedShare() const;

 private:
  int openVideo();
  static int SDLCALL lifecycleWatch(void* self, SDL_Event* e);
  void pollEvents();
  void handle(const SDL_Event& e);
  void enterBackground();
  void returnToForeground();
  // A key pressed by the player or the script: F11 also switches fullscreen.
  void keyDown(const std::string& name);
  // One fixed step's slot: input, then a game step unless the pause is up.
  void stepGame();
  // The sound waits while the player is away or the pause is up.
  void holdSound();
  void drawFrame();
  void noteRun(long frame);
  std::string replayCommand() const;
  // Sprites and sounds made ahead (not headless): started before the window
  // opens, moved along each frame, and finished before anything past the
  // splash is shown. Where it runs between frames (no workers) it is never
  // finished at once: what is drawn before its turn is painted then.
  void startPreparation();
  void advancePreparation();
  void finishPreparation();
  bool soundReady() const;
  // The game's sound commands; held while the device opens and the sounds are made.
  void playSounds();
  bool screenshot(const std::string& path);
  bool done() const;
  void measureRate();
  void tellSaveProblems();

  Options options_;
  Registrar registrar_;
  assets::Catalogue catalogue_;
  GlobalState state_;
  std::unique_ptr<FileStorage> storage_;
  std::unique_ptr<BundledData> data_;
  FixedSystem system_;
  std::unique_ptr<Network> network_;
  std::unique_ptr<LocalServices> services_;
  OnlineServices* online_ = nullptr;  // services_, when they are a velmora-services
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<FontBook> fonts_;
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<eng::Game> game_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<play::ProgramPause> pause_;
  std::unique_ptr<play::SceneFade> fade_;
  play::SaveNotice notice_;
  long ticks_ = 0;
  bool soundHeld_ = false;   // the mixer stopped: the app is away
  bool soundDucked_ = false;  // the pause's fade is down
  std::unique_ptr<Preparation> preparation_;
  std::unique_ptr<SpritePictures> pictures_;
  int soundLane_ = -1;
  bool prepared_ = true;
  std::vector<eng::SoundCommand> heldSounds_;

  bool sdlUp_ = false;
  bool watching_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  bool vsync_ = false;

  EventInput input_;  // gathered since the last step
  KeyMapper keys_;    // keys and pads played as fingers
  InputRecorder recorder_;
  std::optional<RunStart> runStart_;  // where the run scene entered last starts
  std::uint64_t seed_ = 0;
  long runInstance_ = -1;  // the scene instance noteRun last looked at
  ScriptedInput script_;
  FramePacer pacer_;
  PacerClock* pacerClock_ = nullptr;  // none: the real clock
  void waitFor(double seconds);
  FrameTimes times_;
  // Set from the system's thread as well (see lifecycleWatch).
  std::atomic<bool> background_ = false;
  bool quit_ = false;

  bool screenshotFailed_ = false;
};

// The whole program: parse the command line, run, exit code.
int runMain(int argc, char** argv);

}  // namespace plat
