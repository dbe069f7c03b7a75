#pragma once
// The base of every entity of the game: reaches GlobalState, the platform and
// the shared helpers through the Game it lives in, never through globals.
#include "core/GlobalState.h"
#include "core/Procedures.h"
#include "engine/Game.h"
#include "platform/Interfaces.h"

class GameEntity : public eng::Kind<GameEntity, eng::Entity> {
 public:
  static constexpr const char* TypeName = "GameEntity";

 protected:
  // Asked for all the time: found once, then kept (an entity never changes
  // games). The search stays out of line, so the callbacks that ask stay small.
  GlobalState& gs() const {
    if (!gs_) [[unlikely]]
      findGs();
    return *gs_;
  }
  plat::Platform& platform() const {
    if (!platform_) [[unlikely]]
      findPlatform();
    return *platform_;
  }
  eng::SoundModel& sound() const { return game().sound(); }
  eng::Random& rng() const { return game().random(); }
  // Play an effect unless sound effects are muted, heard from where this
  // entity is on the screen.
  void playEffect(const std::string& name) const {
    if (gs().SoundMute == 0) sound().play(name, ScreenPan(*this));
  }
  // One of the program's own texts in the current language.
  const std::string& shown(core::ShownText& text) const { return text.get(gs().programTexts, gs().Language); }
  // A dark rounded badge behind a label, so it reads on a bright sky or a
  // sun's glow alike. Drawing only.
  void drawBadge(double left, double top, double width, double height, double opacity = kBadgeOpacity,
                 eng::Color color = kBadgeColor) const;
  // The badge of a one-line text drawn at (px, py) from its top left.
  void drawBadgeBehind(double px, double py, const std::string& text, const std::string& font,
                       double scale = 1, double opacity = kBadgeOpacity, eng::Color color = kBadgeColor) const;

  // A tap zone's hint: for about a second after `live` turns true, its box
  // shows a soft tint and a tapping finger, then fades. Drawing only.
  void drawTapHint(bool live, double flipFinger = 1) const;
  // Drawing only, for a runner's picture: a take-off stretches it and a
  // landing squashes it, with dust at its feet; a loss (a rise of `lossMark`)
  // shakes the whole picture with a red flash. `up` is -1 for a runner that
  // hangs upside down, `drift` the way its ground scrolls. Scales sx and sy.
  // With `ownArea` (screen coordinates: a player's half of a shared screen)
  // only that area flashes, over everything in it, and the picture holds still.
  void runnerJuice(bool onGround, double lossMark, double& sx, double& sy, double up = 1, double drift = -1,
                   const eng::Box* ownArea = nullptr) const;
  // A celebration (a new best, a purchase): a gold ribbon with the text pops
  // up centred on (cx, cy) and sparks fly out as it appears. `age` counts the
  // frames since it began (sparks at 0). Draws this entity's particles too.
  void drawCelebration(double cx, double cy, const std::string& text, double age, double scale = 1) const;
  // The width of that ribbon once it has settled.
  double celebrationWidth(const std::string& text, double scale = 1) const;
  // Draws this entity's own puffs and sparks and ages them by a frame.
  void drawParticles() const;

  static constexpr double kBadgeOpacity = 0.42;
  static constexpr eng::Color kBadgeColor = 0x1A2638;

 private:
  void findGs() const;
  void findPlatform() const;
  mutable GlobalState* gs_ = nullptr;
  mutable plat::Platform* platform_ = nullptr;
};
