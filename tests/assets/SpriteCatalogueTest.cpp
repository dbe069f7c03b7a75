// The painted sprites the game names: every one exists, has a sane size,
// frame count, origin and collision box, and paints real pixels; the shared
// sprite conventions (runners, track pieces) hold; track pieces tile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/Catalogue.h"
#include "assets/Paint.h"
#include "assets/sprites/Art.h"

namespace {

// The catalogue is built on the first call and kept until the program ends, so the tests here
// share one instance and may hold references to a sprite's `def` across later calls. It is const,
// so no test can change what another one sees.
const assets::Catalogue& catalogue() {
  static const assets::Catalogue c = assets::makeCatalogue();
  return c;
}

// Every sprite name the game's rules use, and the three sky pictures.
const std::vector<std::string> kGameSprites = {"spr_BeeFlying",
                                               "spr_BlitzIcon",
                                               "spr_BlitzSignGameSummary",
                                               "spr_ClassicIcon",
                                               "spr_Classic_Icon",
                                               "spr_Cornucopia",
                                               "spr_DefaultBackgroundA",
                                               "spr_DefaultBackgroundB",
                                               "spr_DefaultBackgroundC_A",
                                               "spr_DefaultBackgroundC_B",
                                               "spr_DefaultBackgroundC_C",
                                               "spr_DefaultEnvIcon",
                                               "spr_Default_GreatGoat_Icon",
                                               "spr_DownArrow",
                                               "spr_EngFlag",
                                               "spr_FlyingGoat",
                                               "spr_Goat1",
                                               "spr_Goat1Fall",
                                               "spr_Goat1_Jump",
                                               "spr_Goat1_Jump128x128",
                                               "spr_Goat1_Walk",
                                               "spr_Goat1_Walk128x128",
                                               "spr_Goat2",
                                               "spr_Goat2Fall",
                                               "spr_Goat2_Jump",
                                               "spr_Goat2_Walk",
                                               "spr_Goat3",
                                               "spr_Goat3Fall",
                                               "spr_Goat3_Jump",
                                               "spr_Goat3_Walk",
                                               "spr_Goat4",
                                               "spr_Goat4Fall",
                                               "spr_Goat4_Jump",
                                               "spr_Goat4_Walk",
                                               "spr_GoatGoldFall",
                                               "spr_GoldGoat",
                                               "spr_GoldGoatWalk",
                                               "spr_GoldGoat_Jump",
                                               "spr_GoogleButton_Small",
                                               "spr_GoogleButton_Small_Dark",
                                               "spr_HeadButtIcon",
                                               "spr_HeadButt_InfoGraphic",
                                               "spr_Heart",
                                               "spr_House",
                                               "spr_Impact",
                                               "spr_Lock",
                                               "spr_Music_AlienWalkToWork",
                                               "spr_NoHighScore",
                                               "spr_NotBaahd_Icon",
                                               "spr_PixelBike_FlyingA_128x128",
                                               "spr_PixelBike_Icon",
                                               "spr_PixelBike_JumpA_128x128",
                                               "spr_PixelBike_JumpB_128x128",
                                               "spr_PixelBike_RunningA_128x128",
                                               "spr_PixelBike_RunningB_128x128",
                                               "spr_PixelCityIcon",
                                               "spr_PixelCity_RoadA",
                                               "spr_PixelCity_RoadA_4s",
                                               "spr_PixelCity_RoadA_4sInvert",
                                               "spr_PixelCity_RoadB",
                                               "spr_PixelCity_RoadB_4s",
                                               "spr_PixelCity_RoadB_4sInvert",
                                               "spr_PixelCity_Tree",
                                               "spr_PixleCity_Hole",
                                               "spr_PixleCity_Hole_4s",
                                               "spr_Rev_HoleC",
                                               "spr_Rev_HoleC_4s",
                                               "spr_Rev_Land01_A",
                                               "spr_Rev_Land01_A_4s",
                                               "spr_Rev_Land01_A_4sTopRow",
                                               "spr_Rev_Land01_B",
                                               "spr_Rev_Land01_B_4s",
                                               "spr_Rev_Land01_B_4sTopRow",
                                               "spr_RollingHills_PixelCity",
                                               "spr_SketchedUpIcon",
                                               "spr_Sketchy_Background_B_v2",
                                               "spr_Sketchy_Background_B_v3",
                                               "spr_Sketchy_Background_Bv4",
                                               "spr_Sketchy_Background_C",
                                               "spr_Sketchy_Hole1",
                                               "spr_Sketchy_Hole1_4s",
                                               "spr_Sketchy_Land01_A",
                                               "spr_Sketchy_Land01_A_4s",
                                               "spr_Sketchy_Land01_A_4sInvert",
                                               "spr_Sketchy_Land01_B",
                                               "spr_Sketchy_Land01_B_4s",
                                               "spr_Sketchy_Land01_B_4sInvert",
                                               "spr_SparkleTrail_B",
                                               "spr_UpArrow",
                                               "spr_Whiskey_Dog_Doodle_Flying128x128",
                                               "spr_Whiskey_Dog_Doodle_Icon",
                                               "spr_Whiskey_Dog_Doodle_Jump128x128",
                                               "spr_Whiskey_Dog_Doodle_Walk128x128",
                                               "bg_Default_Sky",
                                               "bg_Sketchy_Paper",
                                               "bg_PixelCity_Sky"};

// Names are compared letter for letter, so `PixleCity` has to keep this spelling. Being listed
// here exempts a sprite from the rule that its box may not start above the image, and holds it to
// the width and frame count in the track piece test. A new hole belongs both here and in
// kGameSprites.
const std::vector<std::string> kHoles = {"spr_Rev_HoleC",      "spr_Rev_HoleC_4s",
                                         "spr_Sketchy_Hole1",  "spr_Sketchy_Hole1_4s",
                                         "spr_PixleCity_Hole", "spr_PixleCity_Hole_4s"};

bool isHole(const std::string& n) {
  for (const auto& h : kHoles)
    if (h == n) return true;
  return false;
}

// Alpha is the top byte of a pixel. An alpha of 16 or less counts as empty, so a faint haze over
// the whole image does not pass for a painted sprite: 0x10FFFFFF adds nothing, 0x11FFFFFF adds
// one.
int opaquePixels(const assets::Image& img) {
  int n = 0;
  for (auto p : img.pixels) n += (p >> 24) > 16;
  return n;
}

TEST(SpriteCatalogue, EveryGameSpriteIsSaneAndPaints) {
  for (const auto& name : kGameSprites) {
    // Adds the sprite's name to each failure message raised in this pass of the loop; the checks
    // below do not print it themselves.
    SCOPED_TRACE(name);
    const assets::SpriteAsset* s = catalogue().sprite(name);
    // An assertion rather than an expectation, because the next line dereferences the pointer. A
    // missing name therefore ends the whole test, and the names after it in the list are not
    // looked at in that run.
    ASSERT_NE(s, nullptr);
    const eng::SpriteDef& d = s->def;
    // Compares addresses, not contents: `find` has to return a pointer to the entry held in the
    // library's own table, so an equal copy elsewhere would fail.
    EXPECT_EQ(catalogue().spriteLibrary().find(name), &catalogue().spriteLibrary().all().at(name));
    EXPECT_GE(d.width, 8);
    EXPECT_GE(d.height, 8);
    EXPECT_LE(d.width, 1280);
    EXPECT_LE(d.height, 720);
    EXPECT_GE(d.frames, 1);
    EXPECT_LE(d.frames, 32);
    EXPECT_GE(d.animSpeed, 0);
    // The upper bounds are inclusive because an origin may lie on the far edge. The 128 by 128
    // runners have theirs at y 128, one past the last pixel row.
    EXPECT_TRUE(d.originX >= 0 && d.originX <= d.width && d.originY >= 0 && d.originY <= d.height);
    const eng::Box& b = d.bbox;
    // A box with no width counts as no collision box, and its other values are left unchecked.
    // Inside the branch left < right already holds, so only the vertical order still has to be
    // tested.
    if (b.right > b.left) {
      EXPECT_GE(b.left, 0);
      EXPECT_LE(b.right, d.width);
      EXPECT_LE(b.bottom, d.height);
      EXPECT_LT(b.top, b.bottom);
      // Only holes reach above their image (see HolesCatchRunnersOnTheGround).
      if (!isHole(name)) {
        // A hole's box may have a negative top. A runner's box ends 4 units above its ground line,
        // so a hole box that began at the image's top edge would miss a runner standing at that
        // height.
        EXPECT_GE(b.top, 0);
      }
    }
    // Checked before the painting below, and fatally, so that a sprite without a paint function is
    // reported as just that.
    ASSERT_TRUE(s->paint);
    // The first and the last frame stand for the whole strip. With a single frame both values are
    // 0 and the same frame is painted twice, which does no harm.
    for (int f : {0, d.frames - 1}) {
      const assets::Image img = catalogue().paint(name, f);
      EXPECT_EQ(img.width, d.width);
      EXPECT_EQ(img.height, d.height);
      // The cast comes before the multiplication, so the product is a size_t like the vector's
      // size and no signed value is compared with an unsigned one.
      EXPECT_EQ(img.pixels.size(), static_cast<size_t>(d.width) * d.height);
      // More than a fiftieth of the area must be visible. For a 128 by 128 sprite that is 16384 /
      // 50 = 327 after integer division, so 328 pixels pass and 327 fail.
      EXPECT_GT(opaquePixels(img), d.width * d.height / 50) << "frame " << f << " is (nearly) empty";
    }
  }
}

// Every popup and panel stands on the game's one dialog: its rim and walnut
// face, where no grain or gold line falls, are those of the dialog itself.
TEST(SpriteCatalogue, EveryPopupIsTheOneDialog) {
  for (const char* name :
       {"img_GoogleSignInPopup", "img_ConfirmPopup", "ui_PauseBoard", "ui_ServicesBoard", "ui_SaveNotice"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(catalogue().sprite(name), nullptr);
    const assets::Image img = catalogue().paint(name, 0);
    assets::Image dialog(img.width, img.height);
    assets::Canvas canvas(dialog);
    // The reference is painted by the dialog's own routine at the popup's size. A new look for the
    // dialog thus needs no new numbers here, as long as the popups are still drawn with it.
    assets::art::drawDialog(canvas, 0, 0, img.width, img.height);
    const int w = img.width, h = img.height;
    // The probes sit halfway along the left, top and right sides, close to the edge and away from
    // what a popup shows in its middle. For a 400 by 300 popup they are (3, 150), (10, 150), (200,
    // 10) and (386, 150). Lettering or a button moved onto one of these points would fail the test
    // although the dialog is right.
    for (auto [x, y] :
         {std::pair{3, h / 2}, std::pair{10, h / 2}, std::pair{w / 2, 10}, std::pair{w - 14, h / 2}})
      EXPECT_EQ(img.pixels[static_cast<size_t>(y) * w + x], dialog.pixels[static_cast<size_t>(y) * w + x])
          << "at " << x << ", " << y;
  }
}

TEST(SpriteCatalogue, FramesTheRulesAskFor) {
  struct Case {
    const char* name;
    // One more than the highest frame number needed, since frames count from 0: 13 covers frames 0
    // to 12. Extra frames are accepted.
    int minFrames;
  };
  // Frame numbers that the game draws explicitly.
  const Case cases[] = {{"spr_Goat1_Jump", 13},
                        {"spr_GoldGoat_Jump", 13},
                        {"spr_EngFlag", 6},
                        {"spr_UpArrow", 2},
                        {"spr_DownArrow", 2},
                        {"spr_NoHighScore", 2},
                        {"spr_Sketchy_Background_C", 3},
                        {"spr_Sketchy_Background_B_v3", 2},
                        {"spr_Sketchy_Background_Bv4", 2},
                        {"spr_Sketchy_Background_B_v2", 2},
                        {"spr_Default_GreatGoat_Icon", 2},
                        {"spr_Whiskey_Dog_Doodle_Icon", 2},
                        {"spr_PixelBike_Icon", 2},
                        {"spr_DefaultEnvIcon", 2},
                        {"spr_SketchedUpIcon", 2},
                        {"spr_PixelCityIcon", 2},
                        {"spr_Classic_Icon", 2},
                        {"spr_NotBaahd_Icon", 2},
                        {"spr_Music_AlienWalkToWork", 2}};
  for (const auto& c : cases) {
    const auto* s = catalogue().sprite(c.name);
    ASSERT_NE(s, nullptr) << c.name;
    EXPECT_GE(s->def.frames, c.minFrames) << c.name;
  }
  // Frames that mark a state must differ from frame 0.
  for (const char* n :
       {"spr_UpArrow", "spr_NoHighScore", "spr_Default_GreatGoat_Icon", "spr_Music_AlienWalkToWork"})
    EXPECT_NE(catalogue().paint(n, 0).pixels, catalogue().paint(n, 1).pixels) << n;
  // Frames 1 to 5 are each compared with frame 0, which fits the minimum of six frames asked for
  // in the table above.
  for (int f = 1; f < 6; ++f)
    EXPECT_NE(catalogue().paint("spr_EngFlag", 0).pixels, catalogue().paint("spr_EngFlag", f).pixels);
}

TEST(SpriteCatalogue, RunnerImagesFollowTheSharedConventions) {
  struct Case {
    const char* name;
    // An exact count, unlike the minimum in the test before: a strip with additional frames fails
    // too.
    int frames;
  };
  const Case cases[] = {{"spr_Goat1_Walk128x128", 8},
                        {"spr_Goat1_Jump128x128", 4},
                        {"spr_FlyingGoat", 4},
                        {"spr_Whiskey_Dog_Doodle_Walk128x128", 8},
                        {"spr_Whiskey_Dog_Doodle_Jump128x128", 4},
                        {"spr_Whiskey_Dog_Doodle_Flying128x128", 4},
                        {"spr_PixelBike_RunningA_128x128", 8},
                        {"spr_PixelBike_RunningB_128x128", 8},
                        {"spr_PixelBike_JumpA_128x128", 4},
                        {"spr_PixelBike_JumpB_128x128", 4},
                        {"spr_PixelBike_FlyingA_128x128", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto& d = catalogue().sprite(c.name)->def;
    EXPECT_EQ(d.width, 128);
    EXPECT_EQ(d.height, 128);
    // With the origin in the middle of the bottom edge, a runner's position is the point on the
    // ground beneath it. The image then covers x - 64 to x + 64 and y - 128 to y.
    EXPECT_EQ(d.originX, 64);
    EXPECT_EQ(d.originY, 128);
    EXPECT_EQ(d.frames, c.frames);
    EXPECT_DOUBLE_EQ(d.animSpeed, 0.25);
    // The box is 72 wide and centred on the origin, 36 to each side, so it stays the same when the
    // image is mirrored about that point. As all these images share it, a change from walking to
    // jumping or flying does not by itself alter what the runner touches.
    EXPECT_EQ(d.bbox.left, 28);
    EXPECT_EQ(d.bbox.top, 20);
    EXPECT_EQ(d.bbox.right, 100);
    EXPECT_EQ(d.bbox.bottom, 124);
    // The frames animate.
    EXPECT_NE(catalogue().paint(c.name, 0).pixels, catalogue().paint(c.name, 1).pixels);
  }
  // A walking runner's feet touch its ground line: something is drawn in the last rows.
  for (const char* n :
       {"spr_Goat1_Walk128x128", "spr_Whiskey_Dog_Doodle_Walk128x128", "spr_PixelBike_RunningA_128x128"}) {
    const auto img = catalogue().paint(n, 0);
    int bottom = 0;
    // Looks at the last ten rows, 1280 pixels in all, and wants more than 20 of them over half
    // opaque. Feet that end higher up would leave the runner hovering over its ground line.
    for (int y = 118; y < 128; ++y)
      for (int x = 0; x < 128; ++x) bottom += (img.pixels[static_cast<size_t>(y) * 128 + x] >> 24) > 128;
    EXPECT_GT(bottom, 20) << n;
  }
}

TEST(SpriteCatalogue, TintedBikeLayersAreGreyAndTheDetailsCoverThemOnlyInPart) {
  for (const char* b : {"spr_PixelBike_RunningB_128x128", "spr_PixelBike_JumpB_128x128"}) {
    // Frames 0 to 3 are the whole jump strip and the first half of the eight running frames.
    for (int f = 0; f < 4; ++f) {
      const auto img = catalogue().paint(b, f);
      for (auto p : img.pixels) {
        // A fully transparent pixel shows no colour, so its colour bytes do not matter. Even the
        // faintest visible one is checked.
        if ((p >> 24) == 0) continue;
        // Below alpha the bytes are red, green and blue. 0xFF808080 passes as the darkest grey
        // allowed, while 0xFF808081 fails for its single step of blue.
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, bl = p & 0xFF;
        ASSERT_TRUE(r == g && g == bl && r >= 128) << b << " frame " << f << " has a coloured pixel";
      }
    }
  }
  // Most of the tinted layer shows through the detail layer drawn on top of it.
  const auto under = catalogue().paint("spr_PixelBike_RunningB_128x128", 0);
  const auto over = catalogue().paint("spr_PixelBike_RunningA_128x128", 0);
  int shown = 0, total = 0;
  // One index serves both images because they have the same size, 128 by 128, so it names the same
  // spot in each.
  for (size_t i = 0; i < under.pixels.size(); ++i) {
    if ((under.pixels[i] >> 24) == 0) continue;
    ++total;
    // Only a fully transparent detail pixel lets the layer beneath count as shown; a half
    // transparent one counts as cover.
    shown += (over.pixels[i] >> 24) == 0;
  }
  // Separates an empty lower layer from one that is merely covered too much, which the next check
  // alone would report alike.
  ASSERT_GT(total, 0);
  EXPECT_GT(shown, total * 7 / 10);
}

TEST(SpriteCatalogue, TrackPiecesHaveTheirSizesAndTile) {
  struct Case {
    const char* name;
    int height;
    int frames;
  };
  const Case land[] = {{"spr_Rev_Land01_A", 112, 4},
                       {"spr_Rev_Land01_B", 112, 4},
                       {"spr_Sketchy_Land01_A", 112, 4},
                       {"spr_Sketchy_Land01_B", 112, 4},
                       {"spr_PixelCity_RoadA", 112, 4},
                       {"spr_PixelCity_RoadB", 112, 4},
                       {"spr_Rev_Land01_A_4s", 56, 1},
                       {"spr_Rev_Land01_B_4s", 56, 1},
                       {"spr_Sketchy_Land01_A_4s", 56, 1},
                       {"spr_Sketchy_Land01_B_4s", 56, 1},
                       {"spr_PixelCity_RoadA_4s", 56, 1},
                       {"spr_PixelCity_RoadB_4s", 56, 1},
                       {"spr_Rev_Land01_A_4sTopRow", 56, 1},
                       {"spr_Rev_Land01_B_4sTopRow", 56, 1},
                       {"spr_Sketchy_Land01_A_4sInvert", 56, 1},
                       {"spr_Sketchy_Land01_B_4sInvert", 56, 1},
                       {"spr_PixelCity_RoadA_4sInvert", 56, 1},
                       {"spr_PixelCity_RoadB_4sInvert", 56, 1}};
  // The solid surface over a few columns: the first row, from the ground side,
  // that is opaque across all of them (single grass blades do not count).
  auto surface = [](const assets::Image& img, int x0, int x1, bool fromTop) {
    // `k` is the depth below the surface side, not a row number. For a 56 high piece read from the
    // bottom, k 0 is row 55 and k 1 is row 54, so depths of upright and turned pieces mean the
    // same thing.
    for (int k = 0; k < img.height; ++k) {
      const int y = fromTop ? k : img.height - 1 - k;
      bool solid = true;
      // Both end columns are included, so 0 to 5 is six columns, and the first pixel that is not
      // opaque enough ends the row.
      for (int x = x0; x <= x1 && solid; ++x)
        solid = (img.pixels[static_cast<size_t>(y) * img.width + x] >> 24) > 128;
      if (solid) return k;
    }
    // No row was solid. The height is one more than the deepest possible `k`, so it cannot be
    // mistaken for a surface that was found.
    return img.height;
  };
  for (const auto& c : land) {
    SCOPED_TRACE(c.name);
    const auto& d = catalogue().sprite(c.name)->def;
    EXPECT_EQ(d.width, 128);
    EXPECT_EQ(d.height, c.height);
    EXPECT_EQ(d.frames, c.frames);
    // Track pieces are placed by their top left corner, unlike the runners, which stand on the
    // middle of their bottom edge.
    EXPECT_EQ(d.originX, 0);
    EXPECT_EQ(d.originY, 0);
    EXPECT_EQ(d.bbox.top, 0);
    EXPECT_EQ(d.bbox.bottom, c.height);
    // The name alone decides which way up a piece is measured. A turned piece has its surface
    // along the bottom edge, so a new one needs `TopRow` or `Invert` in its name or it is read
    // from the wrong side.
    const bool turned = std::string(c.name).find("TopRow") != std::string::npos ||
                        std::string(c.name).find("Invert") != std::string::npos;
    for (int f = 0; f < c.frames; ++f) {
      // The left six columns of a piece meet the right six of its neighbour, so their surface
      // depths may differ by two rows at most: 20 against 22 passes, 20 against 23 fails.
      const auto img = catalogue().paint(c.name, f);
      // The surface line meets itself across the join of two pieces.
      EXPECT_LE(std::abs(surface(img, 0, 5, !turned) - surface(img, 122, 127, !turned)), 2) << "frame " << f;
      // Solid ground under the surface, over the whole width.
      const int far = turned ? 2 : c.height - 3;
      // Samples 16 columns, 0 to 120, in the third row from the edge opposite the surface: row 109
      // of a 112 high piece, 53 of a 56 high one, and row 2 when turned. Alpha must be exactly 255
      // here, so nothing behind the ground shines through.
      for (int x = 0; x < 128; x += 8) EXPECT_EQ(img.pixels[static_cast<size_t>(far) * 128 + x] >> 24, 255u);
    }
  }
  // A hole is as wide as a piece of land, so it can take the place of one in a row without
  // shifting its neighbours.
  for (const auto& h : kHoles) {
    const auto& d = catalogue().sprite(h)->def;
    EXPECT_EQ(d.width, 128) << h;
    EXPECT_EQ(d.frames, 1) << h;
  }
}

// The runner's box on its ground line reaches into the hole's box; a runner
// at the top of its jump is clear of it, and so is one over the land beside it.
TEST(SpriteCatalogue, HolesCatchRunnersOnTheGround) {
  const auto& runner = catalogue().sprite("spr_Goat1_Walk128x128")->def;
  // Moves a sprite's box from image coordinates into the scene by adding the position less the
  // origin. The runner at (1064, 608) gets left 1064 - 64 + 28 = 1028, right 1100, top 608 - 128 +
  // 20 = 500 and bottom 604.
  auto boxAt = [](const eng::SpriteDef& d, double x, double y) {
    return eng::Box{x - d.originX + d.bbox.left, y - d.originY + d.bbox.top, x - d.originX + d.bbox.right,
                    y - d.originY + d.bbox.bottom};
  };
  struct Case {
    const char* hole;
    // Serves both as the y the hole is placed at and as the runner's ground line, so the two are
    // compared as they would meet on one lane.
    double row;
  };
  for (const Case& c :
       {Case{"spr_Rev_HoleC", 608}, Case{"spr_Sketchy_Hole1", 1328}, Case{"spr_PixleCity_Hole", 608},
        Case{"spr_Rev_HoleC_4s", 1744}, Case{"spr_PixleCity_Hole_4s", 2064}}) {
    SCOPED_TRACE(c.hole);
    const auto& hole = catalogue().sprite(c.hole)->def;
    const eng::Box h = boxAt(hole, 1000, c.row);
    // The runner's box ends at row - 4, so the hole's box has to begin higher than that for the
    // two to meet.
    EXPECT_TRUE(boxAt(runner, 1064, c.row).overlaps(h));              // over the middle, on the ground
    // Raised by 208, the runner's box ends at row - 212. This limits how far up a hole's box may
    // reach before it would catch a runner in mid jump.
    EXPECT_FALSE(boxAt(runner, 1064, c.row - 208).overlaps(h));       // at the top of a jump
    // At x 960 the runner's box ends at 996, 4 short of the hole's left side at 1000. A hole box
    // that stuck out sideways would catch runners still on land.
    EXPECT_FALSE(boxAt(runner, 1000 - 40, c.row).overlaps(h));        // on the land before it
    // The mirror case: at x 1168 the runner's box starts at 1132, 4 beyond the hole's 128 units,
    // which end at 1128.
    EXPECT_FALSE(boxAt(runner, 1000 + 128 + 40, c.row).overlaps(h));  // on the land after it
  }
}

}  // namespace
