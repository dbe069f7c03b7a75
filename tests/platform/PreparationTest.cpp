// Work made ahead: every job runs once, a lane keeps its order, slices stop
// near their budget, and the sprites drawn from prepared pictures are the
// very pixels painted on first use.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/Game.h"
#include "platform/Preparation.h"
#include "platform/Renderer.h"
#include "platform/SpritePictures.h"

namespace {

// Exercises the preparation queue by running numbered jobs through worker threads or time slices,
// then checks their order, count and reported progress. Jobs go into lanes first, startThreads or
// runSlice sets them going, and finish comes before the results are read. The last test gives the
// same draw list to two renderers, one supplied with pictures made ahead, and compares their
// surfaces row by row.
enum class Mode { Threads, Slices };

// Two lanes of numbered jobs; each lane's log must come out in order.
struct Logs {
  std::mutex lock;
  std::vector<int> lanes[2];
  // Jobs of the two lanes may run at the same time on worker threads, so both logs are filled
  // under one lock.
  void add(int lane, int n) {
    std::lock_guard<std::mutex> hold(lock);
    lanes[lane].push_back(n);
  }
};

TEST(PreparationTest, EveryJobRunsOnceAndALaneInOrder) {
  for (Mode mode : {Mode::Threads, Mode::Slices}) {
    Logs logs;
    plat::Preparation prep;
    const int a = prep.addLane(), b = prep.addLane();
    for (int i = 0; i < 200; ++i) {
      prep.add(a, [&logs, i] { logs.add(0, i); });
      // Odd numbers alone go to the second lane: 1, 3, 5 up to 199. That makes 100 jobs, and entry
      // i of its log must be 2 * i + 1.
      if (i % 2) prep.add(b, [&logs, i] { logs.add(1, i); });
    }
    EXPECT_FALSE(prep.done());
    if (mode == Mode::Threads) {
      prep.startThreads();
      prep.runSlice(5);  // no effect once workers have it
    } else {
      while (!prep.done()) prep.runSlice(0.01);
    }
    // The logs are read below without their lock, so the workers must have run the last job by
    // then.
    prep.finish();
    EXPECT_TRUE(prep.done());
    EXPECT_TRUE(prep.laneDone(a) && prep.laneDone(b));
    EXPECT_DOUBLE_EQ(prep.progress(), 1.0);
    ASSERT_EQ(logs.lanes[0].size(), 200u);
    ASSERT_EQ(logs.lanes[1].size(), 100u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(logs.lanes[0][static_cast<size_t>(i)], i);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(logs.lanes[1][static_cast<size_t>(i)], 2 * i + 1);
  }
}

TEST(PreparationTest, ASliceStopsNearItsBudgetAndTheRestWaitsForTheNext) {
  plat::Preparation prep;
  const int lane = prep.addLane();
  int ran = 0;
  for (int i = 0; i < 100; ++i)
    prep.add(lane, [&ran] {
      // A hundred sleeps take at least 100 ms in all, so a slice with a budget of 3 leaves work
      // over.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      // A plain int is enough here because this test never calls startThreads.
      ++ran;
    });
  prep.runSlice(3);
  EXPECT_GE(ran, 1);
  EXPECT_LT(ran, 100);
  EXPECT_FALSE(prep.done());
  EXPECT_GT(prep.progress(), 0.0);
  prep.finish();
  EXPECT_EQ(ran, 100);
  EXPECT_TRUE(prep.done());
}

TEST(PreparationTest, NothingToDoIsDoneAtOnce) {
  plat::Preparation prep;
  // A lane without jobs counts as done, and its progress is 1.0 although there is nothing to
  // divide by.
  prep.addLane();
  EXPECT_TRUE(prep.done());
  prep.startThreads();
  prep.finish();
  EXPECT_DOUBLE_EQ(prep.progress(), 1.0);
}

// A job in pieces: a slice may end between two of them and the next goes on
// there; the lane's later jobs wait for its last piece.
TEST(PreparationTest, AJobInPiecesGoesOnWhereTheLastSliceStopped) {
  plat::Preparation prep;
  const int lane = prep.addLane();
  std::vector<int> log;
  int piece = 0;
  prep.addSteps(lane, [&] {
    log.push_back(piece);
    return ++piece == 3;
  });
  prep.add(lane, [&] { log.push_back(100); });
  prep.runSlice(0);  // one piece: a slice runs at least one
  EXPECT_EQ(log, std::vector<int>({0}));
  EXPECT_EQ(prep.doneIn(lane), 0u);
  prep.runSlice(0);
  prep.runSlice(0);
  EXPECT_EQ(prep.doneIn(lane), 1u);
  EXPECT_FALSE(prep.done());
  prep.finish();
  EXPECT_EQ(log, std::vector<int>({0, 1, 2, 100}));
  EXPECT_TRUE(prep.done());
}

// Every frame of every sprite, the large ones painted band by band, a band
// a slice, all of them interleaved on two lanes: the very bytes of painting
// each whole.
TEST(PreparationTest, PicturesPaintedInBandsAreThoseOfPaintingThemWhole) {
  const assets::Catalogue catalogue = assets::makeCatalogue();
  plat::Preparation prep;
  plat::SpritePictures pictures(catalogue, prep, {prep.addLane(), prep.addLane()});
  while (!prep.done()) prep.runSlice(0);
  size_t banded = 0, smallBanded = 0;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const eng::SpriteDef& def = pictures.def(i);
    ASSERT_TRUE(pictures.ready(i));
    const assets::Image made = pictures.take(i);
    const assets::Image whole = catalogue.paint(def.name, pictures.frame(i));
    ASSERT_EQ(made.width, whole.width);
    ASSERT_EQ(made.height, whole.height);
    EXPECT_TRUE(made.pixels == whole.pixels) << def.name << " frame " << pictures.frame(i);
    if (catalogue.paintsInBands(def.name) &&
        plat::SpritePictures::bandRows(def.width, def.height, catalogue.bandsOf(def.name)) > 0) {
      ++banded;
      if (def.width * def.height < plat::SpritePictures::kBandedArea) ++smallBanded;
    }
  }
  // The large backdrops and boards among them, and the costly small icons.
  EXPECT_GT(banded, 20u);
  EXPECT_GE(smallBanded, 12u);
}

// Every frame of every sprite of the game, drawn by a renderer that painted
// it ahead and by one that paints on first use: the same pixels.
TEST(PreparationTest, PreparedSpritesDrawExactlyAsPaintedOnFirstUse) {
  // SDL picks its video driver during SDL_Init, so the hint has to be set before it.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  ASSERT_EQ(TTF_Init(), 0);
  const assets::Catalogue catalogue = assets::makeCatalogue();
  {
    // The inner blocks end the fonts before TTF_Quit, and the two plat renderers before the SDL
    // renderers they were given.
    plat::FontBook fonts;
    SDL_Surface* surfaces[2];
    SDL_Renderer* sdl[2];
    for (int i = 0; i < 2; ++i) {
      surfaces[i] = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
      sdl[i] = SDL_CreateSoftwareRenderer(surfaces[i]);
      ASSERT_TRUE(sdl[i]);
    }
    {
      plat::Renderer ahead(sdl[0], catalogue, fonts), onUse(sdl[1], catalogue, fonts);
      plat::Preparation prep;
      plat::SpritePictures pictures(catalogue, prep, {prep.addLane(), prep.addLane(), prep.addLane()});
      ahead.usePictures(&pictures);
      prep.startThreads();
      prep.finish();
      while (!ahead.uploadPrepared(1000)) {
      }
      size_t frames = 0;
      for (const auto& [name, def] : catalogue.spriteLibrary().all()) {
        // Sprites without an area have no pixels to compare and stay out of the frame count.
        if (def.width <= 0 || def.height <= 0) continue;
        for (int f = 0; f < std::max(1, def.frames); ++f, ++frames) {
          eng::DrawList list;
          eng::DrawCmd c;
          c.sprite = &def;
          c.frame = f;
          c.x = def.originX;  // its top-left corner on the screen's
          c.y = def.originY;
          list.add(c);
          plat::View view;
          // Where a sprite is translucent the background shows through, so a difference in alpha
          // changes the compared pixels too.
          view.background = eng::makeColor(10, 200, 30);
          ahead.draw(view, list);
          onUse.draw(view, list);
          const int w = std::min(def.width, 1280), h = std::min(def.height, 720);
          for (int y = 0; y < h; ++y) {
            // Rows are stepped by pitch, since SDL may pad a row beyond its four bytes per pixel.
            const auto* r0 = static_cast<const Uint8*>(surfaces[0]->pixels) + y * surfaces[0]->pitch;
            const auto* r1 = static_cast<const Uint8*>(surfaces[1]->pixels) + y * surfaces[1]->pitch;
            ASSERT_EQ(std::memcmp(r0, r1, static_cast<size_t>(w) * 4), 0) << name << " frame " << f << " row " << y;
          }
        }
      }
      // Guards against a nearly empty catalogue, with which the loop would pass having compared
      // little.
      EXPECT_GT(frames, 100u);
      EXPECT_EQ(ahead.paintedOnDemand(), 0);
      EXPECT_EQ(onUse.paintedOnDemand(), static_cast<long>(frames));
    }
    for (int i = 0; i < 2; ++i) {
      SDL_DestroyRenderer(sdl[i]);
      SDL_FreeSurface(surfaces[i]);
    }
  }
  TTF_Quit();
  SDL_Quit();
}

}  // namespace

