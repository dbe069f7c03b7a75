// The three music tracks: chiptune melody, bass and drums, each a loop whose
// end runs straight into its start.
#include <memory>
#include <string>
#include <vector>

#include "assets/audio/AudioParts.h"
#include "assets/audio/SynthKit.h"

namespace assets {

namespace {

using namespace synth;

// Puts a space after each part, the last one too, so the final token of one bar can't fuse with
// the first of the next: "G5 E5" and "D5 -" give "G5 E5 D5 - ". An empty list gives an empty
// string.
std::string join(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += p + ' ';
  return out;
}

// Wraps a song as a stereo asset without rendering it. The asset keeps two copies of the song, one
// for rendering in steps and one for rendering in a single call, and the sample rate is supplied
// only when one of them is invoked.
SoundAsset track(const char* name, Song song) {
  SoundAsset a;
  a.name = name;
  a.seconds = song.seconds();
  a.music = true;
  a.channels = 2;
  a.steps = [song](int rate) -> SynthStep {
    // Each call of `steps` starts its own render. The shared pointer makes copies of the returned
    // step advance that same render instead of forking it.
    auto render = std::make_shared<SongRender>(song, rate);
    return [render](std::vector<float>& out) {
      // `out` stays untouched until the last step; the samples are taken only once `step()`
      // reports the end.
      if (!render->step()) return false;
      out = render->take();
      return true;
    };
  };
  // This moves `song` away, so it must come after `seconds()` and after the copy captured by
  // `steps`.
  a.synth = [song = std::move(song)](int rate) { return renderSong(song, rate); };
  return a;
}

// `duty` is the one setting callers choose here; they adjust others, such as the vibrato, on the
// returned copy.
Instrument lead(double duty) {
  Instrument i;
  i.wave = Wave::Square;
  i.duty = duty;
  i.attack = 0.004;
  i.decay = 0.18;
  i.sustain = 0.55;
  i.release = 0.05;
  i.vibratoSemitones = 0.25;
  i.lowPassHz = 5500;
  return i;
}

Instrument triangleBass() {
  Instrument i;
  i.wave = Wave::Triangle;
  i.attack = 0.004;
  i.decay = 0.12;
  i.sustain = 0.7;
  i.release = 0.03;
  return i;
}

// A short decay to a low sustain keeps the quarter-beat arpeggio notes apart.
Instrument blip() {
  Instrument i;
  i.wave = Wave::Square;
  i.duty = 0.125;
  i.attack = 0.002;
  i.decay = 0.05;
  i.sustain = 0.2;
  i.release = 0.02;
  i.lowPassHz = 4500;
  return i;
}

// "Goat Groove": the bouncy default tune in C major.
Song goatGroove() {
  // The lanes must cover the same length: 16 bars of 4 beats are 64 beats, or 25.6 seconds at 150
  // bpm. Adding a bar means changing `bars`, `chords` and the melody together.
  Song s;
  s.bpm = 150;
  s.bars = 16;
  const std::vector<std::string> chords = {"C", "G", "Am", "F", "C", "G", "F", "G",
                                           "F", "G", "Em", "Am", "F", "G", "C", "C"};
  Lane melody;
  // One string per bar, eight tokens of half a beat each. The closing G4 A4 B4 D5 climbs back to
  // the opening E5.
  melody.steps = join({
      "E5 - G5 - C6 - G5 E5", "D5 - G5 - B5 - A5 G5", "C5 - E5 - A5 - G5 E5", "F5 - E5 - D5 - . .",
      "E5 - G5 - C6 - D6 E6", "D6 - B5 - G5 - A5 B5", "A5 - C6 - A5 G5 F5 -", "G5 - - - D5 - - -",
      "A4 C5 F5 A5 - G5 F5 -", "B4 D5 G5 B5 - A5 G5 -", "G5 - E5 - B4 - E5 G5", "A5 - - G5 A5 - C6 -",
      "C6 - A5 - F5 - A5 C6", "D6 - B5 - G5 - B5 D6", "E6 - D6 C6 G5 - E5 -", "C5 - . . G4 A4 B4 D5",
  });
  melody.stepBeats = 0.5;
  melody.instrument = lead(0.25);
  melody.gain = 0.34;
  melody.pan = -0.3;
  melody.echo = 0.5;
  Lane bass;
  bass.steps = bassLine(chords, "R . H . F . H R");
  bass.stepBeats = 0.5;
  bass.instrument = triangleBass();
  bass.gain = 0.5;
  Lane arp;
  // Sixteen tokens of a quarter beat fill one bar, so the pattern fits each chord once.
  arp.steps = arpLine(chords, "0 1 2 3 2 1 0 1 2 3 2 1 0 1 2 1", 4);
  arp.stepBeats = 0.25;
  arp.instrument = blip();
  arp.gain = 0.09;
  arp.pan = 0.55;
  s.lanes = {melody, bass, arp};
  s.drums = {
      {"K... S... K.K. S... K... S... K.K. S.SS", 0.25, 0.55, -0.05},
      {"H.H. H.H. H.H. H.H. H.H. H.H. H.H. HHHH", 0.25, 0.16, 0.45},
  };
  return s;
}

// "Not Baahd": four-on-the-floor, offbeat bass, a bleating lead.
Song baahlectronica() {
  // 8 bars of 4 beats at 128 bpm last 15 seconds.
  Song s;
  s.bpm = 128;
  s.bars = 8;
  const std::vector<std::string> chords = {"Am", "F", "C", "G", "Am", "F", "C", "G"};
  Lane melody;
  melody.steps = join({
      "E5 . E5 . A5 - G5 E5", "F5 . F5 . A5 - G5 F5", "E5 . E5 . G5 - C6 B5", "B5 - G5 - D5 - . .",
      "A5 . A5 . C6 - B5 A5", "A5 . A5 . C6 - D6 C6", "G5 - E5 - G5 - C6 -", "B5 - - - . . . .",
  });
  melody.stepBeats = 0.5;
  melody.instrument = lead(0.5);
  melody.instrument.vibratoSemitones = 0.35;
  melody.instrument.vibratoHz = 6.5;
  melody.gain = 0.26;
  melody.pan = -0.3;
  melody.echo = 0.5;
  // Every fourth bar ends on a little "baa-aa".
  Lane baa;
  // Both notes fall on the last two steps of bars 4 and 8, where the melody has only dots, so the
  // two leads don't collide. Silent bars are still written out to keep the count at eight.
  baa.steps = join({". . . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . . . . E6 -",
                    ". . . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . . . . D6 -"});
  baa.stepBeats = 0.5;
  baa.instrument.wave = Wave::Saw;
  baa.instrument.attack = 0.02;
  baa.instrument.decay = 0.3;
  baa.instrument.sustain = 0.8;
  baa.instrument.release = 0.08;
  baa.instrument.tremolo = 0.6;
  baa.instrument.tremoloHz = 22;
  baa.instrument.lowPassHz = 2500;
  baa.gain = 0.22;
  baa.pan = 0.35;
  Lane bass;
  // The dots fall on the beats, where the kick pattern has its K, leaving the bass notes in
  // between.
  bass.steps = bassLine(chords, ". R . R . R . H");
  bass.stepBeats = 0.5;
  bass.instrument.wave = Wave::Saw;
  bass.instrument.attack = 0.003;
  bass.instrument.decay = 0.08;
  bass.instrument.sustain = 0.3;
  bass.instrument.release = 0.03;
  bass.instrument.lowPassHz = 900;
  bass.gain = 0.55;
  Lane arp;
  arp.steps = arpLine(chords, "0 2 3 2 1 2 3 2 0 2 3 2 1 2 3 2", 5);
  arp.stepBeats = 0.25;
  arp.instrument = blip();
  arp.instrument.duty = 0.25;
  arp.gain = 0.08;
  arp.pan = 0.55;
  s.lanes = {melody, baa, bass, arp};
  s.drums = {
      {"K... K... K... K...", 0.25, 0.6},
      {".... C... .... C...", 0.25, 0.35, -0.2},
      {"..O. ..O. ..O. ..O.", 0.25, 0.16, 0.5},
      {"H.H. H.H. H.H. H.HH", 0.25, 0.1, -0.45},
  };
  return s;
}

// "Alien Walk to Work": a walking bass, a wobbly theremin and blips from space.
Song alienWalk() {
  // 8 bars of 4 beats at 100 bpm last 19.2 seconds.
  Song s;
  s.bpm = 100;
  s.bars = 8;
  Lane melody;
  melody.steps = join({
      "F#5 - - A5 - - D6 -", "E6 - D6 - B5 - G#5 -", "F#5 - - D5 - - B4 -", "D5 - E5 - G5 - - -",
      "A5 - - F#5 - - A5 -", "B5 - G#5 - E5 - F#5 G#5", "B5 - A5 - G5 - D5 -", "E5 - - - C#5 - E5 -",
  });
  melody.stepBeats = 0.5;
  melody.instrument.wave = Wave::Triangle;
  melody.instrument.attack = 0.03;
  melody.instrument.decay = 0.4;
  melody.instrument.sustain = 0.75;
  melody.instrument.release = 0.08;
  melody.instrument.vibratoSemitones = 0.45;
  melody.instrument.vibratoHz = 5;
  melody.instrument.vibratoDelay = 0.05;
  melody.instrument.glide = 0.06;
  melody.gain = 0.45;
  melody.pan = -0.3;
  melody.echo = 0.5;
  Lane bass;
  // Written out note by note, four one-beat steps to a bar. Each bar starts on the root of the
  // matching chord in the `blips` lane (D, E, B, G, D, E, G, A), so change the two together.
  bass.steps = join({"D3 F#3 A3 F#3", "E3 G#3 B3 G#3", "B2 D3 F#3 D3", "G2 B2 D3 B2",
                     "D3 F#3 A3 F#3", "E3 G#3 B3 G#3", "G2 B2 D3 E3", "A2 B2 C#3 A2"});
  bass.stepBeats = 1;
  bass.instrument = triangleBass();
  // Changes only this lane's copy; the bass of `goatGroove` keeps its shorter decay and higher
  // sustain.
  bass.instrument.decay = 0.2;
  bass.instrument.sustain = 0.5;
  bass.gain = 0.55;
  Lane blips;
  blips.steps = arpLine({"D", "E", "Bm", "G", "D", "E", "G", "A"}, "3 . 2 . 1 . 2 0 . 3 . 2 . . 1 .", 6);
  blips.stepBeats = 0.25;
  blips.instrument = blip();
  blips.gain = 0.07;
  blips.pan = 0.6;
  s.lanes = {melody, bass, blips};
  s.drums = {
      {"K... S... ..K. S... K... S... ..K. S.T.", 0.25, 0.5, -0.05},
      {"H..H H..H H..H H..H", 0.25, 0.14, 0.45},
  };
  return s;
}

}  // namespace

void addMusicTracks(Catalogue& c) {
  c.addSound(track("snd_Music", goatGroove()));
  c.addSound(track("snd_Music_Baahlectronica", baahlectronica()));
  c.addSound(track("snd_AlienWalk", alienWalk()));
}

}  // namespace assets
