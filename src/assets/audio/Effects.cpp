// The sound effects, each built from a few tones and noise bursts.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "assets/audio/AudioParts.h"
#include "assets/audio/SynthKit.h"

namespace assets {

namespace {

using namespace synth;
using Build = std::function<void(Samples&, int)>;

// `drive` > 0 thickens a thin sound; `peak` evens out the loud ones.
SoundAsset effect(const char* name, double seconds, Build build, double peak = 0.8, double drive = 0) {
  // No sound is made here: the asset carries a recipe that is run later with a sample rate. The
  // builder mixes into a silent buffer sized from `seconds`, so `seconds` has to cover the end of
  // its last tone or burst.
  SoundAsset a;
  a.name = name;
  a.seconds = seconds;
  a.music = false;
  // Captured by value because the recipe outlives this call; references to the parameters would
  // dangle.
  a.synth = [seconds, build = std::move(build), peak, drive](int rate) {
    Samples s(sampleCount(seconds, rate), 0.0f);
    build(s, rate);
    // Drive shapes the summed mix, so its effect depends on how loud the layers add up. It comes
    // before the finishing step because it changes the levels that `peak` is meant to settle.
    if (drive > 0) saturate(s, drive);
    finishEffect(s, rate, peak);
    return s;
  };
  return a;
}

// The same, for the longer effects, from parts added in turn: also made a
// part a piece, so no slice between two frames makes one whole. The pieces
// do exactly what the whole does, in the same order, so the samples are the same.
SoundAsset effectInParts(const char* name, double seconds, std::vector<Build> parts, double peak = 0.8,
                         double drive = 0) {
  SoundAsset a = effect(
      name, seconds,
      [parts](Samples& s, int rate) {
        for (const Build& part : parts) part(s, rate);
      },
      peak, drive);
  a.steps = [seconds, parts, peak, drive](int rate) -> SynthStep {
    return [seconds, parts, peak, drive, rate, s = Samples(), next = size_t{0}](Samples& out) mutable {
      if (next == 0) s.assign(sampleCount(seconds, rate), 0.0f);
      if (next < parts.size()) {
        parts[next++](s, rate);
        return false;
      }
      if (drive > 0) saturate(s, drive);
      finishEffect(s, rate, peak);
      out = std::move(s);
      return true;
    };
  };
  return a;
}

// A buzzy source through a few resonances: the mouth of a goat or a dog.
void addVoiced(Samples& out, int rate, const Tone& source, std::initializer_list<std::pair<double, double>> formants,
               double q) {
  // The source gets its own buffer so that only this voice is filtered. `out` may already hold
  // other layers, such as the earlier yelps in dogWhimper, and those must not pass through the
  // resonances again.
  Samples raw(out.size(), 0.0f);
  addTone(raw, rate, source);
  for (const auto& [hz, gain] : formants) {
    // The resonances sit side by side, not in a chain: each one starts with a fresh filter, reads
    // the same raw source and adds its share to `out`.
    BandPass bp(rate, q);
    for (size_t i = 0; i < raw.size(); ++i) out[i] += static_cast<float>(gain) * bp.process(raw[i], hz);
  }
}

// Keep every n-th sample for a while: the grit of a crunch.
void crush(Samples& s, size_t every) {
  // With `every` = 3, samples 1 and 2 become copies of sample 0, and 4 and 5 copies of 3. Working
  // in place is fine because the samples copied from are never overwritten. `every` must not be 0,
  // and 1 changes nothing.
  for (size_t i = 0; i < s.size(); ++i)
    if (i % every) s[i] = s[i - i % every];
}

void menuClick(Samples& s, int r) {
  Tone tok = tone(Wave::Sine, 0, 0.06, 1700, 900, 0.8, 0.012);
  tok.attack = 0.0005;
  addTone(s, r, tok);
  addTone(s, r, tone(Wave::Triangle, 0, 0.08, 760, 700, 0.35, 0.02));
  NoiseBurst tap = burst(0, 0.004, 0.25, 0.001, 3);
  tap.highPassHz = 3000;
  addNoise(s, r, tap);
}

void clickWav(Samples& s, int r) {
  Tone tick = tone(Wave::Square, 0, 0.04, 2500, 2100, 0.5, 0.007);
  tick.duty = 0.25;
  tick.attack = 0.0005;
  tick.lowPassHz = 6000;
  addTone(s, r, tick);
  // A second, higher tick starts 12 ms late and ends at 0.062 s, just inside the 0.07 s effect.
  addTone(s, r, tone(Wave::Sine, 0.012, 0.05, 3300, 3300, 0.3, 0.008));
}

void jumpWav(Samples& s, int r) {  // a springy boing
  Tone boing = tone(Wave::Triangle, 0, 0.32, 210, 660, 0.8, 0.16);
  boing.attack = 0.003;
  boing.vibratoSemitones = 1.3;
  boing.vibratoHz = 16;
  addTone(s, r, boing);
  // Exactly an octave below the boing at both ends of the slide (105 to 330 against 210 to 660
  // Hz), but without vibrato, so it gives the wobble a steady floor.
  Tone under = tone(Wave::Sine, 0, 0.22, 105, 330, 0.35, 0.1);
  addTone(s, r, under);
}

void deathWav(Samples& s, int r) {  // a short, wobbly "meeh" that sinks
  // Heard over the music whenever a goat is lost, so it stays brief and
  // rounded: no buzz on top, and gone before the next jump.
  Tone bleat = tone(Wave::Saw, 0.0, 0.5, 540, 360, 1.0, 0.2);
  bleat.attack = 0.03;
  bleat.vibratoSemitones = 0.5;
  // Vibrato and tremolo share one rate, so pitch and loudness shake together, about eleven times
  // in the half second. Change both rates together to keep it one bleat.
  bleat.vibratoHz = 23;
  bleat.tremolo = 0.4;
  bleat.tremoloHz = 23;
  bleat.lowPassHz = 2400;
  addVoiced(s, r, bleat, {{720, 1.0}, {1750, 0.6}, {2600, 0.25}}, 4);
}

void landingWav(Samples& s, int r) {
  addTone(s, r, tone(Wave::Sine, 0, 0.25, 120, 45, 1.0, 0.08));
  NoiseBurst dust = burst(0, 0.2, 0.6, 0.05, 5);
  dust.lowPassHz = 500;
  addNoise(s, r, dust);
}

void bonusWav(Samples& s, int r) {  // two bell notes
  for (auto [at, hz] : {std::pair{0.0, 1318.5}, std::pair{0.08, 1975.5}}) {
    addTone(s, r, tone(Wave::Sine, at, 0.36, hz, hz, 0.6, 0.14));
    // The 2.76 ratio is deliberately not a whole number: an overtone out of the harmonic series
    // (about 3639 Hz over the first note) sounds like struck metal. It is shorter and quieter than
    // the note, so only the strike rings bright.
    addTone(s, r, tone(Wave::Sine, at, 0.2, hz * 2.76, hz * 2.76, 0.12, 0.05));
  }
}

void fruitPickup(Samples& s, int r) {  // a quick plucked arpeggio with a sparkle
  const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
  for (int i = 0; i < 4; ++i) {
    // Notes start 0.045 s apart but last 0.14 s, so they ring into each other as a chord. The last
    // one ends at 0.275 s.
    Tone pluck = tone(Wave::Triangle, i * 0.045, 0.14, notes[i], notes[i], 0.6, 0.05);
    pluck.attack = 0.002;
    addTone(s, r, pluck);
  }
  NoiseBurst sparkle = burst(0.1, 0.18, 0.12, 0.06, 7);
  sparkle.highPassHz = 8000;
  addNoise(s, r, sparkle);
}

void cornShoot(Samples& s, int r) {  // a pop, then a rising whoosh
  addTone(s, r, tone(Wave::Sine, 0, 0.06, 320, 110, 0.9, 0.025));
  NoiseBurst whoosh = burst(0.01, 0.42, 0.9, 0.18, 9);
  // The slow attack keeps the whoosh low while the pop, over at 0.06 s, is heard.
  whoosh.attack = 0.12;
  whoosh.fromHz = 350;
  whoosh.toHz = 3800;
  whoosh.q = 2.5;
  addNoise(s, r, whoosh);
}

void cornHit(Samples& s, int r) {  // crunchy bits over a thump
  // The crumbs are collected apart from the output so that crush() roughens them alone and the
  // thump added at the end stays smooth.
  Samples grit(s.size(), 0.0f);
  const double at[] = {0.0, 0.03, 0.055, 0.09, 0.12, 0.16, 0.2};
  for (int i = 0; i < 7; ++i) {
    // Each crumb is 0.1 quieter than the one before (0.9 down to 0.3) and has its own seed, so the
    // bits are not copies of one noise. The centre frequency cycles through 1800, 2050 and 2300
    // Hz.
    NoiseBurst bit = burst(at[i], 0.05, 0.9 - i * 0.1, 0.015, 60u + static_cast<std::uint32_t>(i));
    bit.fromHz = bit.toHz = 1800 + 250 * (i % 3);
    bit.q = 1.2;
    addNoise(grit, r, bit);
  }
  crush(grit, 3);
  for (size_t i = 0; i < s.size(); ++i) s[i] += grit[i];
  addTone(s, r, tone(Wave::Sine, 0, 0.2, 95, 50, 0.8, 0.06));
}

void extraLife(Samples& s, int r) {  // the power-up run up to a held top note
  const int notes[] = {72, 76, 79, 84, 88, 91};
  for (int i = 0; i < 6; ++i) {
    // Steps are 0.06 s apart and 0.07 s long, so each overlaps the next by 0.01 s and the run has
    // no gaps. The triangle doubles it an octave (12 semitones) lower.
    Tone step = tone(Wave::Square, i * 0.06, 0.07, noteHz(notes[i]), noteHz(notes[i]), 0.4, 0);
    step.lowPassHz = 5000;
    addTone(s, r, step);
    addTone(s, r, tone(Wave::Triangle, i * 0.06, 0.07, noteHz(notes[i] - 12), noteHz(notes[i] - 12), 0.3, 0));
  }
  // Starts at 0.36 s, where a seventh step would fall; adding or removing a step means moving both
  // held notes.
  Tone top = tone(Wave::Square, 0.36, 0.39, noteHz(96), noteHz(96), 0.4, 0.16);
  top.duty = 0.25;
  top.vibratoSemitones = 0.3;
  top.vibratoHz = 7;
  top.lowPassHz = 6000;
  addTone(s, r, top);
  addTone(s, r, tone(Wave::Triangle, 0.36, 0.39, noteHz(84), noteHz(84), 0.3, 0.18));
}

void jetpackPickup(Samples& s, int r) {  // rocket swell and a bright ping
  Tone rise = tone(Wave::Square, 0, 0.42, 180, 1250, 0.4, 0);
  rise.duty = 0.25;
  rise.lowPassHz = 3500;
  rise.vibratoSemitones = 0.4;
  rise.vibratoHz = 30;
  addTone(s, r, rise);
  NoiseBurst thrust = burst(0, 0.5, 0.7, 0.3, 13);
  thrust.attack = 0.08;
  thrust.fromHz = 500;
  thrust.toHz = 4200;
  thrust.q = 1.8;
  addNoise(s, r, thrust);
  // The first ping enters just before the rise ends at 0.42 s. Both pings stop at 0.7 s, the full
  // length of the effect, so a longer ping needs a longer effect.
  addTone(s, r, tone(Wave::Sine, 0.4, 0.3, 1568, 1568, 0.6, 0.1));
  addTone(s, r, tone(Wave::Sine, 0.46, 0.24, 2349, 2349, 0.4, 0.08));
}

void beeHit(Samples& s, int r) {  // an angry buzz cut short by a bonk
  Tone buzz = tone(Wave::Saw, 0, 0.28, 200, 240, 0.6, 0);
  buzz.vibratoSemitones = 0.8;
  buzz.vibratoHz = 32;
  buzz.lowPassHz = 2400;
  buzz.attack = 0.02;
  addTone(s, r, buzz);
  // The bonk comes in 0.04 s before the buzz ends, so the two collide instead of following one
  // another.
  Tone bonk = tone(Wave::Sine, 0.24, 0.2, 620, 280, 1.0, 0.05);
  bonk.attack = 0.001;
  addTone(s, r, bonk);
  addTone(s, r, tone(Wave::Triangle, 0.24, 0.26, 1250, 900, 0.3, 0.06));
}

void dogWoof(Samples& s, int r) {
  Tone bark = tone(Wave::Saw, 0, 0.24, 240, 125, 1.0, 0.07);
  bark.attack = 0.008;
  addVoiced(s, r, bark, {{520, 1.0}, {1150, 0.7}}, 3);
  // Goes straight into the output, past the resonances that shape the bark; equal from and to
  // frequencies hold the band still.
  NoiseBurst breath = burst(0, 0.1, 0.25, 0.03, 17);
  breath.fromHz = breath.toHz = 900;
  addNoise(s, r, breath);
}

std::vector<Build> dogWhimper() {  // "ai-yi-yi", each yelp lower
  const double from[] = {1050, 920, 780};
  const double to[] = {720, 620, 420};
  const double len[] = {0.18, 0.18, 0.36};
  std::vector<Build> parts;
  double at = 0;
  for (int i = 0; i < 3; ++i) {
    Tone yelp = tone(Wave::Triangle, at, len[i], from[i], to[i], 0.9, len[i] * 0.6);
    yelp.attack = 0.01;
    yelp.vibratoSemitones = i == 2 ? 0.6 : 0;
    yelp.vibratoHz = 9;
    // Each resonance of the yelp on its own; the yelp's source is the same for both.
    parts.push_back([yelp](Samples& s, int r) { addVoiced(s, r, yelp, {{1000, 1.0}}, 2); });
    parts.push_back([yelp](Samples& s, int r) { addVoiced(s, r, yelp, {{2200, 0.3}}, 2); });
    const Tone under = tone(Wave::Sine, at, len[i], from[i], to[i], 0.4, len[i] * 0.6);
    parts.push_back([under](Samples& s, int r) { addTone(s, r, under); });
    at += len[i] + 0.06;
  }
  return parts;
}

void bikeHorn(Samples& s, int r) {  // honk-honk
  // Each honk is two square waves a major third apart; 0.14 s honks every 0.18 s leave a short
  // silence between them.
  for (double at : {0.0, 0.18}) {
    for (double hz : {466.2, 587.3}) {
      Tone honk = tone(Wave::Square, at, 0.14, hz, hz * 0.99, 0.35, 0);
      honk.attack = 0.008;
      honk.lowPassHz = 2200;
      addTone(s, r, honk);
    }
  }
}

std::vector<Build> bikeCrash() {  // smash, clang, and the engine dying
  std::vector<Build> parts;
  NoiseBurst smash = burst(0, 0.6, 1.0, 0.16, 19);
  smash.lowPassHz = 5000;
  parts.push_back([smash](Samples& s, int r) { addNoise(s, r, smash); });
  for (double hz : {523.0, 1371.0, 2212.0, 3147.0}) {
    const Tone clang = tone(Wave::Sine, 0.01, 0.7, hz, hz * 0.98, 0.25, 0.22);
    parts.push_back([clang](Samples& s, int r) { addTone(s, r, clang); });
  }
  Tone sputter = tone(Wave::Square, 0.15, 0.7, 75, 28, 0.35, 0.3);
  sputter.duty = 0.3;
  sputter.tremolo = 0.9;
  sputter.tremoloHz = 11;
  sputter.lowPassHz = 900;
  parts.push_back([sputter](Samples& s, int r) { addTone(s, r, sputter); });
  return parts;
}

}  // namespace

void addEffectSounds(Catalogue& c) {
  c.addSound(effect("snd_MenuClick", 0.09, menuClick));
  c.addSound(effect("snd_ClickWav", 0.07, clickWav));
  c.addSound(effect("snd_JumpWav", 0.34, jumpWav));
  c.addSound(effect("snd_DeathWav", 0.52, deathWav, 0.5, 0.8));
  c.addSound(effect("snd_LandingWav", 0.3, landingWav));
  c.addSound(effect("snd_BonusWav", 0.45, bonusWav));
  c.addSound(effect("snd_FruitPickup", 0.32, fruitPickup));
  c.addSound(effect("snd_CornShoot", 0.45, cornShoot));
  c.addSound(effect("snd_CornHit", 0.35, cornHit, 0.8, 1.5));
  c.addSound(effect("snd_ExtraLife", 0.78, extraLife));
  c.addSound(effect("snd_JetpackPickup", 0.7, jetpackPickup));
  c.addSound(effect("snd_BeeHit", 0.5, beeHit));
  c.addSound(effect("snd_WhiskeyDogLand", 0.28, dogWoof, 0.8, 2.5));
  c.addSound(effectInParts("snd_WhiskyDogDie", 0.9, dogWhimper(), 0.6));
  c.addSound(effect("snd_BikeJump", 0.35, bikeHorn, 0.45));
  c.addSound(effectInParts("snd_BikeCrash", 0.9, bikeCrash(), 0.6, 2));
}

}  // namespace assets
