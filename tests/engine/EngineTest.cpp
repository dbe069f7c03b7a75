// Scenario tests of the runtime: a probe entity records what reaches it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Game.h"

namespace {

using eng::Entity;
using eng::Game;
using eng::Kind;

// Runs the engine frame by frame and reads back what happened and in which order. Fixture builds a
// Game over a few sprites and sounds and provides its own string log as a service; Probe fetches
// that log through the game and adds a "name:event" line from each of its callbacks. A test fills
// its scene through layouts registered before start or by spawning afterwards, usually clears the
// log, then steps and compares or counts lines. One call to step is one frame, so the number of
// steps is the clock of the timer, touch and animation tests.
struct Fixture {
  eng::SpriteLibrary sprites;
  eng::SoundLibrary sounds;
  std::unique_ptr<Game> game;
  std::vector<std::string> log;

  Fixture() {
    eng::SpriteDef box{"box", 10, 10, 0, 0, 1, {0, 0, 10, 10}, 0};
    sprites.add(box);
    // The origin lies in the middle at 10, 10, the collision box runs from 2 to 18 both ways, and
    // four frames advance by half a frame per step. The box and animation tests calculate with
    // these numbers.
    eng::SpriteDef centred{"centred", 20, 20, 10, 10, 4, {2, 2, 18, 18}, 0.5};
    sprites.add(centred);
    // An empty box leaves the sprite without collision, so an entity showing it has no box at all.
    sprites.add(eng::SpriteDef{"picture", 50, 50, 0, 0, 1, {}, 0});
    // Lengths are in frames; the sound test relies on blip ending after 30.
    sounds.add("blip", 30);
    sounds.add("song", 600);
    game = std::make_unique<Game>(sprites, sounds, 7);
    game->provide(log);
  }
};

// Listens for overlaps with its own type, so when two probes meet each of them logs it. The name
// is set in the function passed to the spawn call, which runs before onCreate, so even the create
// line carries it.
class Probe : public Kind<Probe, Entity> {
 public:
  static constexpr const char* TypeName = "Probe";
  Probe() {
    setSprite("box");
    listenOverlap<Probe>();
  }
  std::vector<std::string>& log() const { return game().service<std::vector<std::string>>(); }
  void note(const std::string& what) const { log().push_back(name + ":" + what); }
  std::string name = "p";
  void onCreate() override { note("create"); }
  void onUpdate() override { note("update"); }
  void onDraw() override { note("draw"); }
  void onTimer(int i) override { note("timer" + std::to_string(i)); }
  void onOverlap(Entity&) override { note("overlap"); }
  void onPress(const eng::Touch&) override { note("press"); }
  void onRelease(const eng::Touch&) override { note("release"); }
  void onHold(const eng::Touch&) override { note("hold"); }
  void onGlobalRelease(const eng::Touch&) override { note("grelease"); }
  void onTap(const eng::Touch&) override { note("tap"); }
  void onKey(const std::string& k) override { note("key" + k); }
};

// Adds nothing but a type of its own, to show that groups, searches and layouts treat it as a
// Probe as well. It logs under the default name "p".
class SubProbe : public Kind<SubProbe, Probe> {
 public:
  static constexpr const char* TypeName = "SubProbe";
};

// The persistent flag is what carries it over a change of scene. It writes no log, so the tests
// follow it through a handle.
class Keeper : public Kind<Keeper, Entity> {
 public:
  static constexpr const char* TypeName = "Keeper";
  Keeper() { persistent = true; }
};

TEST(Engine, OneFrameRunsCallbacksInOrder) {
  Fixture f;
  f.game->registry().scene("room").layouts.push_back([](eng::Scene& s) {
    s.spawnAtDepth<Probe>(0, 0, 0, [](Probe& p) {
      p.name = "a";
      p.setTimerFrames(0, 1);
      p.hspeed = 3;
    });
    s.spawnAtDepth<Probe>(5, 5, 0, [](Probe& p) { p.name = "b"; });
  });
  f.game->registry().scene("room").creationSteps.push_back([&](eng::Scene&) { f.log.push_back("step"); });
  f.game->start("room");
  // Every placed entity exists before the first create; creation steps come last.
  EXPECT_EQ(f.log, (std::vector<std::string>{"a:create", "b:create", "step"}));
  f.log.clear();

  eng::FrameInput in;
  in.keys.push_back("Q");
  f.game->step(in);
  EXPECT_EQ(f.log, (std::vector<std::string>{"a:timer0", "a:keyQ", "b:keyQ", "a:update", "b:update",
                                             "a:overlap", "b:overlap", "a:draw", "b:draw"}));
  EXPECT_EQ(f.game->scene().first<Probe>()->x, 3);  // velocity motion after updates
}

TEST(Engine, SceneChangeAfterDrawKeepsPersistentEntities) {
  Fixture f;
  f.game->registry().scene("one").layouts.push_back([](eng::Scene& s) {
    s.spawnAtDepth<Keeper>(1, 2, 5);
    s.spawnAtDepth<Probe>(0, 0, 0);
  });
  f.game->registry().scene("two").layouts.push_back([](eng::Scene& s) { s.spawnAtDepth<SubProbe>(0, 0, 0); });
  f.game->start("one");
  eng::Handle<Keeper> keeper = f.game->scene().first<Keeper>();
  eng::Handle<Probe> probe = f.game->scene().first<Probe>();
  // Only asks for the change. The scene is swapped at the end of the next step, which is why that
  // step still logs a draw.
  f.game->gotoScene("two");
  f.log.clear();
  f.game->step();
  // The frame finished in the old scene, draw included.
  EXPECT_NE(std::find(f.log.begin(), f.log.end(), "p:draw"), f.log.end());
  EXPECT_EQ(f.game->sceneName(), "two");
  ASSERT_TRUE(keeper);
  EXPECT_EQ(keeper->x, 1);
  EXPECT_FALSE(probe);  // the old scene's entity is gone; its handle resolves to nothing
  f.game->restartScene();
  // The restart also waits for the step. Keeper survives it, while the SubProbe is removed and
  // placed again by the layout, so there is one and not two.
  f.game->step();
  EXPECT_TRUE(keeper);
  EXPECT_EQ(f.game->scene().count<SubProbe>(), 1);
}

TEST(Engine, TypeGroupsIncludeKindsAndRemovalIsImmediate) {
  Fixture f;
  // A scene name without registered layouts starts as a scene with nothing in it.
  f.game->start("empty");
  auto& s = f.game->scene();
  auto& p = s.spawnAtDepth<Probe>(0, 0, 0);
  auto& q = s.spawnAtDepth<SubProbe>(0, 0, 0);
  EXPECT_EQ(s.count<Probe>(), 2);
  EXPECT_EQ(s.count<SubProbe>(), 1);
  EXPECT_TRUE(q.is<Probe>());
  EXPECT_FALSE(p.is<SubProbe>());
  // Takes effect at once: the count and the search below no longer see the entity, with no step in
  // between.
  p.destroy();
  EXPECT_EQ(s.count<Probe>(), 1);
  EXPECT_EQ(s.first<Probe>(), &q);
  f.game->step();
  // The one left is a SubProbe, so looking up by the name of a type finds its subtypes as well.
  EXPECT_EQ(s.byTypeName("Probe").size(), 1u);
}

TEST(Engine, TimersCountAtTargetOrMeasuredRate) {
  Fixture f;
  f.game->start("empty");
  auto& p = f.game->scene().spawnAtDepth<Probe>(0, 0, 0);
  f.game->setMeasuredFps(30);
  // A measured timer turns seconds into frames at the measured rate, 1.0 * 30 = 30, and a target
  // timer at 60 frames a second, 0.2 * 60 = 12.
  p.setTimer(0, 1.0, eng::TimerRate::Measured);
  p.setTimer(1, 0.2, eng::TimerRate::Target);
  EXPECT_EQ(p.timerFrames(0), 30);
  EXPECT_EQ(p.timerFrames(1), 12);
  f.log.clear();
  // Eleven steps leave one frame on timer 1, so it stays silent until the twelfth.
  for (int i = 0; i < 11; ++i) f.game->step();
  EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "p:timer1"), 0);
  f.game->step();
  EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "p:timer1"), 1);
  // With the 12 steps before, this makes 30, the frame in which timer 0 fires.
  for (int i = 0; i < 18; ++i) f.game->step();
  EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "p:timer0"), 1);
  // A timer that has fired reads -1, which means it is not running.
  EXPECT_EQ(p.timerFrames(0), -1);
}

