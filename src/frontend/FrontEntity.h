#pragma once
// What the menus and screens share: the click lock's guarded press, labels
// that fit their signs in every language, and the draw helpers of the signs.
#include <string>

#include "core/GameEntity.h"
#include "core/Procedures.h"
#include "engine/Scene.h"

namespace frontend {

// Drawing depths of the front end (lower is drawn in front).
inline constexpr double kBackdropDepth = 1000;
inline constexpr double kDecorDepth = 200;
inline constexpr double kBoardDepth = 51;  // a sign board hangs behind its signs
inline constexpr double kEntryDepth = 50;
inline constexpr double kControlDepth = 0;
inline constexpr double kPopUpDepth = -1000;
inline constexpr double kSplashDepth = -10100;  // the title sign, over the splash backdrop
inline constexpr double kFrontDepth = -20000;   // popup buttons, over everything

inline constexpr const char* kLabelFont = "fnt_SignUI_A";
inline constexpr double kLabelShadow = 5;

// Scene names the front end moves between.
inline constexpr const char* kBootScene = "rm_BootUp";
inline constexpr const char* kMainMenuScene = "rm_MainMenu_Rev";
inline constexpr const char* kLegacyTitleScene = "rm_MainMenu";

// Where a label stands on its sign: its offset from the free room's left edge
// and its scale. A label wider than the room is shrunk, but never below
// minScale; a narrower one is centred.
struct LabelFit {
  double offset = 0;
  double scale = 1;
};
LabelFit fitLabel(double textWidth, double room, double minScale, double maxScale = 1);

// Whether the control of type T (a menu button, a tab, a scores sign) has
// its board down.
template <class T>
bool menuOpen(const eng::Scene& scene) {
  const T* control = scene.first<T>();
  return control && control->CreateMenu == 1;
}

// How far ahead of a steady slide from `from` to `to` its eased picture is.
double easedSlideShift(double y, double from, double to);

class FrontEntity : public GameEntity {
 public:
  double drawnShiftY() const override;

 protected:
  // A guarded control acts only while the lock is free, and takes it first.
  bool takeClick() const;

  // Something riding on a host (an entry on its board, a button on its
  // popup) goes with it: placed at the host's position plus (dx, dy), or
  // removed once the host is gone. False when removed.
  bool followHost(const eng::Entity* host, double dx, double dy);
  // The same for a button that keeps its own x.
  bool followHost(const eng::Entity* host, double dy);

  // A board's entries start at the board's own position, just in front of it.
  template <class... Entries>
  void spawnEntries() const {
    (scene().spawnAtDepth<Entries>(x, y, kEntryDepth), ...);
  }

  // A sign's label: fnt_SignUI_A, white (or the given colour) over a black copy.
  void drawLabel(double px, double py, const std::string& text, eng::Color color = eng::kWhite,
                 double scale = 1, double wrap = -1, double sep = -1) const;
  // A label measured in this frame's language and fitted into [left, left + room].
  void drawFittedLabel(const std::string& text, double left, double top, double room, double minScale,
                       eng::Color color = eng::kWhite, double maxScale = 1, const char* font = kLabelFont,
                       double shadow = kLabelShadow) const;
  // A sprite placed by its image: right edge at `right`, vertical middle at `midY`.
  void drawAtRightEnd(const std::string& name, int frame, double right, double midY, double scale = 1) const;
  // A sprite placed by its image: its middle at (cx, cy).
  void drawCentred(const std::string& name, int frame, double cx, double cy, double scale = 1) const;
  // An item card's face on a card whose top left stands at (left, top): its
  // title, its icon (the in-use frame when it is in use) and, while it is
  // not owned (price >= 0), the lock and its price in Goat Bucks.
  void drawCardFace(double left, double top, const std::string& title, double titleScale, const char* icon,
                    bool inUse, double price) const;
  // A control's name, centred under its picture (shrunk to its width and a
  // little more).
  void drawNameUnder(const std::string& name) const;
  // The dark veil behind a modal popup, over the whole shown camera.
  void drawVeil() const;
  double lineHeight(const std::string& font) const;
  // The width a text takes when broken into lines no wider than `wrap`, at
  // spaces and at line breaks, as texts are drawn.
  double wrappedWidth(const std::string& font, const std::string& text, double wrap) const;
};

// A sign board (or page bar) that drops in from above the screen, rests on
// its line and goes as soon as the control that opened it closes.
class DropBoard : public FrontEntity {
 public:
  static constexpr double kRestY = 660;
  static constexpr double kDropStep = 25;
  void onUpdate() override;
  double drawnShiftY() const override;

 protected:
  virtual bool stillOpen() const = 0;
};

}  // namespace frontend

namespace frontend {

// A whole number as the signs show it ("150", "0").
std::string wholeNumberText(double value);

}  // namespace frontend
