#include "platform/App.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <random>
#include <thread>

#include "RegisterAll.h"
#include "core/Procedures.h"
#include "platform/Dumps.h"
#include "platform/Host.h"
#include "platform/Screenshot.h"
#include "platform/StepInput.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

// The start-up scene, which shows the splash while the sprites and sounds are made.
constexpr const char* kBootScene = "rm_BootUp";
// Where the system's Back leaves the program.
constexpr const char* kMainMenuScene = "rm_MainMenu_Rev";
// Preparation done on this thread per display frame where there are no
// workers: more while the splash waits for the first screens, less once
// they may be played.
constexpr double kPrepareSliceMs = 4;
constexpr double kFirstPrepareSliceMs = 11;
constexpr double kUploadSliceMs = 1;
// Painting and uploading take turns in pieces this long, so few painted
// copies wait for their texture at any time.
constexpr double kPreparePieceMs = 1;
// A file of data/ the game cannot start without.
constexpr const char* kNeededData = "ENG.ini";

// Without a session bus, the first D-Bus call (SDL asks for the screensaver
// and the input method) would try to launch one, which costs the start a
// good part of a second. A desktop session always has one: at the address
// in the environment or at the standard place in the runtime folder.
void avoidBusAutolaunch() {
  if (SDL_getenv("DBUS_SESSION_BUS_ADDRESS")) return;
  struct stat st;
  if (const char* runtime = SDL_getenv("XDG_RUNTIME_DIR"))
    if (stat((std::string(runtime) + "/bus").c_str(), &st) == 0) return;
  SDL_setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

std::uint64_t freshSeed() {
  std::random_device rd;
  auto t = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return (static_cast<std::uint64_t>(rd()) << 32) ^ rd() ^ t;
}

// The preference folder; empty when there is none (no HOME). The XDG rules
// count an empty or relative XDG_DATA_HOME as unset, and an empty HOME is
// no home: neither may put the saves at the file system's root or in
// whatever folder the game was started from.
std::string prefFolder() {
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] != '/') ::unsetenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (!std::getenv("XDG_DATA_HOME") && (!home || home[0] == '\0')) return {};
#endif
  if (char* p = SDL_GetPrefPath("Velmora", "Velmora")) {
    std::string s = p;
    SDL_free(p);
    return s;
  }
  return {};
}

// The program's own texts in the language the saves in `folder` chose, for
// what is said before the game has read them itself.
core::ProgramTexts savedLanguageTexts(const GameData& data, const std::string& folder) {
  static constexpr const char* kCodes[] = {"ENG", "FR", "DEU", "ESP", "ITL", "PRT"};
  const FileRead settings = readFileFront((fs::path(folder) / "Settings.ini").string(), 64);
  const std::vector<double> language = ReadSaveNumbers(settings.text, 1, 5);
  core::ProgramTexts texts;
  texts.load(data, kCodes[static_cast<size_t>(language[0])]);
  return texts;
}

}  // namespace

App::App(Options options, Registrar registrar)
    : options_(std::move(options)),
      registrar_(registrar ? std::move(registrar) : Registrar(registerGame)),
      catalogue_(assets::makeCatalogue()),
      system_(options_.os),
      network_(host::network(options_.offline)) {}

App::~App() {
  if (watching_) SDL_DelEventWatch(&App::lifecycleWatch, this);
  // The workers write into the renderer and the mixer.
  if (preparation_) preparation_->finish();
  // Textures before their renderer, fonts before TTF_Quit, chunks before the device.
  renderer_.reset();
  game_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  mixer_.reset();
  fonts_.reset();
  input_.closePads();
  if (sdlUp_) {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
  }
}