TEST(Engine, OverlapAndPointTestsUseBoxOriginAndScale) {
  Fixture f;
  f.game->start("empty");
  auto& s = f.game->scene();
  auto& a = s.spawnAtDepth<Probe>(100, 100, 0);
  a.setSprite("centred");
  a.scaleX = -2;  // mirrored and doubled: box 100 + (2..18 - 10) * -2 = 84..116
  auto box = a.box();
  ASSERT_TRUE(box);
  EXPECT_DOUBLE_EQ(box->left, 84);
  EXPECT_DOUBLE_EQ(box->right, 116);
  // The vertical scale is still 1, so top and bottom are 100 + (2 - 10) and 100 + (18 - 10).
  EXPECT_DOUBLE_EQ(box->top, 92);
  EXPECT_DOUBLE_EQ(box->bottom, 108);
  EXPECT_TRUE(a.containsPoint(84, 92));
  EXPECT_FALSE(a.containsPoint(116, 100));  // right edge is outside
  EXPECT_EQ(s.at<Probe>(90, 100), &a);
  auto& none = s.spawnAtDepth<Probe>(0, 0, 0);
  none.setSprite("picture");  // no collision box at all
  EXPECT_FALSE(none.box());
  auto& b = s.spawnAtDepth<Probe>(116, 100, 0);  // touches at the edge only
  EXPECT_FALSE(a.overlaps(b));
  // Now its box runs from 115 to 125 and shares the strip from 115 to 116 with the other.
  b.x = 115;
  EXPECT_TRUE(a.overlaps(b));
}

TEST(Engine, OverlapPassFindsFarApartPairsOnly) {
  Fixture f;
  f.game->start("empty");
  auto& s = f.game->scene();
  for (int i = 0; i < 50; ++i)
    s.spawnAtDepth<Probe>(i * 1000.0, 0, 0, [i](Probe& p) { p.name = std::to_string(i); });
  // Only the probe at 49000 reaches this far, with a box up to 49010. The others stand 1000 apart
  // and are 10 wide, so no second pair can meet.
  s.spawnAtDepth<Probe>(49005, 5, 0, [](Probe& p) { p.name = "near"; });
  f.log.clear();
  f.game->step();
  EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "49:overlap"), 1);
  EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "near:overlap"), 1);
  EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "0:overlap"), 0);
}

