#pragma once
// The language screen's six flags and the main menu's language button that
// leads there.
#include "frontend/FrontEntity.h"

namespace frontend {

// Shows the flag of the current language. Guarded, and ready only a moment
// after the menu has become usable.
class LanguageButton : public eng::Kind<LanguageButton, FrontEntity> {
 public:
  bool showsPress() const override { return true; }
  static constexpr const char* TypeName = "LanguageButton";
  static constexpr double kFirstDelaySeconds = 1;
  static constexpr double kReadySeconds = 0.2;

  LanguageButton() {
    setSprite("spr_EngFlag");
    changesGameWhenDrawn();
  }

  double CanPress = 0;  // 0 waiting, 2 delay running, 1 ready

  void onCreate() override;
  void onTimer(int index) override;
  void onUpdate() override;
  void onPress(const eng::Touch& touch) override;
  void onDraw() override;
  // Its frame: the flag of the language in use.
  void onDrawEffects() override;
};

// A flag switches every text to its language at once.
// A language's flag, with the language's own name for itself under it.
class LanguageFlag : public FrontEntity {
 public:
  bool showsPress() const override { return true; }
  LanguageFlag() { changesGameWhenDrawn(); }
  void onCreate() override;
  void onPress(const eng::Touch& touch) override;
  void onDraw() override;
  // Its frame: lit for the language in use.
  void onDrawEffects() override;

 protected:
  virtual double language() const = 0;

 private:
  core::ShownText name_{""};
};

class EnglishFlag : public eng::Kind<EnglishFlag, LanguageFlag> {
 public:
  static constexpr const char* TypeName = "EnglishFlag";
  EnglishFlag() { setSprite("img_Flag_English"); }

 protected:
  double language() const override { return 0; }
};

class FrenchFlag : public eng::Kind<FrenchFlag, LanguageFlag> {
 public:
  static constexpr const char* TypeName = "FrenchFlag";
  FrenchFlag() { setSprite("img_Flag_French"); }

 protected:
  double language() const override { return 1; }
};

class GermanFlag : public eng::Kind<GermanFlag, LanguageFlag> {
 public:
  static constexpr const char* TypeName = "GermanFlag";
  GermanFlag() { setSprite("img_Flag_German"); }

 protected:
  double language() const override { return 2; }
};

class SpanishFlag : public eng::Kind<SpanishFlag, LanguageFlag> {
 public:
  static constexpr const char* TypeName = "SpanishFlag";
  SpanishFlag() { setSprite("img_Flag_Spanish"); }

 protected:
  double language() const override { return 3; }
};

class ItalianFlag : public eng::Kind<ItalianFlag, LanguageFlag> {
 public:
  static constexpr const char* TypeName = "ItalianFlag";
  ItalianFlag() { setSprite("img_Flag_Italian"); }

 protected:
  double language() const override { return 4; }
};

class Portugese : public eng::Kind<Portugese, LanguageFlag> {
 public:
  static constexpr const char* TypeName = "Portugese";
  Portugese() { setSprite("img_Flag_Portuguese"); }

 protected:
  double language() const override { return 5; }
};

}  // namespace frontend
