#pragma once
// A small synthesiser for the game's effects and music: oscillators, noise,
// filters, one-shot tones and noise bursts, and a step sequencer whose notes
// wrap around the end of the buffer so a track loops without a seam.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace assets::synth {

using Samples = std::vector<float>;

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2 * kPi;

// Exactly `seconds` of samples at the rate (rounded to the nearest sample).
size_t sampleCount(double seconds, int sampleRate);

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Deterministic white noise, so every sound is the same on every run.
class Noise {
 public:
  explicit Noise(std::uint32_t seed = 0x9E3779B9u) : state_(seed ? seed : 1u) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ * (1.0 / 4294967296.0) * 2.0 - 1.0);
  }

 private:
  std::uint32_t state_;
};

// Oscillator value at a phase in [0, 1).
float oscillator(Wave wave, double phase, double duty, Noise& noise);

// One-pole low-pass; highPass() returns the input minus the low part.
class OnePole {
 public:
  OnePole(double cutoffHz, int sampleRate);
  float lowPass(float x) { return y_ += a_ * (x - y_); }
  float highPass(float x) { return x - lowPass(x); }

 private:
  float a_;
  float y_ = 0;
};

// State-variable band-pass, for formants (voices, barks) and sweeps.
class BandPass {
 public:
  BandPass(int sampleRate, double q) : rate_(sampleRate), damp_(1.0 / q) {}
  float process(float x, double centreHz);

 private:
  int rate_;
  double damp_;
  double low_ = 0, band_ = 0;
};

// A single tone: exponential pitch sweep, attack and exponential decay.
struct Tone {
  Wave wave = Wave::Sine;
  double duty = 0.5;         // square only
  double start = 0;          // seconds into the sound
  double length = 0.1;       // seconds
  double fromHz = 440;
  double toHz = 440;         // reached at the end of the tone
  double amp = 0.5;
  double attack = 0.004;     // seconds
  double decay = 0;          // time constant in seconds; 0 = hold to the end
  double vibratoSemitones = 0;
  double vibratoHz = 0;
  double tremolo = 0;        // depth 0..1 of an amplitude wobble
  double tremoloHz = 0;
  double lowPassHz = 0;      // 0 = none
};
void addTone(Samples& out, int sampleRate, const Tone& t);
Tone tone(Wave wave, double start, double length, double fromHz, double toHz, double amp, double decay);

// A burst of filtered noise; the band-pass centre sweeps from fromHz to toHz.
struct NoiseBurst {
  double start = 0;
  double length = 0.1;
  double amp = 0.5;
  double attack = 0.002;
  double decay = 0.05;       // time constant; 0 = hold
  double fromHz = 0;         // band-pass centre; 0 = unfiltered
  double toHz = 0;
  double q = 1.5;
  double highPassHz = 0;
  double lowPassHz = 0;
  std::uint32_t seed = 1;
};
void addNoise(Samples& out, int sampleRate, const NoiseBurst& n);
NoiseBurst burst(double start, double length, double amp, double decay, std::uint32_t seed);

// Soft start and end (no click when the sound starts or is cut), then scale
// so the loudest sample is `peak`.
void finishEffect(Samples& out, int sampleRate, double peak = 0.8);
void normalize(Samples& out, double peak);
// Gentle tanh overdrive: makes thin, peaky sounds fuller at the same peak.
void saturate(Samples& out, double drive);

// --- Sequencer ---------------------------------------------------------

struct Instrument {
  Wave wave = Wave::Square;
  double duty = 0.5;
  double attack = 0.005;
  double decay = 0.15;       // time constant towards the sustain level
  double sustain = 0.6;
  double release = 0.04;
  double vibratoSemitones = 0;
  double vibratoHz = 5.5;
  double vibratoDelay = 0.12;  // seconds before the vibrato sets in
  double glide = 0;          // seconds to slide from the previous note
  double tremolo = 0;
  double tremoloHz = 0;
  double lowPassHz = 0;
};

// Steps of one lane, whitespace separated: a note ("C5", "F#4", "Bb3"),
// "-" to hold the previous note one more step, "." for a rest.
struct Lane {
  std::string steps;
  double stepBeats = 0.5;
  Instrument instrument;
  double gain = 0.3;
  double pan = 0;       // -1 hard left .. 1 hard right
  double echo = 0;      // level of an echo on the other side
  double echoBeats = 0.75;
};

// Drum steps, one character each (spaces ignored): K kick, S snare, C clap,
// H closed hat, O open hat, T low tom, "." nothing.
struct DrumLane {
  std::string steps;
  double stepBeats = 0.25;
  double gain = 0.5;
  double pan = 0;
};

struct Song {
  double bpm = 120;
  int bars = 8;  // of four beats
  std::vector<Lane> lanes;
  std::vector<DrumLane> drums;
  double seconds() const { return bars * 4 * 60.0 / bpm; }
};

// Lanes shorter than the song repeat; everything that rings past the end
// continues at the start, so the last sample joins the first. Stereo: left
// and right samples interleaved, each lane placed by its pan.
Samples renderSong(const Song& song, int sampleRate, double peak = 0.75);

// The same song made a small piece at a time (a note, a drum hit or a block
// of samples of the last passes), for work cut into short slices: step()
// until it says it is done, then take() the very samples renderSong gives.
class SongRender {
 public:
  SongRender(Song song, int sampleRate, double peak = 0.75);
  ~SongRender();
  SongRender(const SongRender&) = delete;
  SongRender& operator=(const SongRender&) = delete;
  // Does the next piece; true once the song is done.
  bool step();
  Samples take();

 private:
  struct State;
  std::unique_ptr<State> s_;
};

// Helpers to write lanes from chord names ("C", "Am", "F#m", "Bb").
// bassLine: per chord one bar of `rhythm` tokens: R root, H root an octave up,
// F fifth, "-" and "." as in lanes.
std::string bassLine(const std::vector<std::string>& chords, const std::string& rhythm);
// arpLine: per chord one bar of `pattern` tokens: 0, 1, 2 the chord tones and
// 3 the root an octave up, in octave `octave`; "-" and "." as in lanes.
std::string arpLine(const std::vector<std::string>& chords, const std::string& pattern, int octave);

// MIDI note number of "C4" (60), "F#3", "Bb5"; -1 if not a note.
int noteNumber(const std::string& name);
double noteHz(int midi);

}  // namespace assets::synth