TEST(Engine, PressTapAndHoldWithTwoFingers) {
  Fixture f;
  f.game->start("empty");
  auto& s = f.game->scene();
  s.spawnAtDepth<Probe>(0, 0, 0, [](Probe& p) { p.name = "left"; });
  s.spawnAtDepth<Probe>(100, 0, 0, [](Probe& p) { p.name = "right"; });
  auto count = [&](const std::string& what) { return std::count(f.log.begin(), f.log.end(), what); };

  eng::FrameInput down;
  // A pointer event holds its kind, the finger's number and the screen position. Each finger lands
  // on a probe of its own.
  down.pointers = {{eng::PointerEvent::Kind::Down, 1, 5, 5}, {eng::PointerEvent::Kind::Down, 2, 105, 5}};
  f.log.clear();
  f.game->step(down);
  EXPECT_EQ(count("left:press"), 1);
  EXPECT_EQ(count("right:press"), 1);
  // The hold begins in the same frame as the press.
  EXPECT_EQ(count("left:hold"), 1);

  // A quick lift is a tap; a lift after more than a quarter second is only a release.
  eng::FrameInput up1;
  up1.pointers = {{eng::PointerEvent::Kind::Up, 1, 6, 6}};
  f.game->step(up1);
  EXPECT_EQ(count("left:tap"), 1);
  EXPECT_EQ(count("left:grelease"), 1);
  EXPECT_EQ(count("right:grelease"), 1);  // a lift reaches every entity
  // 20 frames are a third of a second at 60 frames a second, enough to make the second finger's
  // touch too long for a tap.
  for (int i = 0; i < 20; ++i) f.game->step();
  EXPECT_GE(count("right:hold"), 20);
  eng::FrameInput up2;
  up2.pointers = {{eng::PointerEvent::Kind::Up, 2, 105, 5}};
  f.game->step(up2);
  EXPECT_EQ(count("right:release"), 1);
  EXPECT_EQ(count("right:tap"), 0);

  // A touch that wanders more than 20 units is no tap either.
  eng::FrameInput d, u;
  d.pointers = {{eng::PointerEvent::Kind::Down, 3, 1, 1}};
  // From 1, 1 to 9, 9 is about 11 units, under the limit of 20, so this still counts and brings
  // the taps to two.
  u.pointers = {{eng::PointerEvent::Kind::Up, 3, 9, 9}};
  f.game->step(d);
  f.game->step(u);
  EXPECT_EQ(count("left:tap"), 2);
  eng::FrameInput d2, u2;
  d2.pointers = {{eng::PointerEvent::Kind::Down, 3, 1, 1}};
  // 29 units from where it went down, so the count must stay at two.
  u2.pointers = {{eng::PointerEvent::Kind::Up, 3, 30, 1}};
  f.game->step(d2);
  f.game->step(u2);
  EXPECT_EQ(count("left:tap"), 2);
}

TEST(Engine, ATouchThatChangedTheSceneIsNoTapInTheNextOne) {
  Fixture f;
  f.game->registry().scene("next").layouts.push_back([](eng::Scene& s) { s.spawnAtDepth<Probe>(0, 0, 0); });
  f.game->start("first");
  eng::FrameInput down;
  down.pointers = {{eng::PointerEvent::Kind::Down, 0, 5, 5}};
  f.game->step(down);
  f.game->gotoScene("next");
  // Changes the scene while the finger is still down. The probe of the new scene stands right
  // under it, and the old scene had none.
  f.game->step();
  f.log.clear();
  eng::FrameInput up;
  up.pointers = {{eng::PointerEvent::Kind::Up, 0, 5, 5}};
  f.game->step(up);
  // The lift itself reaches the new scene's probe, but the touch began in the old scene and so
  // makes no tap.
  EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "p:release"), 1);
  EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "p:tap"), 0);
}

TEST(Engine, TouchesGoThroughTheShownCamera) {
  Fixture f;
  f.game->registry().scene("cams").layouts.push_back([](eng::Scene& s) {
    // The camera looks at the scene from y 720 downwards, so screen point 15, 15 is scene point
    // 15, 735, inside the probe placed at 10, 730.
    s.setCamera(1, 0, 720);
    s.setCamera(2, 0, 0, 800, 480);
    s.spawnAtDepth<Probe>(10, 730, 0);
  });
  f.game->start("cams");
  auto& s = f.game->scene();
  s.showCamera(1);
  double x = 0, y = 0;
  s.screenToScene(15, 15, x, y);
  EXPECT_DOUBLE_EQ(y, 735);
  f.log.clear();
  eng::FrameInput in;
  in.pointers = {{eng::PointerEvent::Kind::Down, 0, 15, 15}};
  f.game->step(in);
  EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "p:press"), 1);
  // An 800 x 480 camera fills the height and is centred.
  s.showCamera(2);
  auto v = s.viewport();
  // The screen is 1280 by 720: the height gives 720 / 480 = 1.5, the width becomes 800 * 1.5 =
  // 1200, and the remaining 80 are split into 40 on each side.
  EXPECT_DOUBLE_EQ(v.scale, 1.5);
  EXPECT_DOUBLE_EQ(v.x, 40);
  EXPECT_DOUBLE_EQ(v.width, 1200);
}