int App::start() {
  avoidBusAutolaunch();
  // One touch must never also arrive as a mouse click, nor a click as a touch.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (options_.headless) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // Headless looks for no devices of its own: the pads' state is brought
    // up to date only while one is there (a program's virtual pad), instead
    // of asking the system for new ones every frame.
    SDL_SetHintWithPriority(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0", SDL_HINT_OVERRIDE);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "velmora: cannot start SDL: " << SDL_GetError()
              << (options_.headless ? "\n" : " (try --headless)\n");
    return 1;
  }
  sdlUp_ = true;
  // Pads are welcome but not needed: without the subsystem the game runs on.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  TTF_Init();
  IMG_Init(IMG_INIT_PNG);

  data_ = std::make_unique<BundledData>(BundledData::standard());
  if (!data_->read(kNeededData)) {
    std::cerr << "velmora: the game's data is missing: no " << kNeededData << " in";
    for (const auto& f : data_->folders()) std::cerr << " '" << f << "'";
    std::cerr << " (the data/ folder belongs beside the program)\n";
    return 1;
  }

  // Storage: the chosen folder must be usable, the preference folder is best
  // effort; one copy of the game a folder.
  const std::string folder = options_.dataDir.empty() ? prefFolder() : options_.dataDir;
  storage_ = host::storage(folder);
  if (storage_->busy()) {
    const std::string text = savedLanguageTexts(*data_, folder).get("saves.running");
    std::cerr << "velmora: " << text << " (" << folder << ")\n";
    if (!options_.headless)
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Velmora", (text + "\n\n" + folder).c_str(), nullptr);
    return 1;
  }
  if (!storage_->ok() && !options_.dataDir.empty()) {
    std::cerr << "velmora: --data-dir: '" << options_.dataDir << "' is not a folder that can be used\n";
    return 2;
  }
  if (folder.empty()) {
    std::cerr << "velmora: HOME is not set, so there is no folder for the saves; --data-dir chooses one\n";
    notice_.show("saves.nohome");
  } else if (!storage_->writable()) {
    std::cerr << "velmora: saves cannot be kept in '" << folder << "': " << storage_->writeProblemText()
              << "; --data-dir chooses another folder\n";
    notice_.show(SaveProblemKey(storage_->writeProblem()), folder);
  }

  if (!options_.scriptFile.empty()) {
    if (auto error = script_.load(options_.scriptFile)) {
      std::cerr << "velmora: " << *error << "\n";
      return 2;
    }
  }
  // The saves this session starts from, for its record; a record made from
  // other ones plays another game, which the player is told of.
  const auto saves = savesFingerprint(*storage_);
  if (!script_.saves().empty() && !script_.start()) {
    std::string differ;
    for (const auto& [name, d] : script_.saves())
      for (const auto& [here, mine] : saves)
        if (name == here && d != mine) differ += (differ.empty() ? "" : ", ") + name;
    if (!differ.empty())
      std::cerr << "velmora: --script " << options_.scriptFile << ": recorded from other saves than this data folder's ("
                << differ << " differ); it may play another game\n";
  }
  // A run's own script plays on the device the run saw, to its end.
  if (const auto& from = script_.start()) {
    options_.os = from->os;
    options_.offline = from->offline;
    system_ = FixedSystem(options_.os);
    network_ = host::network(options_.offline);
    if (options_.frames < 0 && options_.headless && from->frames > 0) options_.frames = from->frames;
  }

  if (!options_.frameTimes.empty() && !times_.open(options_.frameTimes)) {
    std::cerr << "velmora: --frame-times: cannot write '" << options_.frameTimes << "'\n";
    return 2;
  }

  if (options_.services.empty()) {
    services_ = std::make_unique<LocalServices>(*storage_, ServiceIds::load(*data_));
    services_->useTexts(state_.programTexts);
  } else {
    auto online = std::make_unique<OnlineServices>(*storage_, ServiceIds::load(*data_), options_.services,
                                                   host::http(), state_.programTexts, options_.headless);
    online->onKeyboard([](bool shown) { host::keyboard(shown); });
    online->onRunSoFar([this] {
      return OnlineServices::RunSoFar{recorder_.runName(),
                                      recorder_.runName().empty() ? "" : recorder_.runText(ticks_)};
    });
    online_ = online.get();
    services_ = std::move(online);
  }
  platform_ = std::make_unique<Platform>(Platform{system_, *network_, *storage_, *data_, *services_});
  fonts_ = std::make_unique<FontBook>();
  mixer_ = std::make_unique<Mixer>(catalogue_);

  seed_ = options_.seed.value_or(freshSeed());
  recorder_ = InputRecorder(replayCommand(), options_.recordFile.empty() ? "" : fs::path(options_.recordFile).filename().string());
  recorder_.startedFrom(savesLine(saves));
  game_ = std::make_unique<eng::Game>(catalogue_.spriteLibrary(), catalogue_.soundLibrary(), seed_);
  game_->provide(state_);
  game_->provide(*platform_);
  registrar_(game_->registry());
  game_->setTextMetrics(fonts_.get());
  if (online_) {
    online_->useSprites(game_->sprites());
    online_->useTextMetrics(*fonts_);
  }
  notice_.useSprites(game_->sprites());
  if (options_.autoplay) game_->enableAutoplay(options_.autoplayOption);
  pause_ = std::make_unique<play::ProgramPause>(*game_);
  fade_ = std::make_unique<play::SceneFade>(*game_);
  // Each run's start is taken as its scene is entered, for its script.
  game_->setEnterHook([this](const std::string& scene) {
    if (game_->registry().runControls(scene))
      runStart_ = RunStart::capture(*game_, state_, *services_, keys_, system_, *network_, scene);
  });
  if (!options_.scene.empty() && !game_->registry().findScene(options_.scene)) {
    std::cerr << "velmora: --scene: there is no scene '" << options_.scene << "'\n";
    return 2;
  }

  // The start-up scene is entered first, so that its pictures are painted
  // first, while the window opens.
  game_->start(kBootScene);
  if (!options_.headless) startPreparation();
  if (int rc = openVideo()) return rc;
  renderer_ = std::make_unique<Renderer>(sdl_, catalogue_, *fonts_);
  renderer_->usePictures(pictures_.get());
  SDL_AddEventWatch(&App::lifecycleWatch, this);
  watching_ = true;

  if (const auto& from = script_.start()) {
    // The run's start over the start-up scene's, then the run's scene.
    finishPreparation();
    from->apply(*game_, state_, *services_, keys_);
    game_->start(from->scene);
    recorder_.startFrom(runStart_ ? runStart_->text() : "");
  } else if (!options_.scene.empty()) {
    if (!preparation_ || !preparation_->runsHere()) finishPreparation();
    game_->start(options_.scene);
  }
  playSounds();

  if (options_.headless && !script_.start()) game_->setMeasuredFps(eng::kTargetFps);
  pacer_.restart();
  times_.discard();  // the start is not a frame
  return 0;
}

