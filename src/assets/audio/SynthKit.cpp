/*
 * Builds sound effects and looping stereo music as buffers of float samples. Tones and noise
 * bursts are mixed into a buffer by adding, so sounds can be layered before a final pass sets
 * their level. Songs start as text steps, which become timed events; each event is rendered as a
 * mono note or drum hit and added to an interleaved stereo loop that wraps at its end. SongRender
 * does this one piece per step, moving through phases that share a lane index, a position and the
 * output buffer. The loudness passes must come after all lanes, because they measure the finished
 * mix.
 */
#include "assets/audio/SynthKit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <utility>

namespace assets::synth {

// Rounds instead of truncating, so 0.28 s at 44100 gives 12348 samples even if the product lands a
// hair below. A zero or negative duration or rate gives 0, which callers treat as an empty sound.
size_t sampleCount(double seconds, int sampleRate) {
  if (seconds <= 0 || sampleRate <= 0) return 0;
  return static_cast<size_t>(std::llround(seconds * sampleRate));
}

// The phase counts cycles, not radians, and callers keep it in [0, 1). With duty 0.25 the square
// yields 1.5 for a quarter of the cycle and -0.5 for the rest, which averages to zero but peaks
// above 1.
float oscillator(Wave wave, double phase, double duty, Noise& noise) {
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(kTwoPi * phase));
    case Wave::Square:
      // Less or more than half high carries a constant offset; without it a
      // thin pulse would thump when its note starts or ends.
      return static_cast<float>((phase < duty ? 1.0 : -1.0) - (2 * duty - 1));
    // Rises from -1 at phase 0 to 1 at 0.5, then falls back to -1, so the two halves meet without
    // a jump.
    case Wave::Triangle:
      return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
    case Wave::Saw:
      return static_cast<float>(2 * phase - 1);
    // Noise ignores the phase and draws a new value per call, so pitch settings do not alter it.
    case Wave::Noise:
      return noise.next();
  }
  return 0;
}

// The coefficient is the share of the gap to the input closed per sample: near 0 for a low cutoff,
// towards 1 for a high one. The lower bound of 1 on the rate avoids dividing by zero.
OnePole::OnePole(double cutoffHz, int sampleRate)
    : a_(static_cast<float>(1 - std::exp(-kTwoPi * cutoffHz / std::max(1, sampleRate)))) {}

// The order matters: the low part advances with the old band value, and the high part then uses
// the new low part. The centre may change on each call, which is how addNoise sweeps it.
float BandPass::process(float x, double centreHz) {
  // Capping the centre at 0.16 of the rate, 7056 Hz at 44100, keeps f just below 1 (about 0.96);
  // this filter form becomes unstable when f grows too large.
  double fc = std::min(centreHz, rate_ * 0.16);
  double f = 2 * std::sin(kPi * fc / rate_);
  low_ += f * band_;
  double high = x - low_ - damp_ * band_;
  band_ += f * high;
  return static_cast<float>(band_);
}

namespace {

// Climbs linearly to 1 over the attack, then falls by a factor of e per decay time, so one decay
// after the attack the level is about 0.37. A decay of zero or less holds at 1.
double envelopeAt(double t, double attack, double decay) {
  if (t < attack) return attack > 0 ? t / attack : 1;
  if (decay <= 0) return 1;
  return std::exp(-(t - attack) / decay);
}

}  // namespace