TEST(Engine, DrawOrderFollowsDepthAndHiddenLayersDrawNothing) {
  Fixture f;
  f.game->registry().scene("layers").layouts.push_back([](eng::Scene& s) {
    s.addLayer("back", 100);
    s.addLayer("front", -10);
    // Spawned before the others but drawn last: larger depths are drawn first, and front has -10
    // against 100 for back and 0 for the probe without a layer.
    s.spawn<Probe>(0, 0, "front", [](Probe& p) { p.name = "front"; });
    s.spawn<Probe>(0, 0, "back", [](Probe& p) { p.name = "back"; });
    s.spawnAtDepth<Probe>(0, 0, 0, [](Probe& p) { p.name = "mid"; });
  });
  f.game->start("layers");
  f.log.clear();
  f.game->step();
  std::vector<std::string> draws;
  for (auto& l : f.log)
    if (l.find(":draw") != std::string::npos) draws.push_back(l);
  EXPECT_EQ(draws, (std::vector<std::string>{"back:draw", "mid:draw", "front:draw"}));
  f.game->scene().setLayerVisible("back", false);
  f.log.clear();
  f.game->step();
  EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "back:draw"), 0);
}

// What an entity's drawing changes in the game, apart from its picture.
class Roller : public Kind<Roller, Probe> {
 public:
  static constexpr const char* TypeName = "Roller";
  Entity* removes = nullptr;  // once
  void onDraw() override {
    onDrawEffects();
    note("draw");
  }
  void onDrawEffects() override {
    note("effects");
    if (removes) removes->destroy();
    removes = nullptr;
  }
};

// Unseen (the draw list keeps nothing), a frame skips the drawing but for
// the changes of the types that have them, in drawing order: deepest first,
// then creation order; nothing for one hidden, or removed by an earlier one.
TEST(Engine, AnUnseenGameRunsOnlyWhatDrawingChangesInDrawingOrder) {
  static_assert(eng::callbacks::ownedBy<Roller>() & eng::callbacks::DrawEffects);
  static_assert(!(eng::callbacks::ownedBy<Probe>() & eng::callbacks::DrawEffects));
  Fixture f;
  f.game->registry().scene("layers").layouts.push_back([](eng::Scene& s) {
    s.addLayer("back", 100);
    s.addLayer("front", -10);
    s.addLayer("hidden", 0);
    s.spawn<Roller>(0, 0, "front", [](Roller& p) { p.name = "front"; });
    s.spawn<Probe>(0, 0, "back", [](Probe& p) { p.name = "plain"; });
    s.spawn<Roller>(0, 0, "back", [](Roller& p) { p.name = "back"; });
    s.spawnAtDepth<Roller>(0, 0, 0, [](Roller& p) { p.name = "mid"; });
    s.spawnAtDepth<Roller>(0, 0, 0, [](Roller& p) { p.name = "late"; });
    s.spawn<Roller>(0, 0, "hidden", [](Roller& p) { p.name = "unseen"; });
    s.setLayerVisible("hidden", false);
  });
  f.game->start("layers");
  f.game->setDrawing(false);
  auto& s = f.game->scene();
  auto rollers = s.all<Roller>();
  auto named = [&](const std::string& n) {
    for (Roller* r : rollers)
      if (r->name == n) return r;
    return static_cast<Roller*>(nullptr);
  };
  auto effects = [&] {
    f.log.clear();
    f.game->step();
    std::vector<std::string> out;
    for (auto& l : f.log)
      if (l.find(":effects") != std::string::npos || l.find(":draw") != std::string::npos) out.push_back(l);
    return out;
  };
  EXPECT_EQ(effects(),
            (std::vector<std::string>{"back:effects", "mid:effects", "late:effects", "front:effects"}));

  // One removed by an earlier one's changes is skipped; one made meanwhile waits for the next frame.
  named("mid")->removes = named("late");
  named("front")->visible = false;
  EXPECT_EQ(effects(), (std::vector<std::string>{"back:effects", "mid:effects"}));
  s.spawnAtDepth<Roller>(0, 0, 200, [](Roller& p) { p.name = "new"; });
  EXPECT_EQ(effects(), (std::vector<std::string>{"new:effects", "back:effects", "mid:effects"}));

  // Seen again, the drawing runs them itself.
  f.game->setDrawing(true);
  EXPECT_EQ(effects(), (std::vector<std::string>{"new:effects", "new:draw", "plain:draw", "back:effects",
                                                 "back:draw", "mid:effects", "mid:draw"}));
}

TEST(Engine, SoundModelDecidesPlayingFromLength) {
  Fixture f;
  auto& snd = f.game->sound();
  snd.play("blip");
  snd.loop("song");
  EXPECT_TRUE(snd.isPlaying("blip"));
  // After 29 of its 30 frames the sound still plays; the one advance that follows ends it.
  for (int i = 0; i < 29; ++i) snd.advance();
  EXPECT_TRUE(snd.isPlaying("blip"));
  snd.advance();
  EXPECT_FALSE(snd.isPlaying("blip"));
  for (int i = 0; i < 2000; ++i) snd.advance();
  EXPECT_TRUE(snd.isPlaying("song"));  // loops never end on their own
  snd.stop("song");
  EXPECT_FALSE(snd.isPlaying("song"));
  snd.play("blip");
  snd.stopAll();
  EXPECT_FALSE(snd.isPlaying("blip"));
  // Two plays, one loop, one stop and one stopAll. The first blip running out by itself adds no
  // command.
  EXPECT_EQ(snd.drainCommands().size(), 5u);
}

