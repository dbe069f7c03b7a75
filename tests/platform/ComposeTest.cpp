// Drawing less for the same picture: what an opaque full-screen picture
// covers is skipped, and commands that stay the same at the back are drawn
// from a picture composed once. Frame after frame, the screen must be what a
// renderer that has seen no earlier frame draws.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/Renderer.h"

namespace {

class ComposeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0);
    for (int i = 0; i < 2; ++i) {
      surfaces_[i] = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
      sdl_[i] = SDL_CreateSoftwareRenderer(surfaces_[i]);
      ASSERT_TRUE(sdl_[i]);
    }
    // An opaque sky the size of the screen, and a half see-through ball.
    addSprite("spr_Sky", 1280, 720, [](int x, int y) { return 0xFF000000u | (x % 256) << 16 | (y % 256) << 8 | 90; });
    addSprite("spr_Ball", 40, 40, [](int x, int) { return (x < 20 ? 0xFFu : 0x80u) << 24 | 0xE0A030; });
    fonts_ = std::make_unique<plat::FontBook>();
    kept_ = std::make_unique<plat::Renderer>(sdl_[0], catalogue_, *fonts_);
  }
  void TearDown() override {
    kept_.reset();
    fonts_.reset();
    for (int i = 0; i < 2; ++i) {
      SDL_DestroyRenderer(sdl_[i]);
      SDL_FreeSurface(surfaces_[i]);
    }
    TTF_Quit();
    SDL_Quit();
  }
  void addSprite(const char* name, int w, int h, std::function<std::uint32_t(int, int)> pixel) {
    eng::SpriteDef def;
    def.name = name;
    def.width = w;
    def.height = h;
    def.bbox = {0, 0, static_cast<double>(w), static_cast<double>(h)};
    catalogue_.addSprite({def, [pixel](assets::Image& img, int) {
                            for (int y = 0; y < img.height; ++y)
                              for (int x = 0; x < img.width; ++x)
                                img.pixels[static_cast<size_t>(y * img.width + x)] = pixel(x, y);
                          }});
  }
  eng::DrawCmd sprite(const char* name, double x, double y, double alpha = 1) const {
    eng::DrawCmd c;
    c.sprite = catalogue_.spriteLibrary().find(name);
    c.x = x;
    c.y = y;
    c.alpha = alpha;
    return c;
  }
  static eng::DrawCmd rect(double x1, double y1, double x2, double y2, eng::Color color, double alpha = 1) {
    eng::DrawCmd c;
    c.kind = eng::DrawCmd::Kind::Rect;
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.color = color;
    c.alpha = alpha;
    return c;
  }
  // Draws the frame with the renderer that keeps what it can and with a
  // fresh one; the two screens must be the same.
  void expectSameAsFresh(const plat::View& view, const eng::DrawList& list, int frame, bool backKept = false) {
    kept_->draw(view, list);
    plat::Renderer fresh(sdl_[1], catalogue_, *fonts_);
    fresh.draw(view, list);
    if (backKept) {
      EXPECT_LT(kept_->drawnLastFrame(), fresh.drawnLastFrame()) << "frame " << frame << ": nothing kept";
    }
    for (int y = 0; y < 720; ++y) {
      const auto* a = static_cast<const Uint32*>(surfaces_[0]->pixels) + y * surfaces_[0]->pitch / 4;
      const auto* b = static_cast<const Uint32*>(surfaces_[1]->pixels) + y * surfaces_[1]->pitch / 4;
      for (int x = 0; x < 1280; ++x)
        ASSERT_EQ(a[x] & 0xFFFFFF, b[x] & 0xFFFFFF) << "frame " << frame << " at " << x << "," << y;
    }
  }

  SDL_Surface* surfaces_[2] = {};
  SDL_Renderer* sdl_[2] = {};
  assets::Catalogue catalogue_;
  std::unique_ptr<plat::FontBook> fonts_;
  std::unique_ptr<plat::Renderer> kept_;
};

