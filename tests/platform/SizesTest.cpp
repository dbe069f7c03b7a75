// The picture in a window of any size is the 1280 x 720 picture letterboxed
// and scaled, every frame, moving or still; and a tap on a control's visible
// place in such a window hits that control. The game runs headless; each
// frame is drawn by one renderer on a 1280 x 720 surface and by one in a
// window of each size, as the game's own window draws it.
//
// The windows use SDL's software renderer. To check the window renderer of
// a real display as well:
//   SDL_VIDEODRIVER=x11 VELMORA_TEST_RENDERER=opengl xvfb-run -s "-screen 0 2560x1600x24"
//   build/platform_tests --gtest_filter='*Size*'
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/SignInPrompt.h"
#include "frontend/TitleSplash.h"
#include "platform/App.h"

namespace fs = std::filesystem;

namespace {

struct Size {
  int w, h;
};
constexpr Size kSizes[] = {{1280, 720}, {1920, 1080}, {2400, 1080}, {1366, 768}, {2048, 1536}, {853, 480}};

std::string sizeName(Size s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

// Where the screen lands in a window: scaled to fit whole, centred.
struct Letterbox {
  double scale, left, top;
  explicit Letterbox(Size s)
      : scale(std::min(s.w / 1280.0, s.h / 720.0)),
        left((s.w - 1280 * scale) / 2),
        top((s.h - 720 * scale) / 2) {}
};

const char* rendererName() {
  const char* name = std::getenv("VELMORA_TEST_RENDERER");
  return name && *name ? name : "software";
}

// A window of the given size whose renderer shows the 1280 x 720 screen, as the game's does.
class Output {
 public:
  Output(Size size, const assets::Catalogue& catalogue, const plat::FontBook& fonts) : size_(size) {
    window_ = SDL_CreateWindow("sizes", 0, 0, size.w, size.h, SDL_WINDOW_SHOWN);
    if (!window_) return;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, rendererName());
    sdl_ = SDL_CreateRenderer(window_, -1, 0);
    SDL_RendererInfo info;
    if (!sdl_ || SDL_GetRendererInfo(sdl_, &info) != 0 || std::string(info.name) != rendererName()) return;
    SDL_RenderSetLogicalSize(sdl_, 1280, 720);
    renderer_ = std::make_unique<plat::Renderer>(sdl_, catalogue, fonts);
    pixels_.resize(static_cast<size_t>(size.w) * size.h);
  }
  ~Output() {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
  }
  bool ok() const { return renderer_ != nullptr; }
  Size size() const { return size_; }
  Uint32 windowId() const { return SDL_GetWindowID(window_); }

  // Draws the app's frame, reads back the whole window and presents.
  const std::vector<Uint32>& draw(plat::App& app) {
    app.drawWith(*renderer_);
    // The logical size reads only the picture, not the bars beside it.
    SDL_RenderSetLogicalSize(sdl_, 0, 0);
    SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), size_.w * 4);
    SDL_RenderSetLogicalSize(sdl_, 1280, 720);
    SDL_RenderPresent(sdl_);
    return pixels_;
  }
  const std::vector<Uint32>& pixels() const { return pixels_; }

 private:
  Size size_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<plat::Renderer> renderer_;
  std::vector<Uint32> pixels_;
};