TEST(Engine, RandomRollsAreSeededAndInRange) {
  // Equal seeds have to give equal sequences.
  eng::Random a(42), b(42);
  // Seven places so that a roll from 1 to 6 is its own index; place 0 stays unused.
  std::vector<int> seen(7, 0);
  for (int i = 0; i < 6000; ++i) {
    const int v = a.wholeFrom1To(6);
    EXPECT_EQ(v, b.wholeFrom1To(6));
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    ++seen[static_cast<size_t>(v)];
    const double r = a.realBelow(2.5);
    // The result is not needed, but without this draw the second generator would fall behind and
    // the next rolls would differ.
    b.realBelow(2.5);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 2.5);
  }
  // 6000 rolls over six numbers give about 1000 each, so 800 leaves room for chance and still
  // catches a lopsided roll.
  for (int v = 1; v <= 6; ++v) EXPECT_GT(seen[static_cast<size_t>(v)], 800);
}

TEST(Engine, BuiltInPlayerTapsThroughScheduledInput) {
  Fixture f;
  f.game->registry().scene("auto").layouts.push_back([](eng::Scene& s) { s.spawnAtDepth<Probe>(0, 0, 0); });
  f.game->registry().setAutoplayer("auto", [](Game& g, const std::string& opt) {
    // The frame test lets the tap happen once. The option given to enableAutoplay arrives here as
    // opt.
    if (g.frame() == 2 && opt == "go") g.tapScene(5, 5);
  });
  f.game->start("auto");
  f.game->enableAutoplay("go");
  f.log.clear();
  // Leaves frames after the tap is scheduled for both its press and its lift to arrive.
  for (int i = 0; i < 5; ++i) f.game->step();
  EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "p:press"), 1);
  EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "p:tap"), 1);
}

TEST(Engine, AnimationAdvancesAfterDraw) {
  Fixture f;
  f.game->start("empty");
  auto& p = f.game->scene().spawnAtDepth<Probe>(0, 0, 0);
  p.setSprite("centred");  // 4 frames at half a frame per game frame
  EXPECT_EQ(p.frame(), 0);
  // Two steps at half a frame each move the animation on by one whole frame.
  f.game->step();
  f.game->step();
  EXPECT_EQ(p.frame(), 1);
  // Multiplies the sprite's own speed: 2 * 0.5 is one whole frame per step.
  p.imageSpeed = 2;
  for (int i = 0; i < 3; ++i) f.game->step();
  EXPECT_EQ(p.frame(), 0);  // 1 + 3 wraps around the four frames
}

}  // namespace

namespace {

// Creates one probe from inside the update phase. done is what keeps it from adding another in
// every later frame.
class Spawner : public eng::Kind<Spawner, eng::Entity> {
 public:
  static constexpr const char* TypeName = "Spawner";
  void onUpdate() override {
    if (!done) scene().spawnAtDepth<Probe>(0, 0, 0, [](Probe& p) { p.name = "child"; });
    done = true;
  }
  bool done = false;
};

// Typed walks reach the entities there as they begin: one made meanwhile is
// left out, one removed meanwhile is skipped.
TEST(Engine, TypedWalksSeeTheEntitiesThereAsTheyBegin) {
  Fixture f;
  f.game->start("empty");
  auto& s = f.game->scene();
  std::vector<Probe*> probes;
  for (int i = 0; i < 4; ++i)
    probes.push_back(&s.spawnAtDepth<Probe>(i * 100.0, 0, 0, [i](Probe& p) { p.name = std::to_string(i); }));
  std::vector<std::string> seen;
  s.forEach<Probe>([&](Probe& p) {
    seen.push_back(p.name);
    if (p.name == "1") {
      probes[2]->destroy();
      s.spawnAtDepth<Probe>(0, 0, 0, [](Probe& q) { q.name = "late"; });
    }
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"0", "1", "3"}));
  EXPECT_EQ(s.count<Probe>(), 4);
  EXPECT_EQ(s.firstWhere<Probe>([](const Probe& p) { return p.x > 50; }), probes[1]);
  EXPECT_EQ(s.firstWhere<Probe>([](const Probe& p) { return p.name == "late"; })->name, "late");
  EXPECT_EQ(s.firstWhere<SubProbe>([](const SubProbe&) { return true; }), nullptr);
  EXPECT_EQ(s.at<Probe>(305, 5), probes[3]);

  // Asked newest first, the removed left out, until one answers.
  std::vector<std::string> asked;
  EXPECT_TRUE(
      s.anyNewestFirst<Probe>([&](const Probe& p) { return asked.push_back(p.name), p.name == "1"; }));
  EXPECT_EQ(asked, (std::vector<std::string>{"late", "3", "1"}));
  EXPECT_FALSE(s.anyNewestFirst<Probe>([](const Probe& p) { return p.name == "2"; }));
  EXPECT_FALSE(s.anyNewestFirst<SubProbe>([](const SubProbe&) { return true; }));
}