// A still back that changes now and then, a ball that moves every frame, and
// a fade that starts late: whatever was composed earlier never shows stale.
TEST_F(ComposeTest, EveryFrameIsWhatAFreshRendererDraws) {
  struct Case {
    const char* what;
    bool sky;  // an opaque picture covers the screen
    bool letterboxed;
    bool shaken;  // the whole picture shakes from frame 10 to 25
  };
  for (const Case& k : {Case{"covered", true, false, false}, Case{"cleared", false, false, false},
                        Case{"letterboxed", true, true, false}, Case{"shaken", true, false, true}}) {
    SCOPED_TRACE(k.what);
    for (int f = 0; f < 60; ++f) {
      plat::View view;
      view.background = eng::makeColor(0, 0, 64);
      if (k.letterboxed) {
        view.camera.width = 800;
        view.camera.height = 480;
        view.viewport = {40, 0, 1200, 720, 1.5};
      }
      eng::DrawList list;
      list.add(rect(0, 0, 200, 100, eng::kRed));  // under the sky, when there is one
      if (k.sky) list.add(sprite("spr_Sky", 0, 0));
      // The back: still, but moved once at frame 20 and again at 40.
      const double shift = f < 20 ? 0 : f < 40 ? 30 : 60;
      for (int i = 0; i < 4; ++i) list.add(sprite("spr_Ball", 100 + 90 * i + shift, 300, 0.5 + 0.1 * i));
      list.add(rect(600, 50, 900 + shift, 120, eng::kYellow, 0.5));
      // In front: a ball that moves every frame, and from frame 30 a fading cover.
      list.add(sprite("spr_Ball", 10 * f, 400));
      if (f >= 30) list.add(rect(0, 0, 1280, 720, eng::kBlack, (f - 30) / 40.0));
      // A few frames after each change the back comes from its composed picture.
      expectSameAsFresh(view, list, f, (f == 15 && !k.shaken) || f == 35);
      if (HasFatalFailure()) return;
    }
  }
}

// A composed back is copied only around the opaque block of a large card
// drawn later, wherever the card goes, even partly off the screen.
TEST_F(ComposeTest, TheBackUnderALargeCardShowsOnlyAroundIt) {
  addSprite("spr_Board", 1024, 512, [](int x, int y) -> std::uint32_t {
    if (x < 30 || y < 30 || x >= 994 || y >= 482) return 0x60000000u | (x % 256);  // half see-through rim
    return 0xFF000000u | (x % 256) << 8 | (y % 256);
  });
  const double places[][2] = {{128, 96}, {0, 0}, {-300, 400}, {700, -200}, {128, 96}};
  for (int f = 0; f < 50; ++f) {
    plat::View view;
    eng::DrawList list;
    list.add(sprite("spr_Sky", 0, 0));
    list.add(rect(600, 50, 900, 120, eng::kYellow, 0.5));
    list.add(sprite("spr_Ball", 10 * f, 300));  // moves under the card
    list.add(sprite("spr_Board", places[f / 10][0], places[f / 10][1]));
    list.add(sprite("spr_Ball", 1200 - 10 * f, 350, 0.7));  // and over it
    expectSameAsFresh(view, list, f, f % 10 == 5);
    if (HasFatalFailure()) return;
  }
}

// Nor is it copied under rows that later pieces of ground cover from side to
// side: pieces with a see-through top edge, overlapping, one row of them
// with a gap some frames, another partly off the screen.
TEST_F(ComposeTest, TheBackUnderGroundFromSideToSideShowsOnlyAroundIt) {
  addSprite("spr_Ground", 300, 60, [](int x, int y) -> std::uint32_t {
    if (y < 12) return (x % 7 < 3 ? 0x00000000u : 0xA0000000u) | 0x30A030;  // grass tips
    return 0xFF000000u | (x % 256) << 16 | (y * 4 % 256) << 8;
  });
  for (int f = 0; f < 40; ++f) {
    plat::View view;
    eng::DrawList list;
    list.add(sprite("spr_Sky", 0, 0));
    list.add(rect(0, 380, 1280, 720, eng::kGreen, 0.5));
    list.add(sprite("spr_Ball", 10 * f, 420));  // moves under the ground
    const int gap = f >= 20 && f < 30 ? 4 : -1;
    for (int i = 0; i < 5; ++i) {
      if (i != gap) list.add(sprite("spr_Ground", i * 280 - 3 * f, 400));
      list.add(sprite("spr_Ground", i * 280 - 40, 690));
    }
    expectSameAsFresh(view, list, f, f == 10 || f == 25);
    if (HasFatalFailure()) return;
  }
}

