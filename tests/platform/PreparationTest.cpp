// Work made ahead: every job runs once, a lane keeps its order, slices stop
// near their budget, and the sprites drawn from prepared pictures are the
// very pixels painted on first use.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/Preparation.h"
#include "platform/Renderer.h"

namespace {

enum class Mode { Threads, Slices };

// Two lanes of numbered jobs; each lane's log must come out in order.
struct Logs {
  std::mutex lock;
  std::vector<int> lanes[2];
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
      if (i % 2) prep.add(b, [&logs, i] { logs.add(1, i); });
    }
    EXPECT_FALSE(prep.done());
    if (mode == Mode::Threads) {
      prep.startThreads();
      prep.runSlice(5);  // no effect once workers have it
    } else {
      while (!prep.done()) prep.runSlice(0.01);
    }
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
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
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
  size_t banded = 0;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const eng::SpriteDef& def = pictures.def(i);
    ASSERT_TRUE(pictures.ready(i));
    const assets::Image made = pictures.take(i);
    const assets::Image whole = catalogue.paint(def.name, pictures.frame(i));
    ASSERT_EQ(made.width, whole.width);
    ASSERT_EQ(made.height, whole.height);
    EXPECT_TRUE(made.pixels == whole.pixels) << def.name << " frame " << pictures.frame(i);
    if (catalogue.paintsInBands(def.name) && plat::SpritePictures::bandRows(def.width, def.height) > 0) ++banded;
  }
  // The large backdrops and boards among them.
  EXPECT_GT(banded, 20u);
}

// Every frame of every sprite of the game, drawn by a renderer that painted
// it ahead and by one that paints on first use: the same pixels.
TEST(PreparationTest, PreparedSpritesDrawExactlyAsPaintedOnFirstUse) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  ASSERT_EQ(TTF_Init(), 0);
  const assets::Catalogue catalogue = assets::makeCatalogue();
  {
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
          view.background = eng::makeColor(10, 200, 30);
          ahead.draw(view, list);
          onUse.draw(view, list);
          const int w = std::min(def.width, 1280), h = std::min(def.height, 720);
          for (int y = 0; y < h; ++y) {
            const auto* r0 = static_cast<const Uint8*>(surfaces[0]->pixels) + y * surfaces[0]->pitch;
            const auto* r1 = static_cast<const Uint8*>(surfaces[1]->pixels) + y * surfaces[1]->pitch;
            ASSERT_EQ(std::memcmp(r0, r1, static_cast<size_t>(w) * 4), 0) << name << " frame " << f << " row " << y;
          }
        }
      }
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