// Has a box but listens for nothing, so an overlap with it is reported to the watcher alone.
class Mark : public Kind<Mark, Entity> {
 public:
  static constexpr const char* TypeName = "Mark";
  Mark() { setSprite("box"); }
  std::string name;
};
// The same as Mark but unrelated to it by type, so the watcher needs a second subscription to hear
// of it.
class OtherMark : public Kind<OtherMark, Entity> {
 public:
  static constexpr const char* TypeName = "OtherMark";
  OtherMark() { setSprite("box"); }
  std::string name;
};
class Watcher : public Kind<Watcher, Entity> {
 public:
  static constexpr const char* TypeName = "Watcher";
  Watcher() {
    setSprite("box");
    listenOverlap<Mark>();
    listenOverlap<OtherMark>();
  }
  void onOverlap(Entity& other) override {
    // as gives null for an entity of the other type, so each item is noted once, whichever type it
    // has.
    if (auto* m = other.as<Mark>()) heard.push_back(m->name);
    if (auto* m = other.as<OtherMark>()) heard.push_back(m->name);
  }
  std::vector<std::string> heard;
};

// A listener hears of the items of both its types in creation order,
// whether it has a few to look at or many (which it finds through a grid).
TEST(Engine, OverlapsOfTwoTypesArriveInCreationOrderFewOrMany) {
  // 3 items are few enough to be looked at one by one, 40 are meant to go through the grid; both
  // ways must give the same list.
  for (int count : {3, 40}) {
    Fixture f;
    f.game->start("empty");
    auto& s = f.game->scene();
    auto& w = s.spawnAtDepth<Watcher>(0, 0, 0);
    std::vector<std::string> expected;
    // The types alternate, so going through one type after the other would give 0, 4, 6 and so on
    // instead of 0, 1, 3, 4. Near items stand at x 0 to 4, well inside the watcher's box of 10.
    for (int i = 0; i < count; ++i) {
      const std::string name = std::to_string(i);
      // Every third one lies far away and is never heard of.
      const double x = i % 3 == 2 ? 5000 : i % 5;
      if (i % 2 == 0)
        s.spawnAtDepth<Mark>(x, 0, 0, [&](Mark& m) { m.name = name; });
      else
        s.spawnAtDepth<OtherMark>(x, 0, 0, [&](OtherMark& m) { m.name = name; });
      if (i % 3 != 2) expected.push_back(name);
    }
    f.game->step();
    EXPECT_EQ(w.heard, expected) << count << " items";
  }
}

class Mover : public Kind<Mover, Entity> {
 public:
  static constexpr const char* TypeName = "Mover";
  Mover() {
    setSprite("box");
    listenOverlap<Mark>();
  }
  void onOverlap(Entity& other) override {
    auto& m = static_cast<Mark&>(other);
    heard.push_back(m.name);
    if (heard.size() == 1 && onFirst) onFirst();
  }
  std::vector<std::string> heard;
  std::function<void()> onFirst;
};

// What a callback moves counts for the rest of the pass only where the
// cells the boxes spanned as the pass began still meet.
TEST(Engine, OverlapsAfterAMoveInTheSamePassFollowTheCellsAsThePassBegan) {
  struct Case {
    const char* what;
    const char* moved;  // "listener", "near" or "far"
    double toX;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"the listener onto a mark beside it", "listener", 5, {"touching", "near"}},
      {"the listener onto a far mark", "listener", 1000, {"touching"}},
      {"a mark beside it onto the listener", "near", 0, {"touching", "near"}},
      {"a far mark onto the listener", "far", 0, {"touching"}},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.game->start("empty");
    auto& s = f.game->scene();
    auto& l = s.spawnAtDepth<Mover>(0, 0, 0);
    s.spawnAtDepth<Mark>(5, 0, 0, [](Mark& m) { m.name = "touching"; });
    auto& near = s.spawnAtDepth<Mark>(12, 0, 0, [](Mark& m) { m.name = "near"; });
    auto& far = s.spawnAtDepth<Mark>(1000, 0, 0, [](Mark& m) { m.name = "far"; });
    Entity* moved = std::string(c.moved) == "listener" ? static_cast<Entity*>(&l)
                    : std::string(c.moved) == "near"   ? static_cast<Entity*>(&near)
                                                       : static_cast<Entity*>(&far);
    l.onFirst = [moved, x = c.toX] { moved->x = x; };
    f.game->step();
    EXPECT_EQ(l.heard, c.heard) << c.what;
  }
}

class LateListener : public Kind<LateListener, Entity> {
 public:
  static constexpr const char* TypeName = "LateListener";
  enum class From { Create, Update } from = From::Create;
  LateListener() { setSprite("box"); }
  void onCreate() override {
    if (from == From::Create) listenOverlap<Mark>();
  }
  void onUpdate() override {
    if (from == From::Update && overlapInterests().empty()) listenOverlap<Mark>();
  }
  void onOverlap(Entity& other) override { heard.push_back(static_cast<Mark&>(other).name); }
  std::vector<std::string> heard;
};
// A mark that starts listening for other marks from its fourth update.
class ListeningMark : public Kind<ListeningMark, Mark> {
 public:
  static constexpr const char* TypeName = "ListeningMark";
  void onUpdate() override {
    if (++updates == 4) listenOverlap<OtherMark>();
  }
  void onOverlap(Entity& other) override { heard.push_back(static_cast<OtherMark&>(other).name); }
  int updates = 0;
  std::vector<std::string> heard;
};
// Runs the test's own step first in every frame's updates.
class Director : public Kind<Director, Entity> {
 public:
  static constexpr const char* TypeName = "Director";
  void onUpdate() override {
    if (act) act(game().frame());
  }
  std::function<void(long frame)> act;
};

