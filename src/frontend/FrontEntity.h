#pragma once
// What the menus and screens share: the click lock's guarded press, labels
// that fit their signs in every language, and the draw helpers of the signs.
#include <string>

#include "core/GameEntity.h"
#include "core/Procedures.h"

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

// Sign boards and their page bars drop from above the screen and rest on a line.
inline void dropTo(double& y, double rest, double step) {
  if (y < rest)
    y += step;
  else
    y = rest;
}

class FrontEntity : public GameEntity {
 protected:
  // A guarded control acts only while the lock is free, and takes it first.
  bool takeClick() const;

  // A label measured in this frame's language and fitted into [left, left + room].
  void drawFittedLabel(const std::string& text, double left, double top, double room, double minScale,
                       eng::Color color = eng::kWhite, double maxScale = 1,
                       const char* font = kLabelFont, double shadow = kLabelShadow) const;
  // A sprite placed by its image: right edge at `right`, vertical middle at `midY`.
  void drawAtRightEnd(const std::string& name, int frame, double right, double midY, double scale = 1) const;
  // A sprite placed by its image: its middle at (cx, cy).
  void drawCentred(const std::string& name, int frame, double cx, double cy, double scale = 1) const;
  // The dark veil behind a modal popup, over the whole shown camera.
  void drawVeil() const;
  double lineHeight(const std::string& font) const;
};

}  // namespace frontend

namespace frontend {

// A whole number as the signs show it ("150", "0").
std::string wholeNumberText(double value);

}  // namespace frontend
