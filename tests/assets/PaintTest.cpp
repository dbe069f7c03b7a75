// The painting toolkit: coverage-correct shapes, "over" blending in straight
// alpha, the fill rule, outlines, mirroring and the sprite builder.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "assets/Paint.h"

namespace {

using assets::Canvas;
using assets::Fill;
using assets::Image;

double alphaSum(const Image& img) {
  double s = 0;
  for (auto p : img.pixels) s += (p >> 24) / 255.0;
  return s;
}

std::uint32_t at(const Image& img, int x, int y) { return img.pixels[static_cast<size_t>(y) * img.width + x]; }

TEST(Paint, ShapesCoverTheirAreaWithSoftEdges) {
  struct Case {
    const char* what;
    std::function<void(Canvas&)> draw;
    double area;
  };
  const double pi = 3.14159265358979;
  const Case cases[] = {
      {"circle", [](Canvas& c) { c.fillCircle(32, 32, 20, 0xFF0000); }, pi * 400},
      {"ellipse turned", [](Canvas& c) { c.fillEllipse(32, 32, 24, 10, 0xFF0000, 30); }, pi * 240},
      {"rect at half pixels", [](Canvas& c) { c.fillRect(10.5, 10.5, 20, 30, 0xFF0000); }, 600},
      {"polygon", [](Canvas& c) { c.fillPolygon({{8, 8}, {56, 8}, {8, 56}}, 0xFF0000); }, 48 * 48 / 2.0},
      {"line", [](Canvas& c) { c.line(10, 32, 54, 32, 6, 0xFF0000); }, 44 * 6 + pi * 9},
      {"scaled and turned", [](Canvas& c) {
         c.translate(32, 32);
         c.rotate(45);
         c.scale(2);
         c.fillRect(-5, -5, 10, 10, 0xFF0000);
       }, 400},
  };
  for (const auto& k : cases) {
    Image img(64, 64);
    Canvas c(img);
    k.draw(c);
    EXPECT_NEAR(alphaSum(img), k.area, k.area * 0.03) << k.what;
  }
  // Edges are anti-aliased: a circle has partly covered pixels on its rim.
  Image img(64, 64);
  Canvas c(img);
  c.fillCircle(32, 32, 20, 0x00FF00);
  int partial = 0;
  for (auto p : img.pixels) partial += (p >> 24) > 0 && (p >> 24) < 255;
  EXPECT_GT(partial, 40);
  EXPECT_EQ(at(img, 32, 32), 0xFF00FF00u);
  EXPECT_EQ(at(img, 2, 2), 0u);
}

TEST(Paint, OverBlendsInStraightAlpha) {
  Image img(4, 1);
  Canvas c(img);
  c.fillRect(0, 0, 4, 1, 0x0000FF);                // opaque blue
  c.fillRect(0, 0, 2, 1, Fill(0xFF0000, 0.5));     // half red over it
  EXPECT_EQ(at(img, 0, 0), 0xFF800080u);  // (128, 0, 128), opaque
  Image clear(2, 1);
  Canvas cc(clear);
  cc.fillRect(0, 0, 1, 1, Fill(0xFF0000, 0.5));    // onto nothing: colour kept, alpha halved
  EXPECT_EQ(at(clear, 0, 0) & 0xFFFFFF, 0xFF0000u);
  EXPECT_NEAR(static_cast<int>(at(clear, 0, 0) >> 24), 128, 1);
  cc.fillRect(0, 0, 1, 1, Fill(0xFF0000, 0.5));    // twice: 0.75
  EXPECT_NEAR(static_cast<int>(at(clear, 0, 0) >> 24), 191, 1);
  EXPECT_EQ(at(clear, 1, 0), 0u);
}

TEST(Paint, GradientsAndTheNonZeroRule) {
  Image img(100, 10);
  Canvas c(img);
  c.fillRect(0, 0, 100, 10, Fill::linear(0, 0, 100, 0, 0x000000, 0xFFFFFF));
  EXPECT_LT((at(img, 2, 5) >> 16) & 0xFF, 10u);
  EXPECT_GT((at(img, 97, 5) >> 16) & 0xFF, 245u);
  EXPECT_NEAR(static_cast<int>((at(img, 50, 5) >> 16) & 0xFF), 128, 3);

  // A square with a reversed inner square leaves a hole; two same-way squares do not.
  Image ring(40, 40);
  Canvas rc(ring);
  assets::Path p;
  p.polygon({{0, 0}, {40, 0}, {40, 40}, {0, 40}});
  p.polygon({{10, 10}, {10, 30}, {30, 30}, {30, 10}});
  rc.fillPath(p, 0xFFFFFF);
  EXPECT_EQ(at(ring, 20, 20), 0u);
  EXPECT_EQ(at(ring, 5, 5) >> 24, 255u);
}

TEST(Paint, OutlineGrowsTheShapeBehindIt) {
  Image img(40, 40);
  Canvas c(img);
  c.fillCircle(20, 20, 10, 0xFFFFFF);
  const double before = alphaSum(img);
  assets::outline(img, 0x000000, 3);
  EXPECT_NEAR(alphaSum(img), 3.14159265 * 13 * 13, 3.14159265 * 13 * 13 * 0.05);
  EXPECT_GT(alphaSum(img), before);
  EXPECT_EQ(at(img, 20, 20), 0xFFFFFFFFu);  // the shape itself stays on top
  EXPECT_EQ(at(img, 20, 8) & 0xFFFFFF, 0u);  // the ring is the outline colour
  EXPECT_EQ(at(img, 20, 8) >> 24, 255u);
}

TEST(Paint, MirrorAndNearestScale) {
  Image img(3, 2);
  img.pixels = {1, 2, 3, 4, 5, 6};
  assets::mirrorX(img);
  EXPECT_EQ(img.pixels, (std::vector<std::uint32_t>{3, 2, 1, 6, 5, 4}));
  assets::mirrorY(img);
  EXPECT_EQ(img.pixels, (std::vector<std::uint32_t>{6, 5, 4, 3, 2, 1}));
  const Image big = assets::scaleNearest(img, 2);
  EXPECT_EQ(big.width, 6);
  EXPECT_EQ(at(big, 1, 1), 6u);
  EXPECT_EQ(at(big, 5, 3), 1u);
}

TEST(Paint, SpriteBuilderDescribesAndPaints) {
  const assets::SpriteAsset a = assets::sprite("spr_Test", 20, 10)
                                    .centred()
                                    .frames(3)
                                    .speed(0.5)
                                    .paint([](Canvas& c, int f) { c.fillRect(0, 0, 1 + f, 1, 0xFFFFFF); });
  EXPECT_EQ(a.def.originX, 10);
  EXPECT_EQ(a.def.originY, 5);
  EXPECT_EQ(a.def.frames, 3);
  EXPECT_EQ(a.def.bbox.right, 20);  // the whole image unless told otherwise
  EXPECT_EQ(a.def.bbox.bottom, 10);
  Image img(20, 10);
  a.paint(img, 4);  // past the last frame: wraps round to frame 1
  EXPECT_NEAR(alphaSum(img), 2, 0.01);
  // A builder given no painter leaves the sprite blank instead of failing.
  const assets::SpriteAsset blank = assets::sprite("spr_Blank", 4, 4).paintImage({});
  EXPECT_FALSE(blank.paint);
}

}  // namespace
