// The stage changes: the middle bar's switch to the bonus stage, the goat
// that walks in with it, and the fade overlays.
#include <gtest/gtest.h>

#include "BonusWorld.h"
#include "blitz/MiddleBarTransition.h"
#include "blitz/RevClip.h"
#include "blitz/TransitionFade.h"
#include "blitz/TransitionFade4s.h"
#include "blitz/TransitionGoat.h"
#include "blitz/TransitionKestrunRevClip.h"

using bonus_test::BlitzWorld;

namespace {

// Stands in for the main menu's Blitz sign, which the clip watches for.
class KestrunsRev : public eng::Kind<KestrunsRev, eng::Entity> {
 public:
  static constexpr const char* TypeName = "KestrunsRev";
};

// A bare scene holding only what a test puts in it.
struct BareScene : testing_support::TestWorld {
  // The layer is added after entering the scene because it belongs to that scene. The clip is
  // expected to appear on it.
  BareScene() : TestWorld(bonus_test::blitzOptions()) {
    enter("rm_Bare");
    game->scene().addLayer("Clip", -100);
  }
};

}  // namespace

TEST(MiddleBar, SwitchesToStageTwoWithThreeLivesWhenItReachesTheMiddle) {
  BlitzWorld w(/*playIntro=*/0);
  w.step(2);
  auto* bar = w.first<MiddleBarTransition>();
  auto* goat = w.first<TransitionGoat>();
  ASSERT_TRUE(bar && goat);
  const double barX = bar->x, goatX = goat->x;

  // Nothing moves until stage 1 is won.
  w.step(100);
  ASSERT_EQ(w.gs.Stage, 1);
  EXPECT_EQ(bar->x, barX);
  EXPECT_EQ(goat->x, goatX);

  w.gs.Score = 7;
  w.gs.Lives = 2;  // above the floor, so only the switch sets it to 3
  w.gs.StartTransition = 1;
  double lastBarX = bar->x;
  bool goatWaited = false;
  // Steps one frame at a time until the switch, checking that the bar moves exactly 10 left per
  // frame and that neither the bar nor the goat passes its stopping place.
  while (w.gs.Stage == 1) {
    w.step();
    ASSERT_LT(w.game->frame(), 1000);
    // The bar and the goat are gone on the frame of the switch, so their pointers must not be read
    // after it.
    if (w.gs.Stage != 1) break;
    EXPECT_EQ(bar->x, lastBarX - 10);
    EXPECT_GE(bar->x, MiddleBarTransition::Middle);
    EXPECT_GE(goat->x, TransitionGoat::StopX);
    goatWaited = goatWaited || goat->x == TransitionGoat::StopX;
    lastBarX = bar->x;
    EXPECT_EQ(w.gs.Lives, 2);
  }
  EXPECT_TRUE(goatWaited) << "the goat stands in the middle before the bar arrives";
  // The frame of the switch.
  EXPECT_EQ(w.gs.Stage, 2);
  EXPECT_EQ(w.gs.Lives, 3);
  // The bonus stage starts its counter from the score reached in stage 1, here 7.
  EXPECT_EQ(w.gs.Counter, 7);
  EXPECT_EQ(w.first<MiddleBarTransition>(), nullptr);
  EXPECT_EQ(w.first<TransitionGoat>(), nullptr);
  ASSERT_NE(w.first<TransitionFade>(), nullptr);
  EXPECT_EQ(w.first<TransitionFade>()->Start, 1);
  EXPECT_EQ(w.first<TransitionFade4s>()->Start, 0);
  // At 0.15 a frame the fade passes 1 on its seventh step (1.05), so 8 frames are enough for it to
  // go.
  EXPECT_TRUE(w.stepUntil([&] { return w.first<TransitionFade>() == nullptr; }, 8));
}