// Mixes one tone into what the buffer already holds and never grows it; the part past the end is
// dropped. fromHz must not be zero, as the sweep ratio divides by it.
void addTone(Samples& out, int rate, const Tone& t) {
  const long first = std::lround(t.start * rate);
  const long len = std::lround(t.length * rate);
  if (len <= 0) return;
  // The ratio applied once per sample, so the pitch moves evenly in octaves. From 440 to 880 over
  // 4 samples it is 2^(1/4), about 1.189, and four steps double the frequency.
  const double sweep = std::pow(t.toHz / t.fromHz, 1.0 / static_cast<double>(len));
  double freq = t.fromHz;
  double phase = 0;
  // Seeded from the start position, so a noise tone is identical on every run while tones starting
  // at different samples get different seeds.
  Noise noise(static_cast<std::uint32_t>(first * 2654435761u + 7));
  // The cutoff of 1 is only there to construct the filter when low-pass is off; the loop then
  // never calls it. addNoise and renderNote do the same.
  OnePole filter(t.lowPassHz > 0 ? t.lowPassHz : 1, rate);
  for (long i = 0; i < len; ++i) {
    long at = first + i;
    if (at < 0) continue;
    if (at >= static_cast<long>(out.size())) break;
    double time = static_cast<double>(i) / rate;
    double f = freq;
    // Vibrato bends a copy of the frequency, so the wobble does not build up in the sweep.
    // Dividing by 12 turns semitones into octaves for exp2.
    if (t.vibratoSemitones != 0)
      f *= std::exp2(t.vibratoSemitones / 12 * std::sin(kTwoPi * t.vibratoHz * time));
    float v = oscillator(t.wave, phase, t.duty, noise);
    if (t.lowPassHz > 0) v = filter.lowPass(v);
    double amp = t.amp * envelopeAt(time, t.attack, t.decay);
    // The wobble starts at full level and dips to 1 minus the depth: a depth of 0.4 swings between
    // 1 and 0.6.
    if (t.tremolo > 0) amp *= 1 - t.tremolo * 0.5 * (1 - std::cos(kTwoPi * t.tremoloHz * time));
    out[static_cast<size_t>(at)] += static_cast<float>(amp * v);
    // The phase is accumulated rather than computed from time, so a changing frequency bends the
    // wave without a jump. Dropping the whole cycles keeps it in the range the oscillator expects.
    phase += f / rate;
    phase -= std::floor(phase);
    freq *= sweep;
  }
}

// Each sample runs through high-pass, low-pass and band-pass in that order, skipping the ones set
// to 0, before the envelope scales it. Like addTone, it adds to the buffer and stops at its end.
void addNoise(Samples& out, int rate, const NoiseBurst& n) {
  const long first = std::lround(n.start * rate);
  const long len = std::lround(n.length * rate);
  if (len <= 0) return;
  Noise noise(n.seed);
  OnePole hp(n.highPassHz > 0 ? n.highPassHz : 1, rate);
  OnePole lp(n.lowPassHz > 0 ? n.lowPassHz : 1, rate);
  BandPass bp(rate, n.q);
  const double sweep = n.fromHz > 0 ? std::pow(n.toHz / n.fromHz, 1.0 / static_cast<double>(len)) : 1;
  double centre = n.fromHz;
  for (long i = 0; i < len; ++i) {
    long at = first + i;
    if (at >= static_cast<long>(out.size())) break;
    float v = noise.next();
    if (n.highPassHz > 0) v = hp.highPass(v);
    if (n.lowPassHz > 0) v = lp.lowPass(v);
    if (n.fromHz > 0) v = bp.process(v, centre) * 1.5f;
    centre *= sweep;
    // Comes after the filters and the sweep, so a burst starting before the buffer enters it with
    // its filter state and centre already advanced.
    if (at < 0) continue;
    double time = static_cast<double>(i) / rate;
    out[static_cast<size_t>(at)] += static_cast<float>(n.amp * envelopeAt(time, n.attack, n.decay) * v);
  }
}

// Scales up as well as down. Silence returns unchanged, since there is no level to divide by.
void normalize(Samples& out, double peak) {
  float loudest = 0;
  for (float v : out) loudest = std::max(loudest, std::fabs(v));
  if (loudest <= 0) return;
  const float k = static_cast<float>(peak / loudest);
  for (float& v : out) v *= k;
}

// Normalizing first makes the drive act alike on quiet and loud input, and k maps 1 back to 1.
// With drive 2, a sample of 0.5 becomes about 0.79. The result peaks at 1 whatever the input level
// was, and drive must not be zero.
void saturate(Samples& out, double drive) {
  normalize(out, 1);
  const double k = 1 / std::tanh(drive);
  for (float& v : out) v = static_cast<float>(k * std::tanh(drive * v));
}