// The 1280 x 720 picture, drawn as headless screenshots are.
class Reference {
 public:
  Reference(const assets::Catalogue& catalogue, const plat::FontBook& fonts) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    renderer_ = std::make_unique<plat::Renderer>(sdl_, catalogue, fonts);
  }
  ~Reference() {
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  void draw(plat::App& app) {
    app.drawWith(*renderer_);
    ranges_.clear();
  }
  // Each channel's least and greatest value within `radius` pixels of each pixel.
  struct Ranges {
    std::vector<Uint8> lo[3], hi[3];
  };
  const Ranges& ranges(int radius) const {
    auto [it, fresh] = ranges_.try_emplace(radius);
    if (fresh) it->second = rangesOf(radius);
    return it->second;
  }
  void save(const std::string& path) const { IMG_SavePNG(surface_, path.c_str()); }

 private:
  Ranges rangesOf(int radius) const {
    constexpr int W = 1280, H = 720;
    Ranges out;
    std::vector<Uint8> lo(W * H), hi(W * H);
    for (int c = 0; c < 3; ++c) {
      // Along the rows, then down the columns.
      for (int y = 0; y < H; ++y) {
        const Uint32* row =
            static_cast<const Uint32*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch / 4;
        for (int x = 0; x < W; ++x) {
          Uint8 a = 255, b = 0;
          for (int k = std::max(0, x - radius); k <= std::min(W - 1, x + radius); ++k) {
            const Uint8 v = static_cast<Uint8>(row[k] >> (8 * c));
            a = std::min(a, v);
            b = std::max(b, v);
          }
          lo[static_cast<size_t>(y) * W + x] = a;
          hi[static_cast<size_t>(y) * W + x] = b;
        }
      }
      out.lo[c].resize(W * H);
      out.hi[c].resize(W * H);
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          Uint8 a = 255, b = 0;
          for (int k = std::max(0, y - radius); k <= std::min(H - 1, y + radius); ++k) {
            a = std::min(a, lo[static_cast<size_t>(k) * W + x]);
            b = std::max(b, hi[static_cast<size_t>(k) * W + x]);
          }
          out.lo[c][static_cast<size_t>(y) * W + x] = a;
          out.hi[c][static_cast<size_t>(y) * W + x] = b;
        }
    }
    return out;
  }

  mutable std::map<int, Ranges> ranges_;  // by radius, for this frame
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<plat::Renderer> renderer_;
};

// Whether a window pixel is the reference scaled there: within the range of
// the reference pixels around its place, give or take a little for the
// filtering of one scaling against another. Renderers round the edges of
// what they scale each their own way (SDL's software renderer cuts the
// place and the size of a copy to whole pixels apart), so a window pixel
// may show what lies up to two pixels of the window away.
bool matchesAt(const Reference& ref, const Letterbox& box, double wx, double wy, Uint32 shown) {
  constexpr int kSlack = 10;
  const Reference::Ranges& range = ref.ranges(static_cast<int>(std::ceil(0.5 + 2 / box.scale)));
  const int u = static_cast<int>(std::floor((wx - box.left) / box.scale));
  const int v = static_cast<int>(std::floor((wy - box.top) / box.scale));
  const size_t i =
      static_cast<size_t>(std::clamp(v, 0, 719)) * 1280 + static_cast<size_t>(std::clamp(u, 0, 1279));
  for (int c = 0; c < 3; ++c) {
    const int value = static_cast<int>(shown >> (8 * c) & 0xFF);
    if (value < range.lo[c][i] - kSlack || value > range.hi[c][i] + kSlack) return false;
  }
  return true;
}

// How the window's picture differs from the reference letterboxed into it:
// the share of the picture's pixels that are not the reference scaled, and
// of the bars' pixels that are not black.
struct Difference {
  double picture = 0, bars = 0;
  int firstX = -1, firstY = -1;  // the first pixel that is off
  std::string text() const {
    std::ostringstream s;
    s << picture * 100 << "% of the picture and " << bars * 100 << "% of the bars off, first at " << firstX
      << "," << firstY;
    return s.str();
  }
};

// A part of the logical screen; the whole of it by default.
struct Part {
  double left = 0, top = 0, right = 1280, bottom = 720;
};