// The overlap pass keeps which entities it looks at from frame to frame: one
// that starts listening late, a mark made or removed mid-frame and entities
// carried into a new scene are all looked at from the frame they come.
TEST(Engine, OverlapsReachEntitiesHoweverLateTheyJoinOrListen) {
  auto mark = [](eng::Scene& s, const std::string& name, bool keep = false) -> Mark& {
    return s.spawnAtDepth<Mark>(0, 0, 0, [&](Mark& m) {
      m.name = name;
      m.persistent = keep;
    });
  };
  {  // listening from its create and from its first update, with a mark there before
    for (auto from : {LateListener::From::Create, LateListener::From::Update}) {
      Fixture f;
      f.game->start("empty");
      auto& s = f.game->scene();
      s.spawnAtDepth<OtherMark>(0, 0, 0);
      mark(s, "old");
      auto& l = s.spawnAtDepth<LateListener>(0, 0, 0, [from](LateListener& e) { e.from = from; });
      f.game->step();
      EXPECT_EQ(l.heard, (std::vector<std::string>{"old"}));
    }
  }
  {  // a mark looked at for another's sake that starts listening itself, for
     // marks of a type once listened for and looked at since, listened for by none
    Fixture f;
    f.game->start("empty");
    auto& s = f.game->scene();
    s.spawnAtDepth<Watcher>(0, 0, 0).destroy();
    s.spawnAtDepth<Mover>(0, 0, 0);
    s.spawnAtDepth<OtherMark>(0, 0, 0, [](OtherMark& m) { m.name = "other"; });
    auto& m = s.spawnAtDepth<ListeningMark>(0, 0, 0);
    for (int i = 0; i < 5; ++i) f.game->step();
    EXPECT_EQ(m.heard, (std::vector<std::string>{"other", "other"}));
  }
  {  // a mark removed and one made in the same frame's updates
    Fixture f;
    f.game->start("empty");
    auto& s = f.game->scene();
    auto& d = s.spawnAtDepth<Director>(0, 0, 0);
    auto& w = s.spawnAtDepth<Watcher>(0, 0, 0);
    Mark& old = mark(s, "old");
    d.act = [&](long frame) {
      if (frame != 2) return;
      old.destroy();
      mark(s, "new");
    };
    f.game->step();
    f.game->step();
    f.game->step();
    EXPECT_EQ(w.heard, (std::vector<std::string>{"old", "new", "new"}));
  }
  {  // a listener carried into a scene with a mark, and a mark into one with a listener
    Fixture f;
    f.game->registry().scene("one").layouts.push_back([](eng::Scene& s) {
      s.spawnAtDepth<LateListener>(0, 0, 0, [](LateListener& e) { e.persistent = true; });
    });
    f.game->registry().scene("two").layouts.push_back([&](eng::Scene& s) { mark(s, "placed"); });
    f.game->registry().scene("three").layouts.push_back(
        [](eng::Scene& s) { s.spawnAtDepth<Watcher>(0, 0, 0); });
    f.game->start("one");
    f.game->gotoScene("two");
    f.game->step();
    f.game->step();
    auto* l = f.game->scene().first<LateListener>();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->heard, (std::vector<std::string>{"placed"}));
    l->destroy();
    mark(f.game->scene(), "carried", true);
    f.game->gotoScene("three");
    f.game->step();
    f.game->step();
    auto* w = f.game->scene().first<Watcher>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->heard, (std::vector<std::string>{"carried"}));
  }
}

class Clock : public Kind<Clock, Entity> {
 public:
  static constexpr const char* TypeName = "Clock";
  void onTimer(int i) override {
    game().service<std::vector<std::string>>().push_back(name + ":timer" + std::to_string(i));
    if (onFire) onFire();
  }
  std::string name;
  std::function<void()> onFire;
};

