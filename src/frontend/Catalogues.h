/*
 * Ties the parts of a catalogue together by looking them up in the scene by type instead of
 * storing pointers. The tab's open state, asked through stillOpen() and tabIsOpen(), decides how
 * long boards, bars and arrows are wanted; entries find their board and arrows their bar. The base
 * classes hold the shared placing and drawing, while the concrete classes name the types to look
 * for. The page shown is not stored either: the second page is up when a board of its type exists,
 * so turning the page means swapping one board type for the other.
 */
#pragma once
// The catalogues of the customize screen: sign boards with up to three
// entries, their second pages, and the page bars with their arrows.
#include <string>

#include "frontend/CustomizeTabs.h"
#include "frontend/FrontEntity.h"

namespace frontend {

// A catalogue page: drops in, and goes as soon as its tab is closed.
class CatalogueBoard : public DropBoard {
 public:
  CatalogueBoard() { setSprite("img_ThreeSignBoard"); }
};

// First page of the runners. It and its _B sibling are separate types because the arrows tell the
// pages apart by type alone.
class ThreeSignMenuSkinCustomize : public eng::Kind<ThreeSignMenuSkinCustomize, CatalogueBoard> {
 public:
  static constexpr const char* TypeName = "ThreeSignMenuSkinCustomize";
  void onCreate() override;

 protected:
  // Both runner pages answer to the same tab, so a page turn leaves the tab's state alone and the
  // new page is still wanted.
  bool stillOpen() const override { return menuOpen<RunnersButton>(scene()); }
};

class ThreeSignMenuSkinCustomize_B : public eng::Kind<ThreeSignMenuSkinCustomize_B, CatalogueBoard> {
 public:
  static constexpr const char* TypeName = "ThreeSignMenuSkinCustomize_B";
  void onCreate() override;

 protected:
  bool stillOpen() const override { return menuOpen<RunnersButton>(scene()); }
};

// Same pattern as the runner pages, tied to EnvButton instead.
class ThreeSignMenuEnvCustomize : public eng::Kind<ThreeSignMenuEnvCustomize, CatalogueBoard> {
 public:
  static constexpr const char* TypeName = "ThreeSignMenuEnvCustomize";
  void onCreate() override;

 protected:
  bool stillOpen() const override { return menuOpen<EnvButton>(scene()); }
};

class ThreeSignMenuEnvCustomize_B : public eng::Kind<ThreeSignMenuEnvCustomize_B, CatalogueBoard> {
 public:
  static constexpr const char* TypeName = "ThreeSignMenuEnvCustomize_B";
  void onCreate() override;

 protected:
  bool stillOpen() const override { return menuOpen<EnvButton>(scene()); }
};

// A single page: AudioButton spawns it without a page bar, and no arrow turns to or from it.
class ThreeSignMenuAudioCustomize : public eng::Kind<ThreeSignMenuAudioCustomize, CatalogueBoard> {
 public:
  static constexpr const char* TypeName = "ThreeSignMenuAudioCustomize";
  void onCreate() override;

 protected:
  bool stillOpen() const override { return menuOpen<AudioButton>(scene()); }
};

// Something that stands in a slot of the current board of its catalogue.
class CatalogueEntry : public FrontEntity {
 public:
  bool showsPress() const override { return true; }
  static constexpr double kSlotDx = 10;
  // Offsets from the board's y. With the board at 600 the slots lie at -30, 182 and 395.
  // RunnersButton draws its still picture from the same constants, so a change here moves both.
  static constexpr double kTopSlot = -630, kMiddleSlot = -418, kBottomSlot = -205;

  void onUpdate() override;

 protected:
  // Asked anew at every update, since a page turn replaces the board; an entry must name the exact
  // page type that spawns it.
  virtual const eng::Entity* board() const = 0;
  virtual double slotDy() const = 0;
};

// The second pages hold nothing yet but a coming-soon sign.
class ComingSoonSign : public CatalogueEntry {
 public:
  ComingSoonSign() { setSprite("img_WideSign"); }
  void onDraw() override;

 protected:
  double slotDy() const override { return kTopSlot; }
};

// Exists as its own type for the sake of board(): each sign has to follow the second page of its
// own catalogue.
class ComingSoon : public eng::Kind<ComingSoon, ComingSoonSign> {
 public:
  static constexpr const char* TypeName = "ComingSoon";

 protected:
  const eng::Entity* board() const override { return scene().first<ThreeSignMenuSkinCustomize_B>(); }
};

class ComingSoonB : public eng::Kind<ComingSoonB, ComingSoonSign> {
 public:
  static constexpr const char* TypeName = "ComingSoonB";

