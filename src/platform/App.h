#pragma once
// The program around the game: opens the window (or the headless surface),
// the audio, fonts and storage, enters the first scene and runs the frame
// loop at a fixed 60 steps a second, whatever the display does.
#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/Catalogue.h"
#include "core/GlobalState.h"
#include "engine/Game.h"
#include "platform/Audio.h"
#include "platform/DeviceQueries.h"
#include "platform/FileStorage.h"
#include "platform/Fonts.h"
#include "platform/LocalServices.h"
#include "platform/Options.h"
#include "platform/Renderer.h"

namespace plat {

class App {
 public:
  static constexpr double kStepSeconds = 1.0 / eng::kTargetFps;
  // A stall runs at most this many steps in one display frame, then the backlog is dropped.
  static constexpr int kMaxStepsPerFrame = 5;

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

  eng::Game& game() { return *game_; }
  GlobalState& state() { return state_; }
  LocalServices& services() { return *services_; }
  const Options& options() const { return options_; }
  SDL_Window* window() const { return window_; }

 private:
  int openVideo();
  static int SDLCALL lifecycleWatch(void* self, SDL_Event* e);
  void pollEvents();
  void handle(const SDL_Event& e);
  void pointer(eng::PointerEvent::Kind kind, int finger, double x, double y);
  // A key pressed by the player or the script: F11 also switches fullscreen.
  void keyDown(const std::string& name, std::vector<std::string>& into);
  void stepGame();
  void drawFrame();
  bool writeScreenshot(const std::string& path);
  bool done() const;
  bool writeOut(const std::string& target, const std::string& text) const;
  std::string stateDump();
  std::string entityDump() const;
  void measureRate();

  Options options_;
  Registrar registrar_;
  assets::Catalogue catalogue_;
  GlobalState state_;
  std::unique_ptr<FileStorage> storage_;
  std::unique_ptr<BundledData> data_;
  FixedSystem system_;
  InterfaceNetwork network_;
  std::unique_ptr<LocalServices> services_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<FontBook> fonts_;
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<eng::Game> game_;
  std::unique_ptr<Renderer> renderer_;

  bool sdlUp_ = false;
  bool watching_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  bool vsync_ = false;

  // Input gathered since the last step.
  eng::FrameInput pending_;
  std::map<SDL_FingerID, int> fingers_;
  bool mouseDown_ = false;
  std::vector<ScriptEvent> script_;  // by frame
  size_t scriptNext_ = 0;

  // Frame pacing.
  Uint64 lastCounter_ = 0;
  double accumulated_ = 0;
  // Set from the system's thread as well (see lifecycleWatch).
  std::atomic<bool> background_ = false;
  bool quit_ = false;
  std::deque<Uint64> stepTimes_;  // ms of the steps in the last real second
  Uint64 rateSince_ = 0;

  bool screenshotFailed_ = false;
};

// The whole program: parse the command line, run, exit code.
int runMain(int argc, char** argv);

}  // namespace plat