// The system may suspend the app right after this one, before the next poll,
// so the sound stops at once. The watch runs on the system's thread: it only
// raises the flag and pauses the mixer; the return to the foreground is left
// to the poll, on the game's own thread.
int App::lifecycleWatch(void* self, SDL_Event* e) {
  if (e->type == SDL_APP_WILLENTERBACKGROUND) {
    static_cast<App*>(self)->enterBackground();
  }
  return 1;
}

int App::openVideo() {
  if (options_.headless) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, eng::kScreenWidth, eng::kScreenHeight, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
      std::cerr << "velmora: cannot create the software renderer: " << SDL_GetError() << "\n";
      return 1;
    }
    return 0;
  }
  // A 2D picture needs no depth buffer: none to clear or keep (in the browser, none beside each WebGL frame;
  // the page makes this same context ahead, web/index.html).
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_ = SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, eng::kScreenWidth,
                             eng::kScreenHeight,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | host::windowFlags());
  if (!window_) {
    std::cerr << "velmora: cannot open a window: " << SDL_GetError() << " (try --headless)\n";
    return 1;
  }
  sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl_) {
    std::cerr << "velmora: cannot create a renderer: " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_RendererInfo info;
  vsync_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  SDL_RenderSetLogicalSize(sdl_, eng::kScreenWidth, eng::kScreenHeight);
  return 0;
}

bool App::done() const {
  return quit_ || (options_.frames >= 0 && ticks_ >= options_.frames);
}

bool App::systemBack() {
  if (game_->sceneName() == kMainMenuScene) return false;
  // As the key arrives from a phone, read with the next frame's events.
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SDLK_AC_BACK;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&e);
  }
  return true;
}

void App::keyDown(const std::string& name) {
  if (name == "F11" && window_) {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
}

// A phone may end the app in the background without a word: the saves on
// their way go to the disk first.
void App::enterBackground() {
  background_ = true;
  if (mixer_ && soundReady()) mixer_->pause();
  if (storage_) storage_->flush();
}

void App::returnToForeground() {
  if (!background_) return;
  // The run waits for the player instead of going on live.
  pauseRun();
  soundHeld_ = true;  // the mixer was paused on the way out
  background_ = false;
  holdSound();
  // No catching up on the time spent away.
  pacer_.restart();
}

void App::pauseRun() {
  pause_->open();
  holdSound();
}

void App::holdSound() {
  // A device still opening is held (or let go) once it is there.
  if (!mixer_ || !soundReady()) return;
  // The pause fades the effects out and ducks the music; they play on.
  if (const bool paused = pause_->isOpen(); paused != soundDucked_) {
    soundDucked_ = paused;
    mixer_->setPaused(paused);
  }
  // Away, everything stops where it is.
  if (background_ == soundHeld_) return;
  soundHeld_ = background_;
  if (soundHeld_) mixer_->pause();
  else mixer_->resume();
}

void App::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_APP_WILLENTERBACKGROUND:
      enterBackground();
      pauseRun();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) pauseRun();
      break;
    case SDL_APP_DIDENTERFOREGROUND: returnToForeground(); break;
    case SDL_TEXTINPUT: services_->typed(e.text.text); break;
    case SDL_KEYDOWN:
      if (!e.key.repeat) keyDown(keyName(e.key.keysym.sym));
      input_.handle(e);
      break;
    default: input_.handle(e); break;
  }
}

