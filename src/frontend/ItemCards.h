/*
 * Turns a press on a catalogue card into either a new selection or an offer to buy. ItemCard holds
 * that flow and the drawing, and asks small virtual methods for the facts; PricedCard adds
 * ownership, the purchase and its celebration. The concrete cards supply only data: their board,
 * slot, selection field, value, texts and flags. Selections, balance and unlock flags live in
 * gs(), so the cards of one group share a single field, and choosing one card drops the one
 * before.
 */
#pragma once
// The nine item cards of the customize catalogues. A press on an owned item
// puts it in use; a press on one not yet owned opens the purchase popup.
#include <string>

#include "frontend/Catalogues.h"

namespace frontend {

// The base card counts as owned, so a press goes straight to select() once the click lock is
// taken. Subclasses that can be unowned override owned() and offer() together.
class ItemCard : public CatalogueEntry {
 public:
  static constexpr double kPopUpX = 300, kPopUpStartY = -10;

  ItemCard() { setSprite("img_WideSign"); }


  // Reads owned() once, before either branch, so the answer cannot change between the offer and
  // the selection within one press.
  void onPress(const eng::Touch& touch) override;
  void onDraw() override;

 protected:
  virtual bool owned() const { return true; }
  // Does nothing here because the default owned() is true, so this branch is not reached unless
  // owned() is overridden.
  virtual void offer() {}
  // The selection field of the card's group and the value this card puts there.
  virtual double& selection() const = 0;
  // Must differ between the cards of one group: onDraw marks a card as in use when selection()
  // equals this, so two equal values would light two cards.
  virtual double value() const = 0;
  virtual const std::string& title() const = 0;
  virtual double titleScale() const { return 1; }
  // Needs two frames: frame 1 is drawn while the card is in use, frame 0 otherwise.
  virtual const char* icon() const = 0;
  // The music track a music card plays; none for the others.
  virtual const char* track() const { return nullptr; }
  // The price while it is not owned, else -1.
  virtual double shownLockedPrice() const { return -1; }

 private:
  // Stores the value and saves the settings before touching the sound. The song changes only when
  // music is not muted and that track is not playing yet, so pressing the current song again does
  // not restart it.
  void select();
};

// An item bought once with Goat Bucks.
class PricedCard : public ItemCard {
 public:
  // Copied from the unlock flag on each update. Drawing goes by this field, while presses read the
  // flag itself. The change from 0 to 1 is what starts the celebration.
  double IsLocked = 0;  // 1 once owned
  // At 1, with the item not yet owned, the next update starts the purchase. It is set back to 0
  // first, so one confirmation makes one attempt.
  double ConfirmPurchase = 0;

  // Runs the CatalogueEntry update first and stops if that removed the card.
  void onUpdate() override;
  // Adds the celebration on top of the normal card, timed by game frames in the effects record
  // kept under this card's id. It ends once more than 100 frames have passed.
  void onDraw() override;
  // What the purchase popup shows of the offer.
  double shownPrice() const { return price(); }
  const std::string& shownTitle() const { return title(); }

 protected:
  bool owned() const override { return ownedFlag() == 1; }
  // Opens the popup whether or not the player can pay; only the message differs. A balance equal
  // to the price is enough: 150 bucks buy an item costing 150.
  void offer() override;
  // Any negative result hides the lock and the coin as well as the number, so a price must be 0 or
  // more to show.
  double shownLockedPrice() const override { return IsLocked != 0 ? -1 : price(); }
  // Returns a reference into the running game's state, so writing through it unlocks the item at
  // once.
  double& ownedFlag() const { return ownedFlagIn(gs()); }
  // The card's unlock flag in a record (the game's, or the one a purchase saves).
  virtual double& ownedFlagIn(GlobalState& state) const = 0;
  virtual double price() const = 0;

 private:
  // Works on a copy of the state. With 500 bucks and a price of 150, the copy saved holds 350 and
  // the flag at 1, while the game still has 500 until the popup has the result of the save.
  // Without a popup in the scene nothing is written.
  void handOverPurchase();
  core::ShownText unlocked_{"look.shop.unlocked"};
};

// --- Runner skins ------------------------------------------------------------

class Runner_DefaultSkin : public eng::Kind<Runner_DefaultSkin, ItemCard> {
 public:
  static constexpr const char* TypeName = "Runner_DefaultSkin";

 protected:
  const eng::Entity* board() const override { return scene().first<ThreeSignMenuSkinCustomize>(); }
  double slotDy() const override { return kTopSlot; }
  // The runner cards share GoatSkin, with values 0, 1 and 2.
  double& selection() const override { return gs().GoatSkin; }
  double value() const override { return 0; }
  const std::string& title() const override { return gs().SkinUnlock_Default_Title; }
  const char* icon() const override { return "spr_Default_GreatGoat_Icon"; }
};

class Runner_WDD : public eng::Kind<Runner_WDD, PricedCard> {
 public:
  static constexpr const char* TypeName = "Runner_WDD";

 protected:
  const eng::Entity* board() const override { return scene().first<ThreeSignMenuSkinCustomize>(); }
  double slotDy() const override { return kMiddleSlot; }
  double& selection() const override { return gs().GoatSkin; }
  double value() const override { return 1; }
  const std::string& title() const override { return gs().SkinUnlock_WDD_Title; }
  const char* icon() const override { return "spr_Whiskey_Dog_Doodle_Icon"; }
  // Uses the record passed in, not gs(): a purchase sets the flag in its copy first, and reading
  // gs() here would unlock the item before it is saved.
  double& ownedFlagIn(GlobalState& state) const override { return state.SkinUnlock_WDD; }
  double price() const override { return gs().SkinUnlock_WDD_Cost; }
};

class Runner_PixelBike : public eng::Kind<Runner_PixelBike, PricedCard> {
 public:
  static constexpr const char* TypeName = "Runner_PixelBike";

