#include "platform/App.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <random>

#include "RegisterAll.h"

namespace plat {

namespace {

// The few finger numbers the engine keeps for itself (its own taps use 90).
constexpr int kReservedFinger = 90;

std::string keyName(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return std::string(1, static_cast<char>('A' + (k - SDLK_a)));
  if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, static_cast<char>('0' + (k - SDLK_0)));
  if (k >= SDLK_F1 && k <= SDLK_F12) {
    std::string name = "F";
    name += std::to_string(1 + (k - SDLK_F1));
    return name;
  }
  switch (k) {
    case SDLK_SPACE: return "SPACE";
    case SDLK_ESCAPE: return "ESCAPE";
    case SDLK_RETURN: return "ENTER";
    case SDLK_BACKSPACE: return "BACKSPACE";
    case SDLK_TAB: return "TAB";
    case SDLK_LEFT: return "LEFT";
    case SDLK_RIGHT: return "RIGHT";
    case SDLK_UP: return "UP";
    case SDLK_DOWN: return "DOWN";
    case SDLK_AC_BACK: return "BACK";
    default: return "";
  }
}

std::uint64_t freshSeed() {
  std::random_device rd;
  auto t = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return (static_cast<std::uint64_t>(rd()) << 32) ^ rd() ^ t;
}

std::string prefFolder() {
  if (char* p = SDL_GetPrefPath("Velmora", "Velmora")) {
    std::string s = p;
    SDL_free(p);
    return s;
  }
  return "velmora-data";
}

}  // namespace

App::App(Options options, Registrar registrar)
    : options_(std::move(options)),
      registrar_(registrar ? std::move(registrar) : Registrar(registerGame)),
      catalogue_(assets::makeCatalogue()),
      system_(options_.os),
      network_(options_.offline) {}

App::~App() {
  if (watching_) SDL_DelEventWatch(&App::lifecycleWatch, this);
  // Textures before their renderer, fonts before TTF_Quit, chunks before the device.
  renderer_.reset();
  game_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  mixer_.reset();
  fonts_.reset();
  if (sdlUp_) {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
  }
}

int App::start() {
  // One touch must never also arrive as a mouse click, nor a click as a touch.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (options_.headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "velmora: cannot start SDL: " << SDL_GetError()
              << (options_.headless ? "\n" : " (try --headless)\n");
    return 1;
  }
  sdlUp_ = true;
  TTF_Init();
  IMG_Init(IMG_INIT_PNG);

  // Storage: the chosen folder must be usable, the preference folder is best effort.
  storage_ = std::make_unique<FileStorage>(options_.dataDir.empty() ? prefFolder() : options_.dataDir);
  if (!storage_->ok() && !options_.dataDir.empty()) {
    std::cerr << "velmora: --data-dir: '" << options_.dataDir << "' is not a folder that can be used\n";
    return 2;
  }
  data_ = std::make_unique<BundledData>(BundledData::standard());

  if (!options_.scriptFile.empty()) {
    auto text = readWholeFile(options_.scriptFile);
    if (!text) {
      std::cerr << "velmora: --script: cannot read '" << options_.scriptFile << "'\n";
      return 2;
    }
    ParsedScript parsed = parseScript(*text);
    if (!parsed.ok()) {
      std::cerr << "velmora: --script " << options_.scriptFile << ": " << parsed.error << "\n";
      return 2;
    }
    script_ = std::move(parsed.events);
    std::stable_sort(script_.begin(), script_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  }

  services_ = std::make_unique<LocalServices>(*storage_, ServiceIds::load(*data_));
  platform_ = std::make_unique<Platform>(Platform{system_, network_, *storage_, *data_, *services_});
  fonts_ = std::make_unique<FontBook>();
  mixer_ = std::make_unique<Mixer>(catalogue_);

  game_ = std::make_unique<eng::Game>(catalogue_.spriteLibrary(), catalogue_.soundLibrary(),
                                      options_.seed.value_or(freshSeed()));
  game_->provide(state_);
  game_->provide(*platform_);
  registrar_(game_->registry());
  game_->setTextMetrics(fonts_.get());
  if (options_.autoplay) game_->enableAutoplay(options_.autoplayOption);
  if (!options_.scene.empty() && !game_->registry().findScene(options_.scene)) {
    std::cerr << "velmora: --scene: there is no scene '" << options_.scene << "'\n";
    return 2;
  }

  if (int rc = openVideo()) return rc;
  renderer_ = std::make_unique<Renderer>(sdl_, catalogue_, *fonts_);
  // A machine without a working audio device simply plays nothing.
  if (!options_.headless) mixer_->open();
  SDL_AddEventWatch(&App::lifecycleWatch, this);
  watching_ = true;

  game_->start("rm_BootUp");
  if (!options_.scene.empty()) game_->start(options_.scene);
  mixer_->apply(game_->sound().drainCommands());

  if (options_.headless) game_->setMeasuredFps(eng::kTargetFps);
  lastCounter_ = SDL_GetPerformanceCounter();
  rateSince_ = SDL_GetTicks64();
  return 0;
}

