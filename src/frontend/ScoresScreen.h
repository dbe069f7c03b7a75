/*
 * Splits the screen into shared behaviour and small per-mode classes. ScoreModeSign holds the tap
 * and the drawing and leaves three questions to its subclasses: which sign to close, which board
 * to spawn and which title to show. HighScoreLabel does the same for a score, asking for its
 * board, its height on it and its value. Adding a mode therefore means a sign, a board and three
 * labels, plus a closeOther that reaches every other sign.
 */
#pragma once
// The scores screen: a Blitz and a Classic sign, each dropping a board with
// that mode's local top three, and the achievements button.
#include <string>

#include "frontend/FrontEntity.h"

namespace frontend {

class ScoreModeSign : public FrontEntity {
 public:
  bool showsPress() const override { return true; }
  static constexpr double kBoardX = 420, kBoardStartY = -10;

  ScoreModeSign() { setSprite("img_ScoreModeSign"); }

  // 1 while this sign's board is open, otherwise 0. Only a tap on the sign sets it and only the
  // other sign's closeOther clears it; it also turns the title yellow.
  double CreateMenu = 0;

  void onPress(const eng::Touch& touch) override;
  void onDraw() override;

 protected:
  // Must clear CreateMenu on the signs of the other mode. onPress calls it before spawnBoard,
  // which keeps at most one sign open.
  virtual void closeOther() = 0;
  virtual void spawnBoard() = 0;
  // Returns a reference, so an override must name a string that outlives the call, not a
  // temporary.
  virtual const std::string& title() const = 0;
};

class BlitzHighScores : public eng::Kind<BlitzHighScores, ScoreModeSign> {
 public:
  static constexpr const char* TypeName = "BlitzHighScores";

 protected:
  void closeOther() override;
  void spawnBoard() override;
  // Fetched again at every draw, so a changed text in the game state shows on the next frame.
  const std::string& title() const override { return gs().VelmoraBlitzTitle; }
};

class ClassicHighScores : public eng::Kind<ClassicHighScores, ScoreModeSign> {
 public:
  static constexpr const char* TypeName = "ClassicHighScores";

 protected:
  void closeOther() override;
  void spawnBoard() override;
  const std::string& title() const override { return gs().VelmoraClassicTitle; }
};

// A board with three signs; it goes when its mode sign is closed.
class HighScoreBoard : public DropBoard {
 public:
  HighScoreBoard() { setSprite("img_HighScoreBoard"); }
};

class ThreeSignMenuBlitzHS : public eng::Kind<ThreeSignMenuBlitzHS, HighScoreBoard> {
 public:
  static constexpr const char* TypeName = "ThreeSignMenuBlitzHS";
  void onCreate() override;

 protected:
  bool stillOpen() const override;
};

class ThreeSignMenuClassicHS : public eng::Kind<ThreeSignMenuClassicHS, HighScoreBoard> {
 public:
  static constexpr const char* TypeName = "ThreeSignMenuClassicHS";
  void onCreate() override;

 protected:
  bool stillOpen() const override;
};

// One score of a top three, on its sign of the board.
class HighScoreLabel : public FrontEntity {
 public:
  // Sideways distance from the board, shared by all the labels; only the height differs between
  // ranks.
  static constexpr double kBoardDx = 10;
  void onUpdate() override;
  void onDraw() override;

 protected:
  virtual const eng::Entity* board() const = 0;
  // Height relative to the board. The values are negative because y grows downward and the labels
  // sit above the board's own y.
  virtual double boardDy() const = 0;
  virtual double score() const = 0;
};

// Binds a label to its board's type, so the labels of one mode cannot follow the other mode's
// board.
template <class Board>
class BoardLabel : public HighScoreLabel {
 protected:
  // Looked up on each call instead of being stored, so no pointer is left behind when the board is
  // destroyed. It takes the first board of the type and so relies on there being one at a time.
  const eng::Entity* board() const override { return scene().template first<Board>(); }
};

class Blitz_HS1 : public eng::Kind<Blitz_HS1, BoardLabel<ThreeSignMenuBlitzHS>> {
 public:
  static constexpr const char* TypeName = "Blitz_HS1";

 protected:
  // The ranks stand at -630, -418 and -205, steps of 212 and 213. The Classic labels use the same
  // three values, so a change to the board's picture has to be carried into both sets.
  double boardDy() const override { return -630; }
  double score() const override { return gs().HighScoreBlitz1; }
};

class BlitzHS2 : public eng::Kind<BlitzHS2, BoardLabel<ThreeSignMenuBlitzHS>> {
 public:
  static constexpr const char* TypeName = "BlitzHS2";

 protected:
  double boardDy() const override { return -418; }
  double score() const override { return gs().HighScoreBlitz2; }
};

class BlitzHS3 : public eng::Kind<BlitzHS3, BoardLabel<ThreeSignMenuBlitzHS>> {
 public:
  static constexpr const char* TypeName = "BlitzHS3";

 protected:
  double boardDy() const override { return -205; }
  double score() const override { return gs().HighScoreBlitz3; }
};

class Classic_HS1 : public eng::Kind<Classic_HS1, BoardLabel<ThreeSignMenuClassicHS>> {
 public:
  static constexpr const char* TypeName = "Classic_HS1";

 protected:
  double boardDy() const override { return -630; }
  double score() const override { return gs().HighScoreClassic1; }
};

class ClassicHS2 : public eng::Kind<ClassicHS2, BoardLabel<ThreeSignMenuClassicHS>> {
 public:
  static constexpr const char* TypeName = "ClassicHS2";

 protected:
  double boardDy() const override { return -418; }
  double score() const override { return gs().HighScoreClassic2; }
};

class ClassicHS3 : public eng::Kind<ClassicHS3, BoardLabel<ThreeSignMenuClassicHS>> {
 public:
  static constexpr const char* TypeName = "ClassicHS3";

 protected:
  double boardDy() const override { return -205; }
  double score() const override { return gs().HighScoreClassic3; }
};

// Opens the platform's achievements screen (or starts sign-in first).
class ViewAchievements : public eng::Kind<ViewAchievements, FrontEntity> {
 public:
  bool showsPress() const override { return true; }
  static constexpr const char* TypeName = "ViewAchievements";
  ViewAchievements() { setSprite("img_ViewAchievements"); }
  void onPress(const eng::Touch& touch) override;
};

}  // namespace frontend