 protected:
  const eng::Entity* board() const override { return scene().first<ThreeSignMenuSkinCustomize>(); }
  double slotDy() const override { return kBottomSlot; }
  double& selection() const override { return gs().GoatSkin; }
  double value() const override { return 2; }
  const std::string& title() const override { return gs().SkinUnlock_PixelBike_Title; }
  double titleScale() const override { return 0.9; }
  const char* icon() const override { return "spr_PixelBike_Icon"; }
  double& ownedFlagIn(GlobalState& state) const override { return state.SkinUnlock_PixelBike; }
  double price() const override { return gs().SkinUnlock_PixelBikeCost; }
};

// --- Environments ------------------------------------------------------------

class Env_Default : public eng::Kind<Env_Default, ItemCard> {
 public:
  static constexpr const char* TypeName = "Env_Default";

 protected:
  const eng::Entity* board() const override { return scene().first<ThreeSignMenuEnvCustomize>(); }
  double slotDy() const override { return kTopSlot; }
  // The environment cards share EnvironmentSet. Choosing the card with value 1 sets it to 1, and
  // this card, with value 0, goes back to its unlit frame on the next draw.
  double& selection() const override { return gs().EnvironmentSet; }
  double value() const override { return 0; }
  const std::string& title() const override { return gs().EnvUnlock_Default_Title; }
  const char* icon() const override { return "spr_DefaultEnvIcon"; }
};

class Env_Sketchy : public eng::Kind<Env_Sketchy, PricedCard> {
 public:
  static constexpr const char* TypeName = "Env_Sketchy";

 protected:
  const eng::Entity* board() const override { return scene().first<ThreeSignMenuEnvCustomize>(); }
  double slotDy() const override { return kMiddleSlot; }
  double& selection() const override { return gs().EnvironmentSet; }
  double value() const override { return 1; }
  const std::string& title() const override { return gs().EnvUnlock_Sketchy_Title; }
  const char* icon() const override { return "spr_SketchedUpIcon"; }
  double& ownedFlagIn(GlobalState& state) const override { return state.EnvUnlock_Sketchy; }
  double price() const override { return gs().EnvUnlock_SketchyCost; }
};

class Env_PixelCity : public eng::Kind<Env_PixelCity, PricedCard> {
 public:
  static constexpr const char* TypeName = "Env_PixelCity";

 protected:
  const eng::Entity* board() const override { return scene().first<ThreeSignMenuEnvCustomize>(); }
  double slotDy() const override { return kBottomSlot; }
  double& selection() const override { return gs().EnvironmentSet; }
  double value() const override { return 2; }
  const std::string& title() const override { return gs().EnvUnlock_PixelCity_Title; }
  const char* icon() const override { return "spr_PixelCityIcon"; }
  double& ownedFlagIn(GlobalState& state) const override { return state.EnvUnlock_PixelCity; }
  double price() const override { return gs().EnvUnlock_PixelCityCost; }
};

// --- Music tracks ------------------------------------------------------------

class Audio_Default : public eng::Kind<Audio_Default, ItemCard> {
 public:
  static constexpr const char* TypeName = "Audio_Default";

 protected:
  const eng::Entity* board() const override { return scene().first<ThreeSignMenuAudioCustomize>(); }
  double slotDy() const override { return kTopSlot; }
  double& selection() const override { return gs().GoatSong; }
  double value() const override { return 0; }
  const std::string& title() const override { return gs().MusicUnlock_Default_Title; }
  const char* icon() const override { return "spr_Classic_Icon"; }
  // Even the default card names a track, so going back to it from another song switches the music
  // too.
  const char* track() const override { return "snd_Music"; }
};

class Audio_NotBaahd : public eng::Kind<Audio_NotBaahd, PricedCard> {
 public:
  static constexpr const char* TypeName = "Audio_NotBaahd";

 protected:
  const eng::Entity* board() const override { return scene().first<ThreeSignMenuAudioCustomize>(); }
  double slotDy() const override { return kMiddleSlot; }
  double& selection() const override { return gs().GoatSong; }
  double value() const override { return 1; }
  const std::string& title() const override { return gs().MusicUnlock_NotBaahd_Title; }
  const char* icon() const override { return "spr_NotBaahd_Icon"; }
  const char* track() const override { return "snd_Music_Baahlectronica"; }
  double& ownedFlagIn(GlobalState& state) const override { return state.MusicUnlock_NotBaahd; }
  double price() const override { return gs().MusicUnlock_NotBaahd_Cost; }
};

class Music_AlienWalkToWork : public eng::Kind<Music_AlienWalkToWork, PricedCard> {
 public:
  static constexpr const char* TypeName = "Music_AlienWalkToWork";

 protected:
  const eng::Entity* board() const override { return scene().first<ThreeSignMenuAudioCustomize>(); }
  double slotDy() const override { return kBottomSlot; }
  double& selection() const override { return gs().GoatSong; }
  double value() const override { return 2; }
  const std::string& title() const override { return gs().MusicUnlock_AlientWalkToWork_Title; }
  double titleScale() const override { return 0.9; }
  const char* icon() const override { return "spr_Music_AlienWalkToWork"; }
  // Choosing this card loops the track only after all other sound has been stopped.
  const char* track() const override { return "snd_AlienWalk"; }
  double& ownedFlagIn(GlobalState& state) const override { return state.MusicUnlock_AlienWalkToWork; }
  double price() const override { return gs().MusicUnlock_AlienWalkToWork_Cost; }
};

}  // namespace frontend