// Texts and the screen's own overlay take part like everything else.
TEST_F(ComposeTest, TextsAndTheOverlayStayCurrent) {
  plat::View view;
  for (int f = 0; f < 20; ++f) {
    eng::DrawList list, overlay;
    list.add(sprite("spr_Sky", 0, 0));
    eng::DrawCmd t;
    t.kind = eng::DrawCmd::Kind::Text;
    t.font = "fnt_SignUI_A";
    t.text = f < 10 ? "Goat Bucks 10" : "Goat Bucks 11";
    t.x = 100;
    t.y = 100;
    list.add(t);
    list.add(sprite("spr_Ball", 500, 500));
    overlay.add(rect(0, 600, 1280, 720, eng::kWhite, f / 20.0));
    kept_->draw(view, list, &overlay);
    plat::Renderer fresh(sdl_[1], catalogue_, *fonts_);
    fresh.draw(view, list, &overlay);
    ASSERT_EQ(std::memcmp(surfaces_[0]->pixels, surfaces_[1]->pixels, static_cast<size_t>(surfaces_[0]->pitch) * 720), 0)
        << "frame " << f;
  }
}

// A large card, partly see-through, partly opaque, partly half see-through,
// drawn over balls (some wholly under its opaque middle, some across its
// edge, one turned) shows the same as the card cut into small pieces, each
// drawn whole.
TEST_F(ComposeTest, ALargeCardDrawsAsItsPiecesDo) {
  constexpr int kW = 320, kH = 256, kPiece = 64;
  auto card = [](int x, int y) -> std::uint32_t {
    if (x < 20 || y < 20 || x >= kW - 20) return 0x00FFFFFFu;       // clear border
    if (y >= kH - 40) return 0x80000000u | (x * 3 % 256) << 8 | 40;  // half see-through band
    return 0xFF000000u | (x % 256) << 16 | (y % 256);                // opaque middle
  };
  addSprite("spr_Card", kW, kH, card);
  std::vector<std::string> pieces;
  for (int py = 0; py < kH; py += kPiece)
    for (int px = 0; px < kW; px += kPiece) {
      pieces.push_back("spr_CardPiece" + std::to_string(px) + "_" + std::to_string(py));
      addSprite(pieces.back().c_str(), kPiece, kPiece, [card, px, py](int x, int y) { return card(px + x, py + y); });
    }
  auto under = [&](eng::DrawList& list) {
    list.add(rect(0, 0, 1280, 720, eng::makeColor(30, 60, 90)));
    list.add(sprite("spr_Ball", 150, 100));  // under the opaque middle
    list.add(sprite("spr_Ball", 200, 120, 0.5));
    list.add(sprite("spr_Ball", 95, 200));   // across the clear border
    list.add(sprite("spr_Ball", 105, 150));  // within the card, partly under its clear border
    list.add(sprite("spr_Ball", 250, 270));  // across the half see-through band
    eng::DrawCmd turned = sprite("spr_Ball", 300, 150);
    turned.angle = 30;
    list.add(turned);
  };
  for (const double alpha : {1.0, 0.6}) {
    SCOPED_TRACE(alpha);
    eng::DrawList whole, cut;
    under(whole);
    under(cut);
    whole.add(sprite("spr_Card", 100, 50, alpha));
    size_t i = 0;
    for (int py = 0; py < kH; py += kPiece)
      for (int px = 0; px < kW; px += kPiece) cut.add(sprite(pieces[i++].c_str(), 100 + px, 50 + py, alpha));
    plat::View view;
    plat::Renderer a(sdl_[0], catalogue_, *fonts_), b(sdl_[1], catalogue_, *fonts_);
    a.draw(view, whole);
    b.draw(view, cut);
    for (int y = 0; y < 720; ++y) {
      const auto* pa = static_cast<const Uint32*>(surfaces_[0]->pixels) + y * surfaces_[0]->pitch / 4;
      const auto* pb = static_cast<const Uint32*>(surfaces_[1]->pixels) + y * surfaces_[1]->pitch / 4;
      for (int x = 0; x < 1280; ++x) ASSERT_EQ(pa[x] & 0xFFFFFF, pb[x] & 0xFFFFFF) << "at " << x << "," << y;
    }
  }
}

}  // namespace
