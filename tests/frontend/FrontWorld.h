#pragma once
// A whole game for front-end scenarios: start-up, then straight to the screen
// under test, with presses aimed at the controls' collision boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RegisterAll.h"
#include "core/Procedures.h"
#include "support/TestWorld.h"

namespace frontend_test {

inline testing_support::WorldOptions gameOptions(plat::OsKind os = plat::OsKind::Windows) {
  testing_support::WorldOptions o;
  o.os = os;
  o.registrar = registerGame;
  return o;
}

class FrontWorld : public testing_support::TestWorld {
 public:
  explicit FrontWorld(plat::OsKind os = plat::OsKind::Windows) : TestWorld(gameOptions(os)) { ensureControlImages(); }

  // Controls are pressed through their images' collision boxes; should the
  // painted ones not be in the catalogue yet, blank ones stand in for them.
  void ensureControlImages() {
    struct Blank {
      const char* name;
      int w, h, frames;
    };
    for (const Blank& b : {Blank{"spr_EngFlag", 120, 80, 6}, Blank{"spr_UpArrow", 80, 80, 2},
                           Blank{"spr_DownArrow", 80, 80, 2}, Blank{"spr_GoogleButton_Small", 100, 100, 1},
                           Blank{"spr_GoogleButton_Small_Dark", 100, 100, 1}, Blank{"spr_NoHighScore", 200, 160, 2}}) {
      if (catalogue.sprite(b.name)) continue;
      assets::SpriteAsset a;
      a.def.name = b.name;
      a.def.width = b.w;
      a.def.height = b.h;
      a.def.frames = b.frames;
      a.def.bbox = {0, 0, static_cast<double>(b.w), static_cast<double>(b.h)};
      catalogue.addSprite(std::move(a));
    }
  }

  // Start-up, then the given screen, with the click lock awake.
  void startIn(const std::string& scene) {
    enter("rm_BootUp");
    game->gotoScene(scene);
    step(kSettleFrames);
  }

  template <class T>
  T* need() {
    T* e = first<T>();
    EXPECT_NE(e, nullptr) << T::TypeName << " is missing";
    return e;
  }
  template <class T>
  void pressOn(int finger = 0) {
    double x = 0, y = 0;
    centreOf<T>(x, y);
    pressScene(x, y, finger);
  }
  template <class T>
  void releaseOn(int finger = 0) {
    double x = 0, y = 0;
    centreOf<T>(x, y);
    releaseScene(x, y, finger);
  }
  // Press, a frame, lift, a frame: as a player taps a control.
  template <class T>
  void click() {
    double x = 0, y = 0;
    centreOf<T>(x, y);
    pressScene(x, y);
    step();
    releaseScene(x, y);
    step();
  }
  // Let a board or popup come to rest.
  void settle() { step(kSettleFrames); }

  std::vector<double> settings() { return ReadSaveNumbers(storage.files["Settings.ini"], 21); }
  std::vector<double> scores() { return ReadSaveNumbers(storage.files["Score.ini"], 8); }

  // A line of a shipped language file.
  std::string languageLine(const std::string& file, size_t index) {
    const std::string text = data.read(file).value_or("");
    size_t start = 0;
    for (size_t i = 0; i < index; ++i) start = text.find('\n', start) + 1;
    std::string line = text.substr(start, text.find('\n', start) - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }

  static constexpr int kSettleFrames = 40;

 private:
  template <class T>
  void centreOf(double& x, double& y) {
    T* e = need<T>();
    ASSERT_TRUE(e && e->box()) << T::TypeName << " has no collision box";
    const eng::Box b = *e->box();
    x = (b.left + b.right) / 2;
    y = (b.top + b.bottom) / 2;
  }
};

}  // namespace frontend_test