Difference compare(const Reference& ref, const Output& out, Part part = {}) {
  const Size size = out.size();
  const Letterbox box(size);
  const double right = box.left + 1280 * box.scale, bottom = box.top + 720 * box.scale;
  // The window pixels to look at: all of them for the whole screen, bars and all.
  const bool whole = part.left <= 0 && part.top <= 0 && part.right >= 1280 && part.bottom >= 720;
  const int x0 = whole ? 0 : static_cast<int>(box.left + part.left * box.scale);
  const int y0 = whole ? 0 : static_cast<int>(box.top + part.top * box.scale);
  const int x1 = whole ? size.w : static_cast<int>(std::ceil(box.left + part.right * box.scale));
  const int y1 = whole ? size.h : static_cast<int>(std::ceil(box.top + part.bottom * box.scale));
  long picture = 0, pictureOff = 0, bars = 0, barsOff = 0;
  Difference d;
  for (int y = std::max(0, y0); y < std::min(size.h, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(size.w, x1); ++x) {
      const double cx = x + 0.5, cy = y + 0.5;
      // A pixel's margin at the picture's edges, where either may be rounded.
      const bool inside = cx > box.left + 1 && cx < right - 1 && cy > box.top + 1 && cy < bottom - 1;
      const bool outside = cx < box.left - 1 || cx > right + 1 || cy < box.top - 1 || cy > bottom + 1;
      if (!inside && !outside) continue;
      const Uint32 p = out.pixels()[static_cast<size_t>(y) * size.w + x];
      const bool off = inside ? !matchesAt(ref, box, cx, cy, p) : (p & 0xFFFFFF) != 0;
      (inside ? picture : bars)++;
      if (!off) continue;
      (inside ? pictureOff : barsOff)++;
      if (d.firstX < 0) {
        d.firstX = x;
        d.firstY = y;
      }
    }
  d.picture = picture ? static_cast<double>(pictureOff) / picture : 0;
  d.bars = bars ? static_cast<double>(barsOff) / bars : 0;
  return d;
}

// Sharp edges drawn larger may pass between the reference's pixels.
constexpr double kPictureShareOff = 0.01;

// The game headless, and a window of every size beside it.
class Sizes : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = fs::temp_directory_path() / ("velmora-sizes-" + std::to_string(::getpid()) + "-" + name);
  }
  void TearDown() override {
    outputs_.clear();
    reference_.reset();
    fonts_.reset();
    app_.reset();
    fs::remove_all(dir_);
  }
  // Starts the game, headless, in `scene` ("" for the start-up).
  void start(const std::string& scene, bool android = false, const std::string& autoplay = "-") {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    plat::Options o;
    o.headless = true;
    o.seed = 1;
    o.dataDir = dir_;
    o.scene = scene;
    if (android) o.os = plat::OsKind::Android;
    if (autoplay != "-") {
      o.autoplay = true;
      o.autoplayOption = autoplay;
    }
    // Opened before the game, so that the windows get the driver asked for.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    app_ = std::make_unique<plat::App>(o);
    ASSERT_EQ(app_->start(), 0);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);  // the game holds it now
    fonts_ = std::make_unique<plat::FontBook>();
    reference_ = std::make_unique<Reference>(catalogue_, *fonts_);
  }
  Output& open(Size size) {
    outputs_.push_back(std::make_unique<Output>(size, catalogue_, *fonts_));
    EXPECT_TRUE(outputs_.back()->ok()) << sizeName(size) << ": " << SDL_GetError();
    return *outputs_.back();
  }
  void openAll() {
    for (Size s : kSizes) open(s);
  }
  plat::App& app() { return *app_; }
  // Frames run, not drawn, until `done` holds.
  bool stepUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) app_->frame();
    return done();
  }
  // Draws `frames` frames running at every size and compares every `every`
  // of them, and the last one, with the reference.
  void drawAndCompare(int frames, int every) {
    for (int f = 1; f <= frames; ++f) {
      app_->frame();
      reference_->draw(*app_);
      for (auto& out : outputs_) {
        if (!out->ok()) continue;
        out->draw(*app_);
        if (f % every != 0 && f != frames) continue;
        const Difference d = compare(*reference_, *out);
        if (d.picture > kPictureShareOff || d.bars > 0) keepPictures(*out);
        EXPECT_LE(d.picture, kPictureShareOff)
            << sizeName(out->size()) << " frame " << app_->game().frame() << ": " << d.text();
        EXPECT_EQ(d.bars, 0) << sizeName(out->size()) << " frame " << app_->game().frame() << ": "
                             << d.text();
      }
    }
  }
  // With VELMORA_SIZES_PICTURES=DIR, a picture that is off is written there beside the reference.
  void keepPictures(const Output& out) {
    const char* dir = std::getenv("VELMORA_SIZES_PICTURES");
    if (!dir || !*dir) return;
    const std::string stem = std::string(dir) + "/" + dir_.substr(dir_.rfind('-') + 1) + "-" +
                             std::to_string(app_->game().frame()) + "-";
    reference_->save(stem + "1280x720.png");
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Uint32*>(out.pixels().data()), out.size().w,
                                           out.size().h, 32, out.size().w * 4, SDL_PIXELFORMAT_ARGB8888);
    IMG_SavePNG(s, (stem + sizeName(out.size()) + ".png").c_str());
    SDL_FreeSurface(s);
    std::vector<Uint32> marked = out.pixels();
    const Letterbox box(out.size());
    for (int y = 0; y < out.size().h; ++y)
      for (int x = 0; x < out.size().w; ++x) {
        Uint32& p = marked[static_cast<size_t>(y) * out.size().w + x];
        p = matchesAt(*reference_, box, x + 0.5, y + 0.5, p) ? (p >> 2 & 0x3F3F3F) | 0xFF000000 : 0xFFFF0000;
      }
    s = SDL_CreateRGBSurfaceWithFormatFrom(marked.data(), out.size().w, out.size().h, 32, out.size().w * 4,
                                           SDL_PIXELFORMAT_ARGB8888);
    IMG_SavePNG(s, (stem + sizeName(out.size()) + "-off.png").c_str());
    SDL_FreeSurface(s);
  }
  // Presses and lets go at a window pixel, as the system reports a click or a touch there.
  void tapWindow(const Output& out, double x, double y, bool finger) {
    for (Uint32 type :
         {finger ? SDL_FINGERDOWN : SDL_MOUSEBUTTONDOWN, finger ? SDL_FINGERUP : SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      if (finger) {
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 5;
        e.tfinger.x = static_cast<float>(x / out.size().w);
        e.tfinger.y = static_cast<float>(y / out.size().h);
        e.tfinger.windowID = out.windowId();
      } else {
        e.button.windowID = out.windowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(x);
        e.button.y = static_cast<int>(y);
      }
      SDL_PushEvent(&e);  // the window's renderer maps it onto the screen, as it does the system's
      app_->frame();
      app_->frame();
    }
  }
  // The middle of an entity's box on the logical screen.
  template <class T>
  bool centreOf(double& x, double& y) {
    T* e = app_->game().scene().first<T>();
    if (!e || !e->box()) return false;
    const eng::Box b = *e->box();
    app_->game().scene().sceneToScreen((b.left + b.right) / 2, (b.top + b.bottom) / 2, x, y);
    return true;
  }
  // Frames run and drawn on the reference and every window until `done` holds.
  bool drawUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) {
      app_->frame();
      reference_->draw(*app_);
      for (auto& out : outputs_) out->draw(*app_);
    }
    return done();
  }
  // The control's box on the logical screen.
  template <class T>
  bool partOf(Part& part) {
    T* e = app_->game().scene().first<T>();
    if (!e || !e->box()) return false;
    const eng::Box b = *e->box();
    app_->game().scene().sceneToScreen(b.left, b.top, part.left, part.top);
    app_->game().scene().sceneToScreen(b.right, b.bottom, part.right, part.bottom);
    return true;
  }
  // Taps the middle of where the control shows in the window, once the
  // window has shown the same for a while; false if it is not there.
  template <class T>
  bool tapVisible(Output& out, bool finger) {
    Part part;
    if (!partOf<T>(part)) return false;
    int still = 0;
    drawUntil([&] { return ++still > 8; }, 10);
    const Difference d = compare(*reference_, out, part);
    EXPECT_LE(d.picture, kPictureShareOff)
        << T::TypeName << " is not drawn where it is at " << sizeName(out.size()) << ": " << d.text();
    const Letterbox box(out.size());
    tapWindow(out, box.left + (part.left + part.right) / 2 * box.scale,
              box.top + (part.top + part.bottom) / 2 * box.scale, finger);
    return true;
  }

  assets::Catalogue catalogue_ = assets::makeCatalogue();
  std::string dir_;
  std::unique_ptr<plat::App> app_;
  std::unique_ptr<plat::FontBook> fonts_;
  std::unique_ptr<Reference> reference_;
  std::vector<std::unique_ptr<Output>> outputs_;
};

