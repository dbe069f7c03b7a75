// The small sound procedures: effects obey SoundMute, music obeys MusicMute
// and GoatSong through MusicLoop alone.
#include <algorithm>
#include <array>
#include <string>

#include "core/Access.h"
#include "core/Procedures.h"

namespace {

constexpr const char* kBlitzScene = "rm_RevolutionMode_v2";
// GoatSong indexes this list, so its order matters; LegacyTitleMusic also starts entry 0 by
// position.
constexpr std::array<const char*, 3> kMusicTracks = {"snd_Music", "snd_Music_Baahlectronica",
                                                     "snd_AlienWalk"};

struct SkinSounds {
  const char* jump;
  const char* death;
};
// GoatSkin picks the row, so moving a row gives its sounds to another skin.
constexpr std::array<SkinSounds, 3> kSkinSounds = {{
    {"snd_JumpWav", "snd_DeathWav"},
    {"snd_WhiskeyDogLand", "snd_WhiskyDogDie"},
    {"snd_BikeJump", "snd_BikeCrash"},
}};

// Index of a small choice field, or -1 when it holds none of 0 .. n-1.
int choice(double value, size_t n) {
  // The comparison is exact: with n = 3, 2.0 gives 2, while 1.5, -1 and 3 match nothing and end in
  // -1.
  for (size_t i = 0; i < n; ++i)
    if (value == static_cast<double>(i)) return static_cast<int>(i);
  return -1;
}

void effect(eng::Game& game, const std::string& name, double pan = 0) {
  // Effects need exactly 0 here, whereas MusicLoop silences music only at exactly 1.
  if (core::stateOf(game).SoundMute == 0) game.sound().play(name, pan);
}

}  // namespace

void MusicLoop(eng::Game& game) {
  GlobalState& gs = core::stateOf(game);
  eng::SoundModel& sound = game.sound();
  if (gs.MusicMute == 1) {
    sound.stopAll();
    return;
  }
  // Blitz always starts its track from the top.
  if (game.sceneName() == kBlitzScene) sound.stopAll();
  int track = choice(gs.GoatSong, kMusicTracks.size());
  // Outside the Blitz scene, an unmatched GoatSong leaves the current track playing.
  if (track < 0) return;
  const char* name = kMusicTracks[static_cast<size_t>(track)];
  // A track that already plays is left alone, so repeated calls do not restart it.
  if (!sound.isPlaying(name)) {
    sound.stopAll();
    sound.loop(name);
  }
}

void LegacyTitleMusic(eng::Game& game) {
  if (core::stateOf(game).MusicMute == 1) return;
  eng::SoundModel& sound = game.sound();
  // One track at a time: the chosen one may be playing already.
  for (const char* track : kMusicTracks)
    if (sound.isPlaying(track)) return;
  sound.loop(kMusicTracks[0]);
}

void MenuClick(eng::Game& game) { effect(game, "snd_MenuClick"); }
void MenuClick_V2(eng::Game& game) { effect(game, "snd_ClickWav"); }
void JetPackPickup(eng::Game& game, double pan) { effect(game, "snd_JetpackPickup", pan); }

void JumpSounds(eng::Game& game, double pan) {
  int skin = choice(core::stateOf(game).GoatSkin, kSkinSounds.size());
  if (skin >= 0) effect(game, kSkinSounds[static_cast<size_t>(skin)].jump, pan);
}

void DeathSounds(eng::Game& game, double pan) {
  int skin = choice(core::stateOf(game).GoatSkin, kSkinSounds.size());
  if (skin >= 0) effect(game, kSkinSounds[static_cast<size_t>(skin)].death, pan);
}

// Runs from -1 at the left edge to 1 at the right, taken from the centre of the collision box, or
// from the position when there is no box. A quarter of the way across gives 0.25 / 0.5 - 1 = -0.5;
// places off the screen clamp to the ends.
double ScreenPan(const eng::Entity& e) {
  double cx = e.x, cy = e.y;
  if (auto b = e.box()) {
    cx = (b->left + b->right) / 2;
    cy = (b->top + b->bottom) / 2;
  }
  double sx = 0, sy = 0;
  e.scene().sceneToScreen(cx, cy, sx, sy);
  return std::clamp(sx / (eng::kScreenWidth / 2.0) - 1.0, -1.0, 1.0);
}
