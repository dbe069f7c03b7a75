#pragma once
// Saves that failed, told in the game: a note across the top of the screen
// for a few seconds, over every scene and the pause. Only drawing: nothing
// in the rules reads it. Its words are the program's own texts (Texts-Saves.ini)
// in the language of the moment.
#include <deque>
#include <string>

#include "engine/DrawList.h"
#include "engine/Sprite.h"

struct GlobalState;

namespace play {

class SaveNotice {
 public:
  // How long a note stays, in step slots.
  static constexpr int kShownSlots = 300;

  // The text under `key`; a folder, if given, goes on a line of its own.
  void show(std::string key, std::string folder = {});
  // The dialog the note stands on, from the game's pictures.
  void useSprites(const eng::SpriteLibrary& sprites) { board_ = sprites.find("ui_SaveNotice"); }
  // One step slot: the note shown counts down, the next follows.
  void tick();
  bool shown() const { return !notes_.empty(); }
  // What the note says now, as it is drawn, in the texts of `gs`.
  std::string text(const GlobalState& gs) const;
  void draw(eng::DrawList& out, const GlobalState& gs) const;

 private:
  struct Note {
    std::string key, folder;
    int slotsLeft = kShownSlots;
  };
  std::deque<Note> notes_;
  const eng::SpriteDef* board_ = nullptr;
};

}  // namespace play