// --- Every screen at every size ---------------------------------------------

struct ScreenCase {
  const char* name;
  const char* scene;     // "" for the start-up
  const char* autoplay;  // "-" for none
  int settle;            // frames run before drawing
  int frames;            // then drawn, running
};

class EverySize : public Sizes, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(EverySize, ShowsTheScreenLetterboxedAndScaledEveryFrame) {
  const ScreenCase& c = GetParam();
  start(c.scene, false, c.autoplay);
  openAll();
  stepUntil([] { return false; }, c.settle);
  // Moving at first, and still later on for the screens that come to rest.
  drawAndCompare(c.frames, 6);
}

INSTANTIATE_TEST_SUITE_P(Screens, EverySize,
                         ::testing::Values(ScreenCase{"TitleSplash", "", "-", 0, 90},
                                           ScreenCase{"MainMenu", "rm_MainMenu_Rev", "-", 0, 90},
                                           ScreenCase{"LegacyTitle", "rm_MainMenu", "-", 0, 60},
                                           ScreenCase{"Options", "rm_Options", "-", 0, 60},
                                           ScreenCase{"Scores", "rm_Scores", "-", 0, 60},
                                           ScreenCase{"Shop", "rm_Customize", "-", 0, 60},
                                           ScreenCase{"Languages", "rm_Loc", "-", 0, 60},
                                           ScreenCase{"ThankYou", "rm_ThankYou", "-", 0, 60},
                                           ScreenCase{"Classic", "rm_GameSpace", "", 120, 40},
                                           ScreenCase{"Versus", "rm_HeadButt", "", 120, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sizes, BlitzStageThreeMovingAndPausedAtEverySize) {
  start("rm_RevolutionMode_v2", false, "intro");
  openAll();
  ASSERT_TRUE(stepUntil([&] { return app().state().Stage >= 3 && app().state().Pause == 0; }, 20000));
  drawAndCompare(30, 6);
  app().pauseRun();
  drawAndCompare(12, 4);
}

TEST_F(Sizes, SignInPromptAtEverySize) {
  start("", true);
  openAll();
  ASSERT_TRUE(stepUntil(
      [&] {
        auto* sign = app().game().scene().first<frontend::ZandrelSign>();
        return sign && sign->CanPress == 1;
      },
      600));
  // Still, then the sign goes and the question slides in and rests.
  drawAndCompare(12, 4);
  double x = 0, y = 0;
  ASSERT_TRUE(centreOf<frontend::ZandrelSign>(x, y));
  SDL_Event e{};  // a click on the screen itself, with no window to map it

  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = static_cast<int>(x);
  e.button.y = static_cast<int>(y);
  SDL_PushEvent(&e);
  app().frame();
  e.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&e);
  app().frame();
  ASSERT_TRUE(app().game().scene().first<frontend::GoogleSignInPopup>());
  drawAndCompare(70, 6);
}

// --- A tap where a control shows --------------------------------------------

struct TapCase {
  Size size;
  bool finger;
};

class TapAtEverySize : public Sizes, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapAtEverySize, TheSignInPromptsVisibleCloseButtonDeclines) {
  const TapCase& c = GetParam();
  start("", true);
  Output& out = open(c.size);
  ASSERT_TRUE(out.ok());
  ASSERT_TRUE(drawUntil(
      [&] {
        auto* sign = app().game().scene().first<frontend::ZandrelSign>();
        return sign && sign->CanPress == 1;
      },
      600));
  ASSERT_TRUE(tapVisible<frontend::ZandrelSign>(out, c.finger));
  ASSERT_TRUE(drawUntil(
      [&] {
        auto* prompt = app().game().scene().first<frontend::GoogleSignInPopup>();
        return prompt && prompt->y == frontend::GoogleSignInPopup::kRestY;
      },
      300));
  app().frame();  // its buttons ride on it a frame behind
  ASSERT_TRUE(tapVisible<frontend::GoogleDeny>(out, c.finger));
  app().frame();
  EXPECT_FALSE(app().game().scene().first<frontend::GoogleSignInPopup>()) << "the question is still up";
  EXPECT_EQ(app().state().GoogleSignInPass, 1) << "the decline is not remembered";
  EXPECT_FALSE(app().services().signInPending());
}

