/*
 * Handles presses and drawing for the options screen's controls and the two legacy title controls.
 * The switches hold no state of their own: a press writes a field of the shared game state, and
 * the next draw picks the frame from that field. RecordScore links two controls, as ScoreReport
 * flips it and Leaderboard refuses to open while it is not 0. The large switches save the settings
 * as part of the press, while the sign-in button and the leaderboard also go through the
 * platform's services.
 */
#include "frontend/OptionsControls.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace frontend {

namespace {
constexpr const char* kClick = "snd_ClickWav";
constexpr const char* kTitleMusic = "snd_Music";
constexpr const char* kGoogleFont = "fnt_Google";
constexpr double kGoogleGap = 14, kGoogleRoom = 560, kGoogleMinScale = 0.8, kGoogleShadow = 3;
constexpr const char* kCaptionFont = "font_ComixSans";
constexpr double kCaptionMinScale = 0.9, kCaptionMaxScale = 1.5, kCaptionMargin = 16, kCaptionDy = 14,
                 kCaptionShadow = 2;

// The cast drops any fraction, so 1.9 selects track 1. Values outside the cases give null, which
// callers must check before playing.
const char* trackOf(double goatSong) {
  switch (static_cast<int>(goatSong)) {
    case 0:
      return "snd_Music";
    case 1:
      return "snd_Music_Baahlectronica";
    case 2:
      return "snd_AlienWalk";
    default:
      return nullptr;
  }
}

// Starts with one empty line, so even empty text yields an element and the caller may use back().
// "A#B" gives "A" and "B"; a trailing "#" gives an empty last line.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '#')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  return lines;
}
}  // namespace

void ToggleSwitch::onDrawEffects() { imageIndex = state() == 1 ? 1 : 0; }

void ToggleSwitch::onDraw() {
  onDrawEffects();
  drawSelf();
  if (core::ShownText* n = name()) drawNameUnder(shown(*n));
}

// Switching effects back on clicks at once; switching them off is silent.
void SoundMuteLarge::onPress(const eng::Touch&) {
  if (gs().SoundMute == 0) {
    gs().SoundMute = 1;
    SettingsSave(game());
    return;
  }
  // The mute field is cleared before the click is played, so the sound starts with effects already
  // switched on.
  gs().SoundMute = 0;
  SettingsSave(game());
  sound().play(kClick);
}

void MusicMuteToggle::onPress(const eng::Touch&) {
  if (gs().MusicMute == 0) {
    gs().MusicMute = 1;
    SettingsSave(game());
    sound().stopAll();
    return;
  }
  gs().MusicMute = 0;
  SettingsSave(game());
  // Everything is stopped before the chosen track is looped, so a track still running cannot play
  // on underneath it. With no track for GoatSong the game stays silent.
  sound().stopAll();
  if (const char* track = trackOf(gs().GoatSong)) sound().loop(track);
}

void ScoreReport::onPress(const eng::Touch&) {
  gs().RecordScore = gs().RecordScore == 0 ? 1 : 0;
  SettingsSave(game());
  playEffect(kClick);
}

void GoogleOptionsSignIn::followStatus() {
  // Called on creation and on every update, so a sign-in that completes later changes the button
  // without another press.
  setSprite(platform().services.signedIn() ? "spr_GoogleButton_Small_Dark" : "spr_GoogleButton_Small");
}

void GoogleOptionsSignIn::onPress(const eng::Touch&) {
  if (!HasGameServices(game())) return;
  plat::GameServices& services = platform().services;
  if (services.signedIn()) {
    services.signOut();
    return;
  }
  services.startSignIn();
  gs().GoogleSignin = 1;
  gs().GoogleSignInPass = 0;
  SettingsSave(game());
}

// The caption ends where the button begins.
void GoogleOptionsSignIn::onDraw() {
  drawSelf();
  const std::string text = platform().services.signedIn() ? SignOutCaption(game()) : SignInCaption(game());
  const eng::SpriteDef* s = sprite();
  if (!s || text.empty()) return;
  const double left = x - s->originX;
  const double w = textWidth(kGoogleFont, text);
  // The text grows leftwards from the button: its left edge is the button's edge minus the 14 gap
  // and the scaled width. A 200 wide caption at scale 1 starts 214 left of the button.
  const LabelFit fit = fitLabel(w, kGoogleRoom, kGoogleMinScale);
  const double top = y - s->originY + (s->height - lineHeight(kGoogleFont) * fit.scale) / 2;
  drawShadowedText(left - kGoogleGap - w * fit.scale, top, text, kGoogleFont, eng::kWhite, fit.scale, 0,
                   kGoogleShadow);
}

void Leaderboard::onPress(const eng::Touch&) {
  const bool online = platform().network.connected();
  // Offline the button switches itself off until the next menu start.
  if (!online) gs().RecordScore = 1;
  // When offline, RecordScore has just become 1, which also makes onDraw show the switched-off
  // sprite. A signed-out player gets the sign-in first and must press again for the leaderboards.
  if (gs().RecordScore != 0 || !online) return;
  plat::GameServices& services = platform().services;
  if (!services.signedIn())
    services.startSignIn();
  else
    services.showLeaderboards();
}

void Leaderboard::onDraw() {
  if (gs().RecordScore == 1)
    drawSprite("spr_NoHighScore", 1, x, y);
  else
    drawSelf();
  drawCaption();
  drawNameUnder(shown(name_));
}

// "#" in the caption breaks the line; the lines are shrunk to fit the button.
// The best Blitz score follows the caption's colon.
void Leaderboard::drawCaption() {
  const eng::SpriteDef* s = sprite();
  if (!s) return;
  std::vector<std::string> lines = splitLines(gs().HighScoreText);
  std::string& last = lines.back();
  while (!last.empty() && last.back() == ' ') last.pop_back();
  // Trailing spaces were stripped above, so exactly one space separates the caption from the
  // score, however the translation ends.
  last += " " + wholeNumberText(gs().HighScoreBlitz1);
  double widest = 0;
  for (const auto& line : lines) widest = std::max(widest, textWidth(kCaptionFont, line));
  const double room = s->width - 2 * kCaptionMargin;
  // One scale serves all lines, set by the widest. With a room of 200, a widest line of 160 gives
  // 1.25, one of 100 would give 2 but is held at 1.5, and one of 400 stops at 0.9. The check for
  // zero width avoids a division by zero.
  const double scale =
      widest > 0 ? std::clamp(room / widest, kCaptionMinScale, kCaptionMaxScale) : kCaptionMaxScale;
  const double left = x - s->originX;
  const double step = lineHeight(kCaptionFont) * scale;
  double top = y - s->originY + kCaptionDy;
  for (const auto& line : lines) {
    const double w = textWidth(kCaptionFont, line) * scale;
    drawShadowedText(left + (s->width - w) / 2, top, line, kCaptionFont, eng::kYellow, scale, 0, kCaptionShadow);
    top += step;
  }
}

void Options::onPress(const eng::Touch&) {
  playEffect(kClick);
  game().gotoScene("rm_Options");
}

void SoundMuteSmall::onPress(const eng::Touch&) {
  // While the game is paused the toggle ignores presses, leaving both the setting and the music as
  // they are.
  if (gs().Pause != 0) return;
  if (gs().SoundMute == 0) {
    gs().SoundMute = 1;
    if (sound().isPlaying(kTitleMusic)) sound().stop(kTitleMusic);
    return;
  }
  gs().SoundMute = 0;
  sound().play(kClick);
  LegacyTitleMusic(game());
}

}  // namespace frontend