// At 44100 the ramps cover 88 and 529 samples, limited to the buffer's size, and the outermost
// samples become exactly 0. Normalizing comes last because a fade may lower the loudest sample.
void finishEffect(Samples& out, int rate, double peak) {
  const size_t fadeIn = std::min(out.size(), static_cast<size_t>(rate * 0.002));
  const size_t fadeOut = std::min(out.size(), static_cast<size_t>(rate * 0.012));
  for (size_t i = 0; i < fadeIn; ++i) out[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
  for (size_t i = 0; i < fadeOut; ++i)
    out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
  normalize(out, peak);
}

// --- Notes ----------------------------------------------------------------

int noteNumber(const std::string& name) {
  if (name.empty()) return -1;
  // A token starting with a digit is taken as a MIDI number. bassLine and arpLine rely on this, as
  // they write their notes as numbers.
  if (std::isdigit(static_cast<unsigned char>(name[0]))) return std::atoi(name.c_str());
  static const int semis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return -1;
  int pc = semis[letter - 'A'];
  size_t i = 1;
  if (i < name.size() && name[i] == '#') ++pc, ++i;
  else if (i < name.size() && name[i] == 'b') --pc, ++i;
  // The octave digit must follow directly, so "C" alone is rejected.
  if (i >= name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
  int octave = std::atoi(name.c_str() + i);
  // C4 gives 12 * 5 + 0 = 60 and Bb3 gives 48 + 10 = 58. An accidental may cross the octave: Cb4
  // is 59, the same as B3.
  return 12 * (octave + 1) + pc;
}

// Note 69 is A4 at 440 Hz and 12 steps double the frequency, so 60 gives about 261.6 Hz.
double noteHz(int midi) { return 440.0 * std::exp2((midi - 69) / 12.0); }

Tone tone(Wave wave, double start, double length, double fromHz, double toHz, double amp, double decay) {
  Tone t;
  t.wave = wave;
  t.start = start;
  t.length = length;
  t.fromHz = fromHz;
  t.toHz = toHz;
  t.amp = amp;
  t.decay = decay;
  return t;
}

NoiseBurst burst(double start, double length, double amp, double decay, std::uint32_t seed) {
  NoiseBurst n;
  n.start = start;
  n.length = length;
  n.amp = amp;
  n.decay = decay;
  n.seed = seed;
  return n;
}

namespace {

std::vector<std::string> tokens(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

struct Chord {
  int root = 0;  // pitch class
  bool minor = false;
};

// "C", "Am", "F#m", "Bb": the root's pitch class and whether it is minor.
Chord parseChord(const std::string& name) {
  Chord c;
  bool accidental = name.size() > 1 && (name[1] == '#' || name[1] == 'b');
  std::string root = name.substr(0, accidental ? 2 : 1);
  // noteNumber demands an octave, so "0" is appended and the remainder drops it again: "Bb0" is
  // 22, pitch class 10. A name it rejects falls back to C.
  c.root = std::max(0, noteNumber(root + "0")) % 12;
  // Only an m in the last place counts, so "F#m" is minor while "Am7" reads as major.
  c.minor = name.size() > 1 && name.back() == 'm';
  return c;
}

struct Event {
  double beat;
  double lengthBeats;
  int midi;
};

// Turns steps into notes with start and length in beats. With half-beat steps, "C4 - . E4" gives
// C4 at 0 lasting 1 beat and E4 at 1.5 lasting 0.5.
std::vector<Event> laneEvents(const std::string& steps, double stepBeats) {
  std::vector<Event> events;
  double beat = 0;
  for (const std::string& t : tokens(steps)) {
    if (t == "-") {
      // A hold extends the last note only if that note reaches this step, so "-" after a rest
      // stays silent. The tolerance absorbs rounding in the summed beats.
      if (!events.empty() && events.back().beat + events.back().lengthBeats >= beat - 1e-9)
        events.back().lengthBeats += stepBeats;
    } else if (t != ".") {
      // An unknown token acts as a rest: no event is made, but the beat still advances, so later
      // notes keep their places.
      int m = noteNumber(t);
      if (m >= 0) events.push_back({beat, stepBeats, m});
    }
    beat += stepBeats;
  }
  return events;
}

// Counts rests and holds too, so a lane that ends in silence repeats after its full length.
double laneBeats(const std::string& steps, double stepBeats) {
  return static_cast<double>(tokens(steps).size()) * stepBeats;
}


// Renders a mono note of its held time plus the release, so it outlasts its steps and overlaps
// what follows. fromHz is the previous note's pitch and matters only for a glide; ins.decay must
// be above zero.
Samples renderNote(const Instrument& ins, double hz, double fromHz, double seconds, int rate,
                   std::uint32_t seed) {
  const size_t held = sampleCount(seconds, rate);
  const size_t tail = sampleCount(ins.release, rate);
  Samples s(held + tail, 0.0f);
  Noise noise(seed);
  OnePole filter(ins.lowPassHz > 0 ? ins.lowPassHz : 1, rate);
  double phase = 0;
  double level = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    double f = hz;
    // Slides evenly in pitch, not in hertz: halfway from 220 to 440 the frequency is about 311.
    if (ins.glide > 0 && t < ins.glide) f = fromHz * std::pow(hz / fromHz, t / ins.glide);
    if (ins.vibratoSemitones > 0 && t > ins.vibratoDelay) {
      // The depth grows over 0.1 s once the delay has passed, so the vibrato eases in.
      double depth = ins.vibratoSemitones * std::min(1.0, (t - ins.vibratoDelay) / 0.1);
      f *= std::exp2(depth / 12 * std::sin(kTwoPi * ins.vibratoHz * (t - ins.vibratoDelay)));
    }
    if (i < held) {
      if (t < ins.attack) level = t / ins.attack;
      else level = ins.sustain + (1 - ins.sustain) * std::exp(-(t - ins.attack) / ins.decay);
    } else {
      // Starts from whatever level the note had reached, even during its attack. With four samples
      // left and a level of 0.8, it gives 0.6, 0.4, 0.2 and 0.
      level -= level / static_cast<double>(s.size() - i);  // straight down to zero at the end
    }
    double amp = level;
    if (ins.tremolo > 0) amp *= 1 - ins.tremolo * 0.5 * (1 - std::cos(kTwoPi * ins.tremoloHz * t));
    float v = oscillator(ins.wave, phase, ins.duty, noise);
    if (ins.lowPassHz > 0) v = filter.lowPass(v);
    s[i] = static_cast<float>(amp * v);
    phase += f / rate;
    phase -= std::floor(phase);
  }
  return s;
}

// Builds one mono hit from fixed seeds, so a kind sounds the same each time. An unknown kind
// returns an empty buffer, which adds nothing to the song.
Samples drumHit(char kind, int rate) {
  Samples s;
  switch (kind) {
    case 'K': {  // a round kick with a little click on top
      s.assign(sampleCount(0.28, rate), 0.0f);
      Tone body = tone(Wave::Sine, 0, 0.28, 160, 42, 1.0, 0.11);
      body.attack = 0.001;
      addTone(s, rate, body);
      NoiseBurst click = burst(0, 0.01, 0.3, 0.004, 11);
      click.lowPassHz = 3000;
      addNoise(s, rate, click);
      break;
    }
    case 'S': {
      s.assign(sampleCount(0.2, rate), 0.0f);
      addTone(s, rate, tone(Wave::Triangle, 0, 0.08, 230, 170, 0.45, 0.04));
      NoiseBurst snap = burst(0, 0.2, 0.7, 0.055, 23);
      snap.highPassHz = 1200;
      addNoise(s, rate, snap);
      break;
    }
    case 'C': {  // three quick slaps and a short room
      s.assign(sampleCount(0.2, rate), 0.0f);
      // The slaps start at 0, 11 and 22 ms and last 12 ms, so neighbours overlap slightly. Each
      // has its own seed, and the room starts at 33 ms as the last one ends.
      for (int k = 0; k < 3; ++k) {
        NoiseBurst slap = burst(k * 0.011, 0.012, 0.6, 0.004, 31u + static_cast<std::uint32_t>(k));
        slap.fromHz = slap.toHz = 1500;
        slap.q = 1.2;
        addNoise(s, rate, slap);
      }
      NoiseBurst room = burst(0.033, 0.16, 0.6, 0.05, 37);
      room.fromHz = 1400;
      room.toHz = 1100;
      room.q = 1.2;
      addNoise(s, rate, room);
      break;
    }
    case 'H':
    case 'O': {
      double len = kind == 'H' ? 0.05 : 0.22;
      s.assign(sampleCount(len, rate), 0.0f);
      NoiseBurst hat = burst(0, len, kind == 'H' ? 0.5 : 0.45, kind == 'H' ? 0.012 : 0.07, 41);
      hat.highPassHz = kind == 'H' ? 7000 : 6000;
      addNoise(s, rate, hat);
      break;
    }
    case 'T': {
      s.assign(sampleCount(0.25, rate), 0.0f);
      addTone(s, rate, tone(Wave::Sine, 0, 0.25, 140, 85, 0.8, 0.09));
      break;
    }
    default:
      break;
  }
  if (!s.empty()) {  // no click at the hit's own end
    size_t fade = std::min(s.size(), static_cast<size_t>(rate * 0.01));
    for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
  return s;
}

}  // namespace

std::string bassLine(const std::vector<std::string>& chords, const std::string& rhythm) {
  std::string out;
  for (const std::string& name : chords) {
    Chord c = parseChord(name);
    // C has pitch class 0, so 0 - 4 is -4; adding 12 after the remainder gives 8, hence 48.
    // Without it a negative remainder would drop below E2.
    int root = 40 + ((c.root - 4) % 12 + 12) % 12;  // E2 .. D#3
    for (const std::string& t : tokens(rhythm)) {
      // Only R, H and F are replaced; holds, rests and other tokens pass through. For "Am", "R . H
      // -" becomes "45 . 57 -".
      int m = t == "R" ? root : t == "H" ? root + 12 : t == "F" ? root + 7 : -1;
      out += m >= 0 ? std::to_string(m) : t;
      out += ' ';
    }
  }
  return out;
}

std::string arpLine(const std::vector<std::string>& chords, const std::string& pattern, int octave) {
  std::string out;
  for (const std::string& name : chords) {
    Chord c = parseChord(name);
    int root = 12 * (octave + 1) + c.root;
    // For "Am" in octave 4 these are 69, 72, 76 and 81. The upper tones may pass into the next
    // octave; they are not folded back.
    const int tones[4] = {root, root + (c.minor ? 3 : 4), root + 7, root + 12};
    for (const std::string& t : tokens(pattern)) {
      if (t.size() == 1 && t[0] >= '0' && t[0] <= '3') out += std::to_string(tones[t[0] - '0']);
      else out += t;
      out += ' ';
    }
  }
  return out;
}

namespace {

// Left and right gains of a pan: equal power, so a lane keeps its loudness
// wherever it stands (both 1 in the middle).
std::pair<float, float> panGains(double pan) {
  // Maps pan -1..1 to an angle of 0 to a quarter turn. Hard left gives gains of about 1.414 and 0;
  // values outside the range are clamped.
  const double a = (std::clamp(pan, -1.0, 1.0) + 1) * 0.25 * 3.14159265358979;
  return {static_cast<float>(std::cos(a) * std::sqrt(2.0)), static_cast<float>(std::sin(a) * std::sqrt(2.0))};
}

// Adds src into the interleaved loop `out` from frame `at` on, wrapping.
void addWrappedStereo(Samples& out, long at, const Samples& src, float left, float right) {
  const long n = static_cast<long>(out.size() / 2);
  if (n == 0) return;
  // The second remainder brings a negative position into range: -1 in a loop of 100 frames becomes
  // 99.
  long pos = ((at % n) + n) % n;
  for (float v : src) {
    out[2 * static_cast<size_t>(pos)] += left * v;
    out[2 * static_cast<size_t>(pos) + 1] += right * v;
    if (++pos == n) pos = 0;
  }
}

}  // namespace

Samples renderSong(const Song& song, int rate, double peak) {
  SongRender render(song, rate, peak);
  while (!render.step()) {
  }
  return render.take();
}

// The song's pieces in the order they are added: every lane's notes, lane by
// lane, then every drum lane's hits, then the passes over all the samples
// (both sides' loudness, their balance, the loudest sample, the level), each
// a block at a time.
struct SongRender::State {
  Song song;
  int rate = 0;
  double peak = 0;
  Samples out;
  double secondsPerBeat = 0, totalBeats = 0;
  // The order is part of the logic: passStep moves on by adding 1 to the value.
  enum class Phase { Notes, Drums, Loudness, Balance, Loudest, Level, Done } phase = Phase::Notes;
  size_t lane = 0;  // of the phase's lanes
  std::vector<Event> events;
  // Shared by the note and drum phases. It is cleared after each lane, so the drums start with it
  // false.
  bool eventsMade = false;
  // Must be 0 when a phase begins, because the Balance and Level passes take 0 as the sign to work
  // out their gains.
  size_t next = 0;  // event or hit of the lane; sample of the passes
  struct Hit {
    double beat;
    unsigned char kind;
  };
  std::vector<Hit> hits;
  // Indexed by the step character itself; drumStep drops bytes of 128 and above to stay inside it.
  Samples kit[128];
  double left = 0, right = 0;
  float kl = 1, kr = 1;
  float loudest = 0, level = 1;

  // Rounds from the absolute beat, so errors do not add up along the song. At 120 bpm and 44100,
  // beat 1.5 is frame 33075.
  long sampleAt(double beat) const { return std::lround(beat * secondsPerBeat * rate); }
  void noteStep();
  void drumStep();
  void passStep();
};

SongRender::SongRender(Song song, int sampleRate, double peak) : s_(std::make_unique<State>()) {
  s_->song = std::move(song);
  s_->rate = sampleRate;
  s_->peak = peak;
  s_->out.assign(2 * sampleCount(s_->song.seconds(), sampleRate), 0.0f);
  s_->secondsPerBeat = 60.0 / s_->song.bpm;
  s_->totalBeats = s_->song.bars * 4.0;
  // With nothing to render the first step already reports done, and take() gives an empty buffer.
  if (s_->out.empty()) s_->phase = State::Phase::Done;
}

// Defined here because unique_ptr needs the complete State to delete it, and the header only
// declares it.
SongRender::~SongRender() = default;

// Moves the buffer out, so it is meant to be called once, after step() has returned true.
Samples SongRender::take() { return std::move(s_->out); }

bool SongRender::step() {
  switch (s_->phase) {
    case State::Phase::Notes: s_->noteStep(); break;
    case State::Phase::Drums: s_->drumStep(); break;
    case State::Phase::Done: return true;
    default: s_->passStep(); break;
  }
  return s_->phase == State::Phase::Done;
}

// One note of a lane (with its echo); a lane's notes are listed on its first step.
void SongRender::State::noteStep() {
  if (lane >= song.lanes.size()) {
    phase = Phase::Drums;
    lane = 0;
    next = 0;
    return;
  }
  const Lane& l = song.lanes[lane];
  if (!eventsMade) {
    eventsMade = true;
    events.clear();
    next = 0;
    std::vector<Event> cycle = laneEvents(l.steps, l.stepBeats);
    double cycleBeats = laneBeats(l.steps, l.stepBeats);
    // A lane without notes adds nothing, and a cycle of zero beats would never advance the loop
    // below. Notes starting past the song's end are dropped, while one that starts in time keeps
    // its full length and wraps.
    if (!cycle.empty() && cycleBeats > 0)
      for (double base = 0; base < totalBeats - 1e-9; base += cycleBeats)
        for (const Event& e : cycle)
          if (base + e.beat < totalBeats - 1e-9) events.push_back({base + e.beat, e.lengthBeats, e.midi});
  }
  if (next >= events.size()) {
    ++lane;
    eventsMade = false;
    return;
  }
  const size_t i = next++;
  const Event& e = events[i];
  // The note before the first is the last one: the glide crosses the loop point too.
  const Event& before = events[(i + events.size() - 1) % events.size()];
  Samples note = renderNote(l.instrument, noteHz(e.midi), noteHz(before.midi), e.lengthBeats * secondsPerBeat, rate,
                            static_cast<std::uint32_t>(i + 1));
  const auto [pl, pr] = panGains(l.pan);
  const auto g = static_cast<float>(l.gain);
  addWrappedStereo(out, sampleAt(e.beat), note, g * pl, g * pr);
  // Reuses the rendered note, so the echo differs only in level, side and time, and wraps like the
  // note itself.
  if (l.echo > 0) {
    // The echo answers from the other side.
    const auto [el, er] = panGains(-l.pan);
    const auto eg = static_cast<float>(l.gain * l.echo);
    addWrappedStereo(out, sampleAt(e.beat + l.echoBeats), note, eg * el, eg * er);
  }
}

// One hit of a drum lane; a lane's hits are listed on its first step, and
// each lane makes its own kit.
void SongRender::State::drumStep() {
  if (lane >= song.drums.size()) {
    phase = Phase::Loudness;
    next = 0;
    return;
  }
  const DrumLane& l = song.drums[lane];
  if (!eventsMade) {
    eventsMade = true;
    hits.clear();
    next = 0;
    // Swapping with an empty vector releases the memory, which clear() would keep.
    for (Samples& k : kit) Samples().swap(k);
    std::string steps;
    for (char c : l.steps)
      if (!std::isspace(static_cast<unsigned char>(c))) steps += c;
    if (!steps.empty())
      for (double base = 0; base < totalBeats - 1e-9; base += static_cast<double>(steps.size()) * l.stepBeats) {
        for (size_t i = 0; i < steps.size(); ++i) {
          unsigned char c = static_cast<unsigned char>(steps[i]);
          if (c == '.' || c >= 128) continue;
          double beat = base + static_cast<double>(i) * l.stepBeats;
          if (beat >= totalBeats - 1e-9) break;
          hits.push_back({beat, c});
        }
      }
  }
  if (next >= hits.size()) {
    ++lane;
    eventsMade = false;
    return;
  }
  const Hit& h = hits[next++];
  // A hit is synthesized the first time its lane plays it and then reused.
  if (kit[h.kind].empty()) kit[h.kind] = drumHit(static_cast<char>(h.kind), rate);
  const auto [pl, pr] = panGains(l.pan);
  const auto g = static_cast<float>(l.gain);
  addWrappedStereo(out, sampleAt(h.beat), kit[h.kind], g * pl, g * pr);
}

// The lanes give the image; the two sides are then made equally loud, so
// the song stands in the middle as a whole; then the loudest sample is
// brought to the peak. A block of samples a step.
void SongRender::State::passStep() {
  // Being even, it never splits a left and right pair between two steps.
  constexpr size_t kBlock = 1 << 16;  // samples, an even number
  const size_t end = std::min(out.size(), next + kBlock);
  switch (phase) {
    case Phase::Loudness:
      for (size_t i = next; i + 1 < end; i += 2) {
        left += static_cast<double>(out[i]) * out[i];
        right += static_cast<double>(out[i + 1]) * out[i + 1];
      }
      break;
    case Phase::Balance:
      if (next == 0) {
        // A silent side cannot be scaled up to match the other, so balancing is skipped. next is
        // still 0, as the following pass needs.
        if (!(left > 0 && right > 0)) {
          phase = Phase::Loudest;
          return;
        }
        // The sums are squared samples, hence the roots. With left 4 and right 1 the mean is 2.5,
        // the gains are about 0.79 and 1.58, and both sides end at 2.5.
        const double mean = (left + right) / 2;
        kl = static_cast<float>(std::sqrt(mean / left));
        kr = static_cast<float>(std::sqrt(mean / right));
      }
      for (size_t i = next; i + 1 < end; i += 2) {
        out[i] *= kl;
        out[i + 1] *= kr;
      }
      break;
    case Phase::Loudest:
      // One maximum covers both sides, so the final gain leaves their balance alone.
      for (size_t i = next; i < end; ++i) loudest = std::max(loudest, std::fabs(out[i]));
      break;
    case Phase::Level:
      if (next == 0) {
        if (loudest <= 0) {
          phase = Phase::Done;
          return;
        }
        level = static_cast<float>(peak / loudest);
      }
      for (size_t i = next; i < end; ++i) out[i] *= level;
      break;
    default:
      return;
  }
  next = end;
  // The phase repeats until its pass has covered the whole buffer; only then do the position and
  // the phase change.
  if (next < out.size()) return;
  next = 0;
  phase = static_cast<Phase>(static_cast<int>(phase) + 1);
}

}  // namespace assets::synth
