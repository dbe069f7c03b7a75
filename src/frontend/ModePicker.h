/*
 * Divides the picker into a board, which spawns the signs and decides whether it stays open, and
 * signs that look the board up and follow it. A concrete sign supplies just its offset, texts,
 * icon and target scene.
 */
#pragma once
// The mode picker: a sign board that drops in from the top with the Blitz,
// Classic and Versus signs. The signs follow the board and are not guarded.
#include <string>

#include "frontend/FrontEntity.h"

namespace frontend {

class ThreeSignMenu : public eng::Kind<ThreeSignMenu, DropBoard> {
 public:
  static constexpr const char* TypeName = "ThreeSignMenu";

  ThreeSignMenu() { setSprite("img_ThreeSignBoard"); }

  void onCreate() override;

 protected:
  // Tied to the Play button, not to a state of the board's own.
  bool stillOpen() const override;
};

// A mode sign: title, description and icon; a press enters its mode.
class ModeSign : public FrontEntity {
 public:
  bool showsPress() const override { return true; }
  // Horizontal offset from the board, shared by the three signs.
  static constexpr double kBoardDx = 10;

  ModeSign() { setSprite("img_WideSign"); }

  void onUpdate() override;
  void onPress(const eng::Touch& touch) override;
  void onDraw() override;

 protected:
  // Vertical offset from the board. Negative values lie above its position, so the signs come into
  // view with the board as it drops.
  virtual double boardDy() const = 0;
  virtual const std::string& title() const = 0;
  virtual const std::string& description() const = 0;
  virtual const char* icon() const = 0;
  // Name of the scene that a press passes to gotoScene().
  virtual const char* target() const = 0;
};

class KestrunsRev : public eng::Kind<KestrunsRev, ModeSign> {
 public:
  static constexpr const char* TypeName = "KestrunsRev";

 protected:
  // The top sign; the next ones follow 210 and then 215 lower, at -420 and -205.
  double boardDy() const override { return -630; }
  const std::string& title() const override { return gs().VelmoraBlitzTitle; }
  const std::string& description() const override { return gs().VelmoraBlitzDesc; }
  const char* icon() const override { return "spr_BlitzIcon"; }
  const char* target() const override { return "rm_RevolutionMode_v2"; }
};

class KestrunsClassicButton : public eng::Kind<KestrunsClassicButton, ModeSign> {
 public:
  static constexpr const char* TypeName = "KestrunsClassicButton";

 protected:
  double boardDy() const override { return -420; }
  const std::string& title() const override { return gs().VelmoraClassicTitle; }
  const std::string& description() const override { return gs().VelmoraClassicDesc; }
  const char* icon() const override { return "spr_ClassicIcon"; }
  const char* target() const override { return "rm_GameSpace"; }
};

class KestrunsHeadButt : public eng::Kind<KestrunsHeadButt, ModeSign> {
 public:
  static constexpr const char* TypeName = "KestrunsHeadButt";

 protected:
  double boardDy() const override { return -205; }
  const std::string& title() const override { return gs().VelmoraVersusTitle; }
  const std::string& description() const override { return gs().VelmoraVersusDesc; }
  const char* icon() const override { return "spr_HeadButtIcon"; }
  const char* target() const override { return "rm_HeadButt"; }
};

}  // namespace frontend