// The timer step keeps the entities with a timer running: a timer set
// running by another's timer runs in the same step where its entity comes
// later in creation order, the next where earlier or made meanwhile; timers
// set again run in creation order whoever was set first; a carried entity's
// timer runs on in the next scene.
TEST(Engine, TimersSetAnywhereRunInCreationOrder) {
  Fixture f;
  f.game->registry().scene("next");
  f.game->start("empty");
  auto& s = f.game->scene();
  auto& d = s.spawnAtDepth<Director>(0, 0, 0);
  auto clock = [&](const std::string& name) -> Clock& {
    return s.spawnAtDepth<Clock>(0, 0, 0, [&](Clock& c) { c.name = name; });
  };
  Clock& a = clock("a");
  Clock& b = clock("b");
  Clock& c = clock("c");
  Clock& gone = clock("gone");
  b.setTimerFrames(0, 1);
  b.setTimerFrames(2, 2);
  gone.setTimerFrames(1, 1);
  bool fired = false;
  b.onFire = [&] {
    if (std::exchange(fired, true)) return;
    a.setTimerFrames(1, 1);
    c.setTimerFrames(2, 1);
    gone.destroy();
    clock("made").setTimerFrames(0, 1);
  };
  auto frame = [&] {
    f.log.clear();
    f.game->step();
    return f.log;
  };
  using Log = std::vector<std::string>;
  EXPECT_EQ(frame(), (Log{"b:timer0", "c:timer2"}));
  EXPECT_EQ(frame(), (Log{"a:timer1", "b:timer2", "made:timer0"}));
  EXPECT_EQ(frame(), Log{});
  const long now = f.game->frame() + 1;
  d.act = [&, now](long frame) {
    if (frame != now) return;
    c.setTimerFrames(0, 1);
    b.restoreTimer(1, 1);
    a.setTimerFrames(2, 2);
  };
  EXPECT_EQ(frame(), Log{});
  EXPECT_EQ(frame(), (Log{"b:timer1", "c:timer0"}));
  EXPECT_EQ(frame(), (Log{"a:timer2"}));

  a.persistent = true;
  a.setTimerFrames(0, 2);
  f.game->gotoScene("next");
  EXPECT_EQ(frame(), Log{});
  EXPECT_EQ(frame(), (Log{"a:timer0"}));
}

// The animation step keeps the entities whose sprite animates: one that
// takes an animated sprite mid-frame, one that takes a still one, one
// removed and one made in the same frame.
TEST(Engine, AnimationFollowsSpritesTakenMidFrame) {
  Fixture f;
  f.game->start("empty");
  auto& s = f.game->scene();
  auto& d = s.spawnAtDepth<Director>(0, 0, 0);
  auto& p = s.spawnAtDepth<Mark>(0, 0, 0);
  auto* gone = &s.spawnAtDepth<Mark>(0, 0, 0, [](Mark& m) { m.setSprite("centred"); });
  Mark* made = nullptr;
  d.act = [&](long frame) {
    if (frame == 2) p.setSprite("centred");
    if (frame == 4) p.setSprite("box");
    if (frame == 6) p.setSprite("centred");
    if (frame == 2) {
      gone->destroy();
      made = &s.spawnAtDepth<Mark>(0, 0, 0, [](Mark& m) { m.setSprite("centred"); });
    }
  };
  std::vector<double> shown;
  for (int i = 0; i < 6; ++i) {
    f.game->step();
    shown.push_back(p.imageIndex);
  }
  EXPECT_EQ(shown, (std::vector<double>{0, 0.5, 1, 0, 0, 0.5}));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->imageIndex, 2.5);  // frames 2 to 6 at half a frame each
}

// Callbacks the engine skips because a class keeps Entity's empty ones: a
// body anywhere in the class's line, in reach or not, is called.
class QuietBase : public Kind<QuietBase, Entity> {
 public:
  static constexpr const char* TypeName = "QuietBase";
  QuietBase() { setSprite("box"); }
  std::vector<std::string> heard;
};
class HoldsInBase : public Kind<HoldsInBase, Entity> {
 public:
  static constexpr const char* TypeName = "HoldsInBase";
  HoldsInBase() { setSprite("box"); }
  void onHold(const eng::Touch&) override { heard.push_back("hold"); }
  std::vector<std::string> heard;
};
class HoldsThroughBase : public HoldsInBase {};  // no Kind: its parent's type
class KeysPrivately : public Kind<KeysPrivately, QuietBase> {
 public:
  static constexpr const char* TypeName = "KeysPrivately";

 private:
  void onKey(const std::string& k) override { heard.push_back("key" + k); }
  void onUpdate() override { heard.push_back("update"); }
};

TEST(Engine, CallbacksOfTheirOwnAreFoundAnywhereInTheClassLine) {
  using namespace eng::callbacks;
  static_assert(ownedBy<QuietBase>() == 0);
  static_assert(ownedBy<HoldsThroughBase>() == Hold);
  static_assert(ownedBy<KeysPrivately>() == (Key | Update));
  static_assert(ownedBy<Probe>() == (Update | Press | Release | Hold | GlobalRelease | Tap | Key));

  Fixture f;
  f.game->registry().addType<KeysPrivately>();
  f.game->start("empty");
  auto& s = f.game->scene();
  auto& through = s.spawnAtDepth<HoldsThroughBase>(0, 0, 0);
  auto* byName = static_cast<QuietBase*>(s.spawnByNameAtDepth("KeysPrivately", 0, 0, 0));
  ASSERT_NE(byName, nullptr);
  eng::FrameInput in;
  in.pointers = {{eng::PointerEvent::Kind::Down, 1, 5, 5}};
  in.keys = {"a"};
  f.game->step(in);
  EXPECT_EQ(through.heard, (std::vector<std::string>{"hold"}));
  EXPECT_EQ(byName->heard, (std::vector<std::string>{"keya", "update"}));
}

// Unlike a typed walk, the update phase does reach entities added while it runs, so the child is
// updated and drawn in the frame it was made.
TEST(Engine, EntitySpawnedDuringUpdatesIsUpdatedInTheSameFrame) {
  Fixture f;
  f.game->start("empty");
  f.game->scene().spawnAtDepth<Spawner>(0, 0, 0);
  f.log.clear();
  f.game->step();
  EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "child:update"), 1);
  EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "child:draw"), 1);
}

}  // namespace
