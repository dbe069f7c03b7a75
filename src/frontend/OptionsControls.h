#pragma once
// The options screen's switches (sound, music, sign-in, record score, the
// online leaderboard) and the legacy title screen's options button and
// small sound toggle. None of them consults the click lock.
#include "frontend/FrontEntity.h"

namespace frontend {

// A two-state switch: frame 0 while its field is 0, frame 1 while it is 1.
class ToggleSwitch : public FrontEntity {
 public:
  bool showsPress() const override { return true; }
  ToggleSwitch() { changesGameWhenDrawn(); }
  void onDraw() override;
  // Its frame: on or off.
  void onDrawEffects() override;

 protected:
  virtual double state() const = 0;
  // The name under the switch, if it has one (the legacy title's small one has none).
  virtual core::ShownText* name() { return nullptr; }
};

class SoundMuteLarge : public eng::Kind<SoundMuteLarge, ToggleSwitch> {
 public:
  static constexpr const char* TypeName = "SoundMuteLarge";
  SoundMuteLarge() { setSprite("img_SoundMuteLarge"); }
  void onPress(const eng::Touch& touch) override;

 protected:
  double state() const override { return gs().SoundMute; }
  core::ShownText* name() override { return &name_; }

 private:
  core::ShownText name_{"look.options.sound"};
};

class MusicMuteToggle : public eng::Kind<MusicMuteToggle, ToggleSwitch> {
 public:
  static constexpr const char* TypeName = "MusicMuteToggle";
  MusicMuteToggle() { setSprite("img_MusicMuteToggle"); }
  void onPress(const eng::Touch& touch) override;

 protected:
  double state() const override { return gs().MusicMute; }
  core::ShownText* name() override { return &name_; }

 private:
  core::ShownText name_{"look.options.music"};
};

class ScoreReport : public eng::Kind<ScoreReport, ToggleSwitch> {
 public:
  static constexpr const char* TypeName = "ScoreReport";
  ScoreReport() { setSprite("img_ScoreReport"); }
  void onPress(const eng::Touch& touch) override;

 protected:
  double state() const override { return gs().RecordScore; }
  core::ShownText* name() override { return &name_; }

 private:
  core::ShownText name_{"look.options.record"};
};

// Sign in or out of the game services; its look follows the sign-in status.
class GoogleOptionsSignIn : public eng::Kind<GoogleOptionsSignIn, FrontEntity> {
 public:
  bool showsPress() const override { return true; }
  static constexpr const char* TypeName = "GoogleOptionsSignIn";
  GoogleOptionsSignIn() { setSprite("spr_GoogleButton_Small"); }
  void onCreate() override { followStatus(); }
  void onUpdate() override { followStatus(); }
  void onPress(const eng::Touch& touch) override;
  void onDraw() override;

 private:
  void followStatus();
};

// The online leaderboard; switched off (and shown so) while RecordScore is 1.
class Leaderboard : public eng::Kind<Leaderboard, FrontEntity> {
 public:
  bool showsPress() const override { return true; }
  static constexpr const char* TypeName = "Leaderboard";
  Leaderboard() { setSprite("img_Leaderboard"); }
  void onPress(const eng::Touch& touch) override;
  void onDraw() override;

 private:
  void drawCaption();
  core::ShownText name_{"look.options.board"};
};

// Legacy title screen: to the options screen.
class Options : public eng::Kind<Options, FrontEntity> {
 public:
  bool showsPress() const override { return true; }
  static constexpr const char* TypeName = "Options";
  Options() { setSprite("img_LegacyOptions"); }
  void onPress(const eng::Touch& touch) override;
};

// Legacy title screen: ties the title music to the sound-effect setting.
class SoundMuteSmall : public eng::Kind<SoundMuteSmall, ToggleSwitch> {
 public:
  static constexpr const char* TypeName = "SoundMuteSmall";
  SoundMuteSmall() { setSprite("img_SoundMuteSmall"); }
  void onPress(const eng::Touch& touch) override;

 protected:
  double state() const override { return gs().SoundMute; }
};

}  // namespace frontend