TEST(FadeOverlays, DarkenByTheirStepAndGoOncePastFullyDark) {
  const struct {
    const char* type;
    double step;
    // An overlay goes on the step that takes it past 1. At 0.15 the sixth frame shows 0.9 and the
    // seventh would be 1.05. At 0.1 the tenth frame is still shown, as ten additions of 0.1 do not
    // exceed 1.
    int framesShown;  // frames drawn after starting, before the one it goes in
  } cases[] = {{"TransitionFade", 0.15, 6}, {"TransitionFade4s", 0.1, 10}, {"TransitionKestrunRevClip", 0.15, 6}};
  for (const auto& c : cases) {
    BareScene w;
    auto* overlay = static_cast<FadeOverlay*>(w.game->scene().spawnByName(c.type, 0, 0, "Transitions"));
    ASSERT_NE(overlay, nullptr) << c.type;
    // Some overlays wait for Start to be set and others begin on their own, so the idle check
    // applies only to those that wait.
    const bool startsByItself = overlay->Start == 1;
    if (!startsByItself) {
      // Idle, it stays and is drawn fully transparent.
      w.step(30);
      ASSERT_TRUE(overlay->alive()) << c.type;
      ASSERT_EQ(w.drawn().sprites("FadeOverlay").size(), 1u) << c.type;
      EXPECT_EQ(w.drawn().sprites("FadeOverlay")[0]->alpha, 0) << c.type;
      overlay->Start = 1;
    }
    std::vector<double> opacities;
    // The handle turns false once the overlay is destroyed, which ends the loop without touching
    // the dead object.
    const eng::Handle<FadeOverlay> h(overlay);
    for (int i = 0; i < 20 && h; ++i) {
      w.step();
      for (const eng::DrawCmd* d : w.drawn().sprites("FadeOverlay")) {
        EXPECT_EQ(d->tint, eng::kBlack);
        opacities.push_back(d->alpha);
      }
    }
    ASSERT_EQ(static_cast<int>(opacities.size()), c.framesShown) << c.type;
    EXPECT_NEAR(opacities.front(), c.step, 1e-12) << c.type;
    EXPECT_LE(opacities.back(), 1) << c.type;
  }
}

TEST(RevClip, FollowsTheFadeAndLastsOnlyWhileTheBlitzSignIsUp) {
  for (bool signUp : {true, false}) {
    BareScene w;
    if (signUp) w.game->scene().spawnAtDepth<KestrunsRev>(0, 0, 0);
    w.game->scene().spawn<TransitionKestrunRevClip>(0, 0, "Transitions");
    ASSERT_TRUE(w.stepUntil([&] { return w.first<TransitionKestrunRevClip>() == nullptr; }, 10));
    // The extra frames give a clip without its sign time to notice and go, so the lookup below
    // sees the settled state.
    w.step(3);
    RevClip* clip = w.first<RevClip>();
    if (signUp) {
      ASSERT_NE(clip, nullptr);
      EXPECT_EQ(clip->layer(), "Clip");
      EXPECT_EQ(clip->x, 0);
      EXPECT_EQ(clip->y, 0);
    } else {
      EXPECT_EQ(clip, nullptr) << "without the Blitz sign the clip goes at once";
    }
  }
}

TEST(TransitionGoat, DrawnMirroredInTheChosenSkin) {
  const struct {
    double skin;
    std::vector<std::pair<std::string, eng::Color>> layers;
  } cases[] = {
      {0, {{"spr_Goat1_Walk128x128", eng::kWhite}}},
      {1, {{"spr_Whiskey_Dog_Doodle_Walk128x128", eng::kWhite}}},
      {2, {{"spr_PixelBike_JumpB_128x128", eng::kRed}, {"spr_PixelBike_JumpA_128x128", eng::kWhite}}},
  };
  for (const auto& c : cases) {
    BlitzWorld w(/*playIntro=*/0);
    w.gs.GoatSkin = c.skin;
    w.step(2);
    std::vector<std::pair<std::string, eng::Color>> mirrored;
    // A horizontal scale of -1 tells the walking goat apart from the other sprites. The list keeps
    // drawing order, so for the bike the red layer must come first and the white one on top.
    for (const eng::DrawCmd& d : w.drawn().cmds())
      if (d.kind == eng::DrawCmd::Kind::Sprite && d.scaleX == -1) mirrored.push_back({d.sprite->name, d.tint});
    EXPECT_EQ(mirrored, c.layers) << "skin " << c.skin;
  }
}