namespace {

// A picture the screen needs before its job ran is painted on the spot; the
// job then paints nothing, so no picture is painted twice.
TEST(PreparationTest, APicturePaintedOnFirstUseIsNotPaintedAgainByItsJob) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  ASSERT_EQ(TTF_Init(), 0);
  const assets::Catalogue catalogue = assets::makeCatalogue();
  const eng::SpriteDef* def = catalogue.spriteLibrary().find("img_ZandrelSign");
  ASSERT_TRUE(def);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(sdl);
  {
    plat::FontBook fonts;
    plat::Renderer renderer(sdl, catalogue, fonts);
    plat::Preparation prep;
    plat::SpritePictures pictures(catalogue, prep, {prep.addLane()}, {def});
    renderer.usePictures(&pictures);
    eng::DrawList list;
    eng::DrawCmd c;
    c.sprite = def;
    list.add(c);
    renderer.draw(plat::View{}, list);
    EXPECT_EQ(renderer.paintedOnDemand(), 1);
    prep.runSlice(0);  // the sign's own job, the first of its lane
    ASSERT_TRUE(pictures.ready(0));
    EXPECT_TRUE(pictures.take(0).pixels.empty()) << "painted twice";
    EXPECT_FALSE(renderer.uploadPrepared(0)) << "the rest of the pictures are still to come";
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  TTF_Quit();
  SDL_Quit();
}

// A picture over the whole screen hides what lies behind it: the splash over
// the menu. Drawn front to back, the first screen's pictures stop with it.
class Picture : public eng::Kind<Picture, eng::Entity> {
 public:
  static constexpr const char* TypeName = "Picture";
};

TEST(PreparationTest, TheFirstScreenIsWhatLiesOverTheFirstWholeScreenPicture) {
  eng::SpriteLibrary sprites;
  sprites.add(eng::SpriteDef{"backdrop", 1280, 720, 0, 0, 1, {}, 0});
  sprites.add(eng::SpriteDef{"splash", 1280, 720, 640, 360, 1, {}, 0});
  sprites.add(eng::SpriteDef{"sign", 700, 500, 0, 0, 1, {}, 0});
  sprites.add(eng::SpriteDef{"button", 300, 100, 0, 0, 1, {}, 0});
  const eng::SpriteDef* backdrop = sprites.find("backdrop");
  const eng::SpriteDef* splash = sprites.find("splash");
  const eng::SpriteDef* sign = sprites.find("sign");
  const eng::SpriteDef* button = sprites.find("button");
  eng::SoundLibrary sounds;
  using Pictures = std::vector<const eng::SpriteDef*>;
  struct Case {
    const char* what;
    std::function<void(eng::Entity&)> splashIs;
    Pictures shown, behind;
  };
  const Case cases[] = {
      {"over the screen", [](eng::Entity&) {}, {sign, splash}, {button, backdrop}},
      {"see-through", [](eng::Entity& e) { e.alpha = 0.5; }, {sign, splash, button, backdrop}, {}},
      {"moved aside", [](eng::Entity& e) { e.x += 8; }, {sign, splash, button, backdrop}, {}},
      {"turned", [](eng::Entity& e) { e.angle = 3; }, {sign, splash, button, backdrop}, {}},
      {"scaled up", [](eng::Entity& e) { e.scaleX = e.scaleY = 1.5; }, {sign, splash}, {button, backdrop}},
      {"hidden", [](eng::Entity& e) { e.visible = false; }, {sign, button, backdrop}, {}},
  };
  for (const Case& c : cases) {
    eng::Game game(sprites, sounds, 1);
    game.registry().scene("boot").layouts.push_back([&](eng::Scene& s) {
      s.addLayer("menu", 0).background = "backdrop";
      s.addLayer("splash", -10);
      s.spawn<Picture>(100, 100, "menu").setSprite("button");
      Picture& cover = s.spawn<Picture>(640, 360, "splash");
      cover.setSprite("splash");
      c.splashIs(cover);
      s.spawnAtDepth<Picture>(290, 110, -20).setSprite("sign");
    });
    game.start("boot");
    const plat::FirstScreen first = plat::firstScreenOf(game.scene(), sprites);
    EXPECT_EQ(first.shown, c.shown) << c.what;
    EXPECT_EQ(first.behind, c.behind) << c.what;
  }
}

}  // namespace