std::vector<TapCase> tapCases() {
  std::vector<TapCase> cases;
  for (Size s : kSizes)
    for (bool finger : {false, true}) cases.push_back({s, finger});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Windows, TapAtEverySize, ::testing::ValuesIn(tapCases()), [](const auto& info) {
  return sizeName(info.param.size) + (info.param.finger ? "_Touch" : "_Click");
});

// --- A large picture drawn scaled, in its parts -----------------------------

// A large mostly see-through picture drawn scaled is drawn in the parts that
// may show (on renderers that sample parts as the whole): every pixel must
// come out as when the picture is copied whole. The software renderer draws
// it whole; the window renderer's turn is VELMORA_TEST_RENDERER (see the top),
// and the browser's, which draws more in parts, VELMORA_TEST_RENDERER=opengles2.
TEST(ScaledPicture, ComesOutInItsPartsAsWhole) {
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  ASSERT_EQ(TTF_Init(), 0);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // A window frame: thin bars with a soft shadow under the top ones, an
  // opaque block, a fading corner and see-through panes.
  auto pixel = [](int x, int y) -> Uint32 {
    const bool bar = x < 6 || x > 793 || y < 6 || y > 473 || (x >= 396 && x < 404) || (y >= 237 && y < 244);
    if (bar) return 0xFF9A6235 ^ static_cast<Uint32>((x * 7 + y * 13) & 0x1F);
    if ((y >= 6 && y < 9) || (y >= 244 && y < 247)) return 0x29000000;
    if (x >= 600 && x < 760 && y >= 300 && y < 420) return 0xFF2050A0 | static_cast<Uint32>(x & 0x3F) << 8;
    if (x >= 40 && x < 104 && y >= 40 && y < 104) return static_cast<Uint32>((x - 40) * 4) << 24 | 0x30C060;
    return 0;
  };
  // A small one: a see-through margin around a soft blot with an opaque
  // middle and a hole, smaller than the tiles of the large one.
  auto blot = [](int x, int y) -> Uint32 {
    const int dx = x - 40, dy = y - 30;
    const int d2 = dx * dx + dy * dy;
    if (x >= 36 && x < 44 && y >= 26 && y < 34) return 0;
    if (d2 < 400) return 0xFFE04020 | static_cast<Uint32>(x * 3 & 0x3F) << 8;
    if (d2 < 625) return static_cast<Uint32>((625 - d2)) << 24 | 0x2080F0;
    return 0;
  };
  assets::Catalogue catalogue;
  auto add = [&](const char* name, int w, int h, std::function<Uint32(int, int)> paint) {
    eng::SpriteDef def;
    def.name = name;
    def.width = w;
    def.height = h;
    def.bbox = {0, 0, static_cast<double>(w), static_cast<double>(h)};
    catalogue.addSprite({def, [paint](assets::Image& img, int) {
                           for (int y = 0; y < img.height; ++y)
                             for (int x = 0; x < img.width; ++x)
                               img.pixels[static_cast<size_t>(y) * img.width + x] = paint(x, y);
                         }});
  };
  add("spr_Frame", 800, 480, pixel);
  add("spr_Blot", 90, 64, blot);
  struct Case {
    Size window;
    const char* sprite;
    double x, y, scaleX, scaleY, alpha;
    eng::Color tint;
  };
  for (const Case& c : {Case{{1280, 720}, "spr_Frame", 40, 0, 1.5, 1.5, 1, eng::kWhite},
                        Case{{1280, 720}, "spr_Frame", 13.25, 7.5, 1.37, 1.37, 0.6, 0xFFD080},
                        Case{{1920, 1080}, "spr_Frame", 40, 0, 1.5, 1.5, 1, eng::kWhite},
                        Case{{1366, 768}, "spr_Frame", 0, 0, 1, 1, 1, eng::kWhite},
                        Case{{1280, 720}, "spr_Frame", 900, 10, -1.2, 1.2, 1, eng::kWhite},
                        Case{{1280, 720}, "spr_Blot", 100.5, 60.25, 1, 1, 1, eng::kWhite},
                        Case{{1280, 720}, "spr_Blot", 300.3, 200.7, 3.7, 2.9, 1, 0xFFD080},
                        Case{{1280, 720}, "spr_Blot", 700, 100, -2.5, 2.5, 0.7, eng::kWhite},
                        Case{{1280, 720}, "spr_Blot", 500, 600, 1.8, -1.8, 1, eng::kWhite},
                        Case{{1920, 1080}, "spr_Blot", 40, 20, 1, 1, 1, eng::kWhite},
                        Case{{2048, 1536}, "spr_Blot", 40.5, 20, 6, 6, 1, eng::kWhite}}) {
    SCOPED_TRACE(sizeName(c.window) + " " + c.sprite + " at scale " + std::to_string(c.scaleX) + " x " +
                 std::to_string(c.scaleY));
    const eng::SpriteDef& def = *catalogue.spriteLibrary().find(c.sprite);
    SDL_Window* window = SDL_CreateWindow("parts", 0, 0, c.window.w, c.window.h, SDL_WINDOW_SHOWN);
    ASSERT_TRUE(window);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, rendererName());
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, 0);
    ASSERT_TRUE(sdl) << SDL_GetError();
    SDL_RenderSetLogicalSize(sdl, 1280, 720);
    std::vector<Uint32> drawn(static_cast<size_t>(c.window.w) * c.window.h), whole(drawn.size());
    auto read = [&](std::vector<Uint32>& out) {
      SDL_RenderSetLogicalSize(sdl, 0, 0);
      SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), c.window.w * 4);
      SDL_RenderSetLogicalSize(sdl, 1280, 720);
    };
    eng::DrawCmd under;
    under.kind = eng::DrawCmd::Kind::Rect;
    under.x = 0;
    under.y = 0;
    under.x2 = 1280;
    under.y2 = 720;
    under.color = 0x70B0E0;
    under.screenSpace = true;
    eng::DrawCmd frame;
    frame.sprite = &def;
    frame.x = c.x;
    frame.y = c.y;
    frame.scaleX = c.scaleX;
    frame.scaleY = c.scaleY;
    frame.alpha = c.alpha;
    frame.tint = c.tint;
    frame.screenSpace = true;
    {
      plat::FontBook fonts;
      plat::Renderer renderer(sdl, catalogue, fonts);
      eng::DrawList list;
      list.add(under);
      list.add(frame);
      renderer.draw(plat::View{}, list);
      read(drawn);
    }
    // The same, with the picture copied whole.
    SDL_Texture* texture =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, def.width, def.height);
    const assets::Image image = catalogue.paint(c.sprite, 0);
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), def.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(eng::colorRed(c.tint)),
                           static_cast<Uint8>(eng::colorGreen(c.tint)),
                           static_cast<Uint8>(eng::colorBlue(c.tint)));
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::lround(c.alpha * 255)));
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);  // the bars
    SDL_SetRenderDrawColor(sdl, static_cast<Uint8>(eng::colorRed(under.color)),
                           static_cast<Uint8>(eng::colorGreen(under.color)),
                           static_cast<Uint8>(eng::colorBlue(under.color)), 255);
    const SDL_Rect screen{0, 0, 1280, 720};
    SDL_RenderFillRect(sdl, &screen);
    // Mirrored about its origin, the top left corner.
    const double w = def.width * std::abs(c.scaleX), h = def.height * std::abs(c.scaleY);
    const SDL_FRect dst{static_cast<float>(c.scaleX < 0 ? c.x - w : c.x),
                        static_cast<float>(c.scaleY < 0 ? c.y - h : c.y), static_cast<float>(w),
                        static_cast<float>(h)};
    const int flip = (c.scaleX < 0 ? SDL_FLIP_HORIZONTAL : 0) | (c.scaleY < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(sdl, texture, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    read(whole);
    SDL_DestroyTexture(texture);
    int worst = 0;
    long off = 0;
    size_t first = drawn.size();
    for (size_t i = 0; i < drawn.size(); ++i)
      for (int ch = 0; ch < 3; ++ch) {
        const int d = std::abs(static_cast<int>(drawn[i] >> (8 * ch) & 0xFF) -
                               static_cast<int>(whole[i] >> (8 * ch) & 0xFF));
        worst = std::max(worst, d);
        if (d > 1) {
          ++off;
          first = std::min(first, i);
        }
      }
    EXPECT_EQ(off, 0) << std::hex << drawn[first] << " against " << whole[first] << std::dec << ", worst "
                      << worst << ", first at " << first % c.window.w << "," << first / c.window.w;
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
  }
  TTF_Quit();
  SDL_Quit();
}

}  // namespace