void App::pollEvents() {
  if (options_.headless && SDL_NumJoysticks() > 0) SDL_JoystickUpdate();
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
}

void App::stepGame() {
  ++ticks_;
  eng::FrameInput raw = input_.take();
  double fps = 0;
  script_.deliver(ticks_, raw, [this](const std::string& key) { keyDown(key); }, &fps);
  if (fps > 0) game_->setMeasuredFps(fps);
  // Recorded by step slot, as scripts count, so a replay pauses where the session did.
  noteRun(ticks_);
  // A script's rate is recorded like a measured one, so the record plays the same.
  if (fps > 0) recorder_.rate(ticks_, fps);
  recorder_.add(ticks_, raw);
  eng::FrameInput input = stepInput(*game_, keys_, *services_, *pause_, std::move(raw));
  holdSound();

  // The first touch or key may leave the splash, and nothing past it is
  // shown before everything is made; the same for a scene change.
  const bool finishFirst = !prepared_ && !preparation_->runsHere();
  if (finishFirst && (!input.pointers.empty() || !input.keys.empty())) finishPreparation();
  if (!pause_->isOpen()) {
    FrameTimes::Span span(times_, FrameTimes::Logic);
    stepUnlessPaused(*game_, *services_, *pause_, input);
    fade_->stepped();
    times_.countStep();
  }
  // Answers of the services, paused or not; nothing here waits on the network
  // (headless, where no one watches, each step waits for what it asked).
  services_->pump();
  if (finishFirst && game_->sceneName() != kBootScene) finishPreparation();
  tellSaveProblems();
  playSounds();
  // A paused slot still counts, so timers keep their length after a pause.
  measureRate();

  for (const auto& shot : options_.screenshots)
    if (shot.frame == ticks_ && !screenshot(shot.file)) screenshotFailed_ = true;
}

// What the writer found since the last step (each kind once a session; it
// has said so on stderr already).
void App::tellSaveProblems() {
  notice_.tick();
  for (SaveProblem p : storage_->newProblems()) notice_.show(SaveProblemKey(p));
}

void App::measureRate() {
  if (options_.headless || script_.setsRate()) return;  // always the target rate, or the recorded one
  if (double measured = pacer_.countStep(); measured > 0) {
    // What a stalled window counts is no display's rate; a script could not replay it.
    const double rate = std::clamp(measured, kMinScriptFps, kMaxScriptFps);
    if (rate != game_->measuredFps()) recorder_.rate(ticks_ + 1, rate);
    game_->setMeasuredFps(rate);
  }
}

// Keeps the inputs of each run: when a run of a mode ends (the scene leaves
// it or restarts it), they replace that mode's file in the data folder.
void App::noteRun(long frame) {
  if (game_->sceneInstance() == runInstance_) return;
  runInstance_ = game_->sceneInstance();
  const eng::RunControls* run = game_->registry().runControls(game_->sceneName());
  // The rate may have been measured, or set by the script, since the scene was entered.
  if (run && runStart_) runStart_->fps = game_->measuredFps();
  if (recorder_.enter(run ? run->name : "", game_->sceneInstance(), frame, run && runStart_ ? runStart_->text() : "")) {
    storage_->write(lastRunFile(recorder_.endedName()), recorder_.ended());
    services_->runEnded(recorder_.endedName(), recorder_.ended());
  }
}

std::string App::replayCommand() const {
  std::string cmd = "velmora --seed " + std::to_string(seed_);
  if (options_.os == OsKind::Android) cmd += " --os android";
  if (options_.offline) cmd += " --offline";
  if (!options_.scene.empty()) cmd += " --scene " + options_.scene;
  if (options_.autoplay) cmd += options_.autoplayOption.empty() ? " --autoplay" : " --autoplay=" + options_.autoplayOption;
  return cmd;
}

