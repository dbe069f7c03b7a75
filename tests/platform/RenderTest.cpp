// The renderer on a software surface: scene commands go through the shown
// camera, turns are counterclockwise, tints are the game's colours, and
// what lies outside the camera is not drawn.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "platform/Renderer.h"

namespace {

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_TRUE(sdl_);
    // A plain white bar, 20 wide and 10 high, its origin at the top-left corner.
    eng::SpriteDef def;
    def.name = "spr_Bar";
    def.width = 20;
    def.height = 10;
    def.bbox = {0, 0, 20, 10};
    catalogue_.addSprite({def, [](assets::Image& img, int) {
                            for (auto& p : img.pixels) p = 0xFFFFFFFF;
                          }});
    fonts_ = std::make_unique<plat::FontBook>();
    renderer_ = std::make_unique<plat::Renderer>(sdl_, catalogue_, *fonts_);
  }
  void TearDown() override {
    renderer_.reset();
    fonts_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    TTF_Quit();
    SDL_Quit();
  }

  // The screen as 0xRRGGBB.
  Uint32 at(int x, int y) const {
    auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFF;
  }
  eng::DrawCmd bar(double x, double y) const {
    eng::DrawCmd c;
    c.sprite = catalogue_.spriteLibrary().find("spr_Bar");
    c.x = x;
    c.y = y;
    return c;
  }
  static eng::DrawCmd rect(double x1, double y1, double x2, double y2, eng::Color color, bool screen = false) {
    eng::DrawCmd c;
    c.kind = eng::DrawCmd::Kind::Rect;
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.color = color;
    c.screenSpace = screen;
    return c;
  }
  static plat::View fullView() {
    plat::View v;
    v.background = eng::makeColor(0, 0, 64);
    return v;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  assets::Catalogue catalogue_;
  std::unique_ptr<plat::FontBook> fonts_;
  std::unique_ptr<plat::Renderer> renderer_;
};

constexpr Uint32 kBackground = 0x000040;
constexpr Uint32 kRedScreen = 0xFF0000;

}  // namespace

TEST_F(RenderTest, SmallerCameraIsScaledIntoItsViewportAndCutToIt) {
  // An 800 x 480 camera shown 1.5 times larger, centred: x 40 .. 1240.
  plat::View v = fullView();
  v.camera = {0, 0, 800, 480, true};
  v.viewport = {40, 0, 1200, 720, 1.5};
  eng::DrawList list;
  list.add(rect(100, 100, 110, 110, eng::kRed));
  list.add(rect(-100, 300, 20, 310, eng::kRed));  // reaches into the bar left of the picture
  list.add(rect(0, 700, 10, 710, eng::kRed, true));
  renderer_->draw(v, list);

  EXPECT_EQ(at(197, 157), kRedScreen);  // (100, 100) -> (190, 150), 15 pixels a side
  EXPECT_EQ(at(186, 157), kBackground);
  EXPECT_EQ(at(20, 460), kBackground);  // cut at the viewport
  EXPECT_EQ(at(50, 460), kRedScreen);
  EXPECT_EQ(at(5, 705), kRedScreen);  // screen space ignores the camera
}

TEST_F(RenderTest, SpritesTurnCounterclockwiseAboutTheirOriginAndTakeTheirTint) {
  eng::DrawList list;
  auto turned = bar(400, 400);
  turned.angle = 90;
  turned.tint = eng::kRed;  // 0x0000FF in the game's blue-green-red order
  list.add(turned);
  auto mirrored = bar(800, 400);
  mirrored.scaleX = -1;
  mirrored.tint = eng::kYellow;
  list.add(mirrored);
  renderer_->draw(fullView(), list);

  // Turned a quarter counterclockwise, the bar points up from its origin.
  EXPECT_EQ(at(405, 385), kRedScreen);
  EXPECT_EQ(at(405, 405), kBackground);
  EXPECT_EQ(at(395, 385), kBackground);
  // Mirrored, it extends left of its origin.
  EXPECT_EQ(at(790, 405), 0xFFFF00u);
  EXPECT_EQ(at(810, 405), kBackground);
}

TEST_F(RenderTest, OnlyWhatTheCameraSeesIsDrawnAndTextsAreRenderedOnce) {
  plat::View v = fullView();
  v.camera = {1000, 0, 1280, 720, true};
  eng::DrawList list;
  list.add(bar(500, 100));   // left of the camera
  list.add(bar(1500, 100));  // inside
  list.add(bar(2270, 100));  // just inside the right edge
  list.add(bar(2300, 100));  // right of it
  eng::DrawCmd text;
  text.kind = eng::DrawCmd::Kind::Text;
  text.font = "fnt_SignUI_A";
  text.text = "Goat Bucks: 150";
  text.x = 1100;
  text.y = 300;
  list.add(text);

  renderer_->draw(v, list);
  EXPECT_EQ(renderer_->drawnLastFrame(), 3);
  EXPECT_EQ(at(505, 105), 0xFFFFFFu);  // scene 1505 lands at 505

  // Another colour, another frame: the same texture serves.
  text.color = eng::kYellow;
  eng::DrawList again;
  again.add(text);
  renderer_->draw(v, again);
  renderer_->draw(v, again);
  EXPECT_EQ(renderer_->cachedTexts(), 1u);
  EXPECT_EQ(renderer_->drawnLastFrame(), 1);
}