// The system may suspend the app right after this one, before the next poll,
// so the sound stops at once. The watch runs on the system's thread: it only
// raises the flag and pauses the mixer; the return to the foreground is left
// to the poll, on the game's own thread.
int App::lifecycleWatch(void* self, SDL_Event* e) {
  if (e->type == SDL_APP_WILLENTERBACKGROUND) {
    App* app = static_cast<App*>(self);
    app->background_ = true;
    if (app->mixer_) app->mixer_->pause();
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
  window_ = SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, eng::kScreenWidth,
                             eng::kScreenHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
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
  return quit_ || (options_.frames >= 0 && game_->frame() >= options_.frames);
}

void App::pointer(eng::PointerEvent::Kind kind, int finger, double x, double y) {
  eng::PointerEvent ev;
  ev.kind = kind;
  ev.finger = finger;
  ev.x = std::clamp(x, 0.0, static_cast<double>(eng::kScreenWidth - 1));
  ev.y = std::clamp(y, 0.0, static_cast<double>(eng::kScreenHeight - 1));
  pending_.pointers.push_back(ev);
}

void App::keyDown(const std::string& name, std::vector<std::string>& into) {
  if (name == "F11" && window_) {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  into.push_back(name);
}

void App::handle(const SDL_Event& e) {
  using Kind = eng::PointerEvent::Kind;
  const double W = eng::kScreenWidth, H = eng::kScreenHeight;
  switch (e.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_APP_WILLENTERBACKGROUND:
      background_ = true;
      if (mixer_) mixer_->pause();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      if (!background_) break;
      if (mixer_) mixer_->resume();
      // No catching up on the time spent away.
      lastCounter_ = SDL_GetPerformanceCounter();
      accumulated_ = 0;
      stepTimes_.clear();
      rateSince_ = SDL_GetTicks64();
      background_ = false;
      break;
    case SDL_KEYDOWN: {
      if (e.key.repeat) break;
      std::string name = keyName(e.key.keysym.sym);
      if (!name.empty()) keyDown(name, pending_.keys);
      break;
    }
    // The mouse is finger 0; positions arrive in the logical screen already.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (e.button.x < 0 || e.button.y < 0 || e.button.x >= W || e.button.y >= H) break;  // on the bars
      mouseDown_ = true;
      pointer(Kind::Down, 0, e.button.x, e.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      pointer(Kind::Move, 0, e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      pointer(Kind::Up, 0, e.button.x, e.button.y);
      break;
    // Fingers are normalised to the letterboxed picture; outside 0..1 is on the bars.
    case SDL_FINGERDOWN: {
      const auto& t = e.tfinger;
      if (t.x < 0 || t.y < 0 || t.x >= 1 || t.y >= 1 || fingers_.count(t.fingerId)) break;
      int id = 1;
      for (bool taken = true; taken;) {
        taken = id == kReservedFinger;
        for (const auto& [sdlId, ours] : fingers_) taken = taken || ours == id;
        if (taken) ++id;
      }
      fingers_[t.fingerId] = id;
      pointer(Kind::Down, id, t.x * W, t.y * H);
      break;
    }
    case SDL_FINGERMOTION: {
      auto it = fingers_.find(e.tfinger.fingerId);
      if (it != fingers_.end()) pointer(Kind::Move, it->second, e.tfinger.x * W, e.tfinger.y * H);
      break;
    }
    case SDL_FINGERUP: {
      auto it = fingers_.find(e.tfinger.fingerId);
      if (it == fingers_.end()) break;
      pointer(Kind::Up, it->second, e.tfinger.x * W, e.tfinger.y * H);
      fingers_.erase(it);
      break;
    }
    default: break;
  }
}

void App::pollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
}

void App::stepGame() {
  const long next = game_->frame() + 1;
  eng::FrameInput input;
  input.keys = std::move(pending_.keys);
  std::vector<eng::PointerEvent> raw = std::move(pending_.pointers);
  pending_ = {};
  // Scripted input arrives in the input step of its frame, like a real touch.
  for (; scriptNext_ < script_.size() && script_[scriptNext_].frame <= next; ++scriptNext_) {
    const ScriptEvent& s = script_[scriptNext_];
    if (s.isKey) {
      keyDown(s.key, input.keys);
    } else {
      raw.push_back(s.pointer);
    }
  }
  // While the services' screen is up, its touches are not the game's.
  for (const auto& ev : raw)
    if (services_->passPointer(ev)) input.pointers.push_back(ev);

  services_->tick();
  game_->step(input);
  mixer_->apply(game_->sound().drainCommands());
  measureRate();

  for (const auto& shot : options_.screenshots)
    if (shot.frame == game_->frame() && !writeScreenshot(shot.file)) screenshotFailed_ = true;
}

void App::measureRate() {
  if (options_.headless) return;  // always the target rate there
  const Uint64 now = SDL_GetTicks64();
  stepTimes_.push_back(now);
  while (!stepTimes_.empty() && stepTimes_.front() + 1000 <= now) stepTimes_.pop_front();
  if (now - rateSince_ >= 1000) game_->setMeasuredFps(static_cast<double>(stepTimes_.size()));
}

void App::drawFrame() {
  eng::DrawList overlay;
  services_->drawOverlay(overlay);
  renderer_->draw(View::of(game_->scene()), game_->drawList(), &overlay);
}

bool App::frame() {
  pollEvents();
  if (done()) return false;

  if (options_.headless) {
    stepGame();
    return !done();
  }
  if (background_) {
    SDL_Delay(50);
    return true;
  }

  const Uint64 now = SDL_GetPerformanceCounter();
  double dt = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  // A display at (a multiple of) 60 Hz jitters around whole steps; snap so it runs one a refresh.
  // A frame far shorter than a step is never snapped to nothing, or a display
  // whose presents return at once would stop the game.
  const double steps = dt / kStepSeconds;
  if (std::round(steps) >= 1 && std::abs(steps - std::round(steps)) < 0.02) dt = std::round(steps) * kStepSeconds;
  accumulated_ += dt;

  int ran = 0;
  while (accumulated_ >= kStepSeconds && ran < kMaxStepsPerFrame && !done()) {
    stepGame();
    accumulated_ -= kStepSeconds;
    ++ran;
  }
  if (accumulated_ >= kStepSeconds) accumulated_ = 0;  // a stall: drop the backlog, don't fast-forward

  drawFrame();
  SDL_RenderPresent(sdl_);

  // Without vsync, or when no step was due (a display faster than 60 Hz, or a
  // hidden window whose presents no longer wait), sleep until the next step
  // is due rather than spin.
  if (!vsync_ || ran == 0) {
    const double wait = kStepSeconds - accumulated_ -
                        static_cast<double>(SDL_GetPerformanceCounter() - lastCounter_) /
                            static_cast<double>(SDL_GetPerformanceFrequency());
    if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
  }
  return !done();
}

bool App::writeScreenshot(const std::string& path) {
  const int W = eng::kScreenWidth, H = eng::kScreenHeight;
  SDL_Surface* shot = nullptr;
  if (options_.headless) {
    drawFrame();
    shot = surface_;
  } else {
    // Drawn again off screen, so the picture is 1280 x 720 whatever the window's size.
    SDL_Texture* target = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, W, H);
    if (!target) return false;
    if (SDL_SetRenderTarget(sdl_, target) == 0) {
      drawFrame();
      shot = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
      if (shot && SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
        SDL_FreeSurface(shot);
        shot = nullptr;
      }
      SDL_SetRenderTarget(sdl_, nullptr);
    }
    SDL_DestroyTexture(target);
  }
  const bool ok = shot && IMG_SavePNG(shot, path.c_str()) == 0;
  if (shot && shot != surface_) SDL_FreeSurface(shot);
  if (!ok) std::cerr << "velmora: --screenshot: cannot write '" << path << "'\n";
  return ok;
}

std::string App::stateDump() {
  std::string out = "Scene=" + game_->sceneName() + "\n";
  out += "Frame=" + std::to_string(game_->frame()) + "\n";
  state_.forEachNumber([&out](const char* name, double& value) {
    out += name;
    out += '=';
    out += formatNumber(value);
    out += '\n';
  });
  return out;
}

std::string App::entityDump() const {
  const eng::Scene& scene = game_->scene();
  const eng::Camera& cam = scene.shownCamera();
  const eng::Viewport vp = scene.viewport();
  std::string out;
  auto list = [&out](const char* label, std::initializer_list<double> values, char sep) {
    out += label;
    bool first = true;
    for (double v : values) {
      if (!first) out += sep;
      out += formatNumber(v);
      first = false;
    }
  };
  list("Camera=", {cam.x, cam.y, cam.width, cam.height}, ',');
  list("\nViewport=", {vp.x, vp.y, vp.width, vp.height}, ',');
  out += '\n';
  for (const eng::Entity* e : scene.allEntities()) {
    if (!e->alive()) continue;
    out += e->typeName();
    out += ' ';
    list("", {e->x, e->y}, ' ');
    if (auto b = e->box()) {
      out += ' ';
      list("", {b->left, b->top, b->right, b->bottom}, ' ');
    } else {
      out += " - - - -";
    }
    out += '\n';
  }
  return out;
}

bool App::writeOut(const std::string& target, const std::string& text) const {
  if (target == "-") {
    std::cout << text << std::flush;
    return static_cast<bool>(std::cout);
  }
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    std::cerr << "velmora: cannot write '" << target << "'\n";
    return false;
  }
  return true;
}

int App::finish() {
  int rc = 0;
  // Shots at the last frame, and those whose frame was never reached.
  for (const auto& shot : options_.screenshots)
    if ((shot.frame < 0 || shot.frame > game_->frame()) && !writeScreenshot(shot.file)) screenshotFailed_ = true;
  if (screenshotFailed_) rc = 1;
  if (!options_.dumpState.empty() && !writeOut(options_.dumpState, stateDump())) rc = 1;
  if (!options_.dumpEntities.empty() && !writeOut(options_.dumpEntities, entityDump())) rc = 1;
  return rc;
}

int App::run() {
  if (int rc = start()) return rc;
  while (frame()) {
  }
  return finish();
}

int runMain(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  ParsedOptions parsed = parseCommandLine(args);
  if (!parsed.ok()) {
    std::cerr << "velmora: " << parsed.error << "\n" << usageText();
    return 2;
  }
  if (parsed.options.help) {
    std::cout << usageText();
    return 0;
  }
  try {
    App app(parsed.options);
    return app.run();
  } catch (const std::exception& e) {
    std::cerr << "velmora: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace plat