void App::startPreparation() {
  preparation_ = std::make_unique<Preparation>();
  // One lane opens the audio device and makes the sounds at its rate (a
  // machine without a working device simply plays nothing); a few paint.
  soundLane_ = preparation_->addLane();
  mixer_->prepare(*preparation_, soundLane_);
  // Where the jobs run between frames, only opening the device comes before
  // "tap to start"; a sound played before its job ran is made when played.
  preparation_->markUrgent(soundLane_, 1);
  const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
  std::vector<int> paintLanes;
  for (unsigned i = 0; i < std::min(3u, cores - 1); ++i) paintLanes.push_back(preparation_->addLane());
  // What the first screen shows comes first (the splash, not the menu behind it), the rest of its scene next.
  const FirstScreen first = firstScreenOf(game_->scene(), catalogue_.spriteLibrary());
  pictures_ =
      std::make_unique<SpritePictures>(catalogue_, *preparation_, paintLanes, first.shown, first.behind);
  prepared_ = false;
  const size_t firstPerLane = pictures_->firstCount() / std::max<size_t>(1, paintLanes.size()) + 1;
  for (int lane : paintLanes) preparation_->markUrgent(lane, firstPerLane);
  // The first screen's pictures (and the audio device) at full speed, the rest behind the frames.
  host::startWorkers(*preparation_, firstPerLane);
}

void App::advancePreparation() {
  if (prepared_) return;
  FrameTimes::Span span(times_, FrameTimes::Prepare);
  if (!preparation_->runsHere()) {
    if (renderer_->uploadPrepared(kUploadSliceMs) && preparation_->done()) finishPreparation();
    return;
  }
  // Painting and uploading take turns, a piece at a time.
  using Clock = std::chrono::steady_clock;
  const bool firstScreen = preparedShare() < 1;
  const double budget = firstScreen ? kFirstPrepareSliceMs : kPrepareSliceMs + kUploadSliceMs;
  const auto until = Clock::now() + std::chrono::duration<double, std::milli>(budget);
  bool uploaded = false;
  do {
    // No more painting while a painted picture still waits for its texture,
    // and before "tap to start" nothing the first screen does not need.
    const size_t next = renderer_->uploadedCount();
    const bool waiting = next < pictures_->size() && pictures_->ready(next);
    const bool wanted = !firstScreen || !preparation_->urgentDone();
    if (!waiting && wanted && !preparation_->done()) preparation_->runSlice(kPreparePieceMs);
    uploaded = renderer_->uploadPrepared(kPreparePieceMs);
    if (firstScreen && preparedShare() >= 1) break;  // the rest from the next frame on
  } while (!(uploaded && preparation_->done()) && Clock::now() < until);
  if (uploaded && preparation_->done()) finishPreparation();
}

double App::preparedShare() const {
  if (prepared_ || !preparation_) return 1.0;
  if (!preparation_->runsHere()) return preparation_->progress();
  if (preparation_->urgentDone() && renderer_ && renderer_->uploadedCount() >= pictures_->firstCount())
    return 1.0;
  return std::min(0.99, preparation_->urgentProgress());
}

void App::finishPreparation() {
  if (prepared_) return;
  FrameTimes::Span span(times_, FrameTimes::Prepare);
  // Run here, the rest goes a slice at a time with each slice's pictures
  // handed on at once, so the painted copies are never all held together.
  while (preparation_->runsHere() && !preparation_->done()) {
    preparation_->runSlice(kPrepareSliceMs);
    renderer_->uploadPrepared(1e9);
  }
  preparation_->finish();
  renderer_->uploadPrepared(1e9);
  prepared_ = true;
  playSounds();
  // The wait is not caught up with a burst of steps.
  pacer_.restart();
}

bool App::soundReady() const {
  if (!preparation_ || preparation_->laneDone(soundLane_)) return true;
  // With no workers nothing else touches the mixer: once the device is open,
  // a sound not made yet is made when first played.
  return preparation_->runsHere() && preparation_->doneIn(soundLane_) >= 1;
}

void App::playSounds() {
  std::vector<eng::SoundCommand> now = game_->sound().drainCommands();
  if (!soundReady()) {
    heldSounds_.insert(heldSounds_.end(), std::make_move_iterator(now.begin()), std::make_move_iterator(now.end()));
    return;
  }
  // Made between frames, a track would be made on the spot where it is first
  // played, holding up the start for longer than any picture (and before the
  // first tap a browser plays no sound anyway): it waits for its job.
  const bool tracksWait = preparation_ && preparation_->runsHere() && !preparation_->laneDone(soundLane_);
  if (!heldSounds_.empty()) {
    mixer_->apply(heldSounds_, tracksWait);
    heldSounds_.clear();
  }
  mixer_->apply(now, tracksWait);
  mixer_->startWaiting(!tracksWait);
}