 protected:
  const eng::Entity* board() const override { return scene().first<ThreeSignMenuEnvCustomize_B>(); }
};

// The page bar beside a two-page catalogue, with its up and down arrow.
class PageBar : public DropBoard {
 public:
  PageBar() { setSprite("img_PageBar"); }
};

class RunnersCustomizeScroll : public eng::Kind<RunnersCustomizeScroll, PageBar> {
 public:
  static constexpr const char* TypeName = "RunnersCustomizeScroll";
  // Spawns both arrows without keeping them; they find this bar by type and watch the tab
  // themselves.
  void onCreate() override;

 protected:
  bool stillOpen() const override { return menuOpen<RunnersButton>(scene()); }
};

class LevelsCustomizeScroll : public eng::Kind<LevelsCustomizeScroll, PageBar> {
 public:
  static constexpr const char* TypeName = "LevelsCustomizeScroll";
  void onCreate() override;

 protected:
  bool stillOpen() const override { return menuOpen<EnvButton>(scene()); }
};

// A page arrow turns its catalogue's page. Not guarded by the click lock.
class PageArrow : public FrontEntity {
 public:
  bool showsPress() const override { return true; }
  static constexpr double kBarDx = 140;
  // With the bar at y 600 the up arrow stands at 215 and the down arrow at 420.
  static constexpr double kUpDy = -385, kDownDy = -180;

  // onDraw sets imageIndex by way of onDrawEffects, so drawing alters the entity; this call
  // declares it.
  PageArrow() { changesGameWhenDrawn(); }
  void onUpdate() override;
  // Never calls takeClick(), so a page can turn under an open popup and take away the card that
  // opened it; PopUpConfirm checks for that.
  void onPress(const eng::Touch& touch) override;
  void onDraw() override;
  // Its frame: lit where it has a page to go to.
  void onDrawEffects() override;

 protected:
  virtual bool tabIsOpen() const = 0;
  virtual const eng::Entity* bar() const = 0;
  virtual bool isUp() const = 0;
  // Both arrows of a pair give the same answer; isUp() turns it into opposite frames.
  virtual bool secondPageShown() const = 0;
  // Turns the page if this arrow has somewhere to go; false if not.
  virtual bool turnPage() = 0;
};

class RunnerUp : public eng::Kind<RunnerUp, PageArrow> {
 public:
  static constexpr const char* TypeName = "RunnerUp";
  RunnerUp() { setSprite("spr_UpArrow"); }

 protected:
  bool tabIsOpen() const override { return menuOpen<RunnersButton>(scene()); }
  const eng::Entity* bar() const override { return scene().first<RunnersCustomizeScroll>(); }
  bool isUp() const override { return true; }
  // Asks for the second page only, so with neither page in the scene the arrows look as they do on
  // the first.
  bool secondPageShown() const override { return scene().exists<ThreeSignMenuSkinCustomize_B>(); }
  bool turnPage() override;
};

class RunnerDown : public eng::Kind<RunnerDown, PageArrow> {
 public:
  static constexpr const char* TypeName = "RunnerDown";
  RunnerDown() { setSprite("spr_DownArrow"); }

 protected:
  bool tabIsOpen() const override { return menuOpen<RunnersButton>(scene()); }
  const eng::Entity* bar() const override { return scene().first<RunnersCustomizeScroll>(); }
  bool isUp() const override { return false; }
  bool secondPageShown() const override { return scene().exists<ThreeSignMenuSkinCustomize_B>(); }
  bool turnPage() override;
};

// The environment pair differs from the runner pair in its tab, bar and page types. All of them
// must belong to one catalogue, or the arrow would follow one and turn another.
class EnvUp : public eng::Kind<EnvUp, PageArrow> {
 public:
  static constexpr const char* TypeName = "EnvUp";
  EnvUp() { setSprite("spr_UpArrow"); }

 protected:
  bool tabIsOpen() const override { return menuOpen<EnvButton>(scene()); }
  const eng::Entity* bar() const override { return scene().first<LevelsCustomizeScroll>(); }
  bool isUp() const override { return true; }
  bool secondPageShown() const override { return scene().exists<ThreeSignMenuEnvCustomize_B>(); }
  bool turnPage() override;
};

class EnvDown : public eng::Kind<EnvDown, PageArrow> {
 public:
  static constexpr const char* TypeName = "EnvDown";
  EnvDown() { setSprite("spr_DownArrow"); }

 protected:
  bool tabIsOpen() const override { return menuOpen<EnvButton>(scene()); }
  const eng::Entity* bar() const override { return scene().first<LevelsCustomizeScroll>(); }
  bool isUp() const override { return false; }
  bool secondPageShown() const override { return scene().exists<ThreeSignMenuEnvCustomize_B>(); }
  bool turnPage() override;
};

}  // namespace frontend