void App::drawFrame() { drawWith(*renderer_); }

void App::drawWith(Renderer& renderer) {
  eng::DrawList overlay;
  fade_->draw(overlay);
  keys_.drawFocus(*game_, overlay);
  pause_->draw(overlay);
  services_->drawOverlay(overlay);
  notice_.draw(overlay, state_);
  renderer.draw(View::of(game_->scene()), game_->drawList(), &overlay);
}

bool App::frame() {
  pollEvents();
  if (done()) return false;

  if (options_.headless) {
    stepGame();
    times_.endFrame(game_->frame());
    return !done();
  }
  if (background_) {
    waitFor(0.05);
    return true;
  }

  pacer_.tick();
  int ran = 0;
  while (pacer_.stepDue(ran) && !done()) {
    stepGame();
    pacer_.stepTaken();
    ++ran;
  }
  pacer_.dropBacklog();
  advancePreparation();
  if (!heldSounds_.empty() || mixer_->waiting()) playSounds();

  {
    FrameTimes::Span span(times_, FrameTimes::Draw);
    drawFrame();
  }
  {
    FrameTimes::Span span(times_, FrameTimes::Present);
    SDL_RenderPresent(sdl_);
  }
  times_.endFrame(game_->frame());
  waitFor(pacer_.secondsToNextStep(vsync_, ran));
  return !done();
}

void App::waitFor(double seconds) {
  if (pacerClock_)
    pacerClock_->wait(seconds);
  else
    host::wait(seconds);
}

bool App::screenshot(const std::string& path) {
  return writeScreenshot(sdl_, options_.headless ? surface_ : nullptr, [this] { drawFrame(); }, path);
}

int App::finish() {
  int rc = 0;
  // Shots at the last frame, and those whose frame was never reached.
  for (const auto& shot : options_.screenshots)
    if ((shot.frame < 0 || shot.frame > ticks_) && !screenshot(shot.file)) screenshotFailed_ = true;
  if (screenshotFailed_) rc = 1;
  if (!recorder_.runName().empty()) {
    const std::string run = recorder_.runText(ticks_);
    storage_->write(lastRunFile(recorder_.runName()), run);
    if (services_) services_->runEnded(recorder_.runName(), run);
  }
  // What still waits to be sent gets a short moment.
  if (services_) services_->finish();
  // The game ends once everything it saved is on the disk.
  if (storage_) storage_->flush();
  if (!times_.close()) {
    std::cerr << "velmora: --frame-times: cannot write '" << options_.frameTimes << "'\n";
    rc = 1;
  }
  if (!options_.recordFile.empty() && !writeOut(options_.recordFile, recorder_.text())) rc = 1;
  if (!options_.dumpState.empty() && !writeOut(options_.dumpState, stateText())) rc = 1;
  if (!options_.dumpEntities.empty() && !writeOut(options_.dumpEntities, entitiesText())) rc = 1;
  return rc;
}

std::string App::stateText() {
  return stateDump(*game_, state_) + "Paused=" + (paused() ? "1" : "0") + "\n";
}

std::string App::entitiesText() {
  std::string entities = entityDump(game_->scene());
  // The pause's button and overlay stand over the scene, in screen coordinates.
  for (const auto& part : pause_->parts())
    entities += entityLine(part.name, part.rect.left, part.rect.top, part.rect);
  // So do the online services' screens and their buttons, while one is up.
  if (online_)
    for (const auto& part : online_->parts())
      entities += entityLine(part.name, part.box.left, part.box.top, part.box);
  return entities;
}

int App::run() {
  if (int rc = start()) return rc;
  while (frame()) {
  }
  return finish();
}

int runMain(int argc, char** argv) {
  ParsedOptions parsed = parseCommandLine(host::arguments(argc, argv));
  if (!parsed.ok()) {
    std::cerr << "velmora: " << parsed.error << "\n" << usageText();
    return 2;
  }
  if (parsed.options.help) {
    std::cout << usageText();
    return 0;
  }
  try {
    auto app = std::make_unique<App>(parsed.options);
    if (int rc = app->start()) return rc;
    return host::play(std::move(app));
  } catch (const std::exception& e) {
    std::cerr << "velmora: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace plat
