#pragma once
// Makes the sound model's commands audible through SDL_mixer. Every sound is
// synthesised from the catalogue into a chunk of the device's format the
// first time it plays. Without a device everything here is a quiet no-op.
#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/Catalogue.h"
#include "engine/Sound.h"
#include "platform/Limiter.h"
#include "platform/Preparation.h"

struct Mix_Chunk;

namespace plat {

class Mixer {
 public:
  static constexpr int kChannels = 32;
  // Voices are summed at half their level, so a crowd of effects over the
  // music does not reach full scale before the limiter; the limiter gives the
  // 6 dB back and holds the mix under kCeiling. Heard, the music plays at
  // full level and effects at 88 of 128.
  static constexpr int kMusicVolume = 64;    // of MIX_MAX_VOLUME (128)
  static constexpr int kEffectVolume = 44;
  static constexpr double kMakeupGain = 2.0;
  static constexpr double kCeiling = 0.88;   // of full scale, about -1.1 dBFS
  // How far an effect at a screen edge leans: the other side keeps 1 - this.
  static constexpr double kPanWidth = 0.6;
  // A track fades in over this when it starts, and anything stopped fades out.
  static constexpr double kRampSeconds = 0.008;
  // The program's pause fades effects out and the music down to kDuckGain
  // over kPauseFadeSeconds, and both back on the resume.
  static constexpr double kPauseFadeSeconds = 0.15;
  static constexpr double kDuckGain = 0.3;  // about -10 dB
  static constexpr int kBufferFrames = 1024;  // per device buffer, about 23 ms
  static constexpr int kBufferMs = 25;

  explicit Mixer(const assets::Catalogue& catalogue) : catalogue_(catalogue) {}
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Opens the default device; false (and silence) if there is none.
  bool open();
  // The same, then every sound's chunk made ahead (the effects first, the
  // long music after), as jobs of one lane of `preparation`. Until that lane
  // is done nothing else of the mixer may be touched from another thread.
  // Returns how many of its jobs come before the music.
  size_t prepare(Preparation& preparation, int lane);
  bool audible() const { return open_; }

  // With `tracksWait`, a track (a looped sound) not made yet is not made on
  // the spot, which would hold up the frame: it waits for its job of the
  // preparation and starts once that has made it (startWaiting). A stop
  // takes a waiting track out as it stops a playing one.
  void apply(const std::vector<eng::SoundCommand>& commands, bool tracksWait = false);
  // Starts the waiting tracks that are made now; with `makeNow`, all of them.
  void startWaiting(bool makeNow);
  bool waiting() const { return !waiting_.empty(); }
  // The app away (background, suspended): everything stops where it is.
  void pause();
  void resume();
  // The program's pause: effects fade out and the music ducks; false brings
  // them back. Every voice keeps playing, so nothing is cut.
  void setPaused(bool paused);

  // The level one group of voices (the music, the effects) is heading for;
  // each voice's gain moves to it sample by sample, on the device's thread.
  struct Bus {
    std::atomic<float> target{1.0f};
  };

 private:
  Mix_Chunk* chunk(const std::string& name);
  // Returns the channel, or -1.
  int play(const std::string& name, bool looped, double pan = 0);
  void stop(const std::string& name);
  void ramp(int channel, bool down);
  // The voice on `channel` follows the bus's level from now until it ends.
  void follow(int channel, const Bus& bus);
  void fadeOut(int channel);

  const assets::Catalogue& catalogue_;
  bool open_ = false;
  int rate_ = 0;
  unsigned short format_ = 0;
  int channels_ = 0;
  struct Loaded {
    std::vector<unsigned char> bytes;
    Mix_Chunk* chunk = nullptr;
  };
  // A sound's chunk being made, a piece at a time.
  struct Making {
    std::string name;
    bool started = false, made = false;
    assets::SynthStep synth;
    std::vector<float> samples;
    size_t converted = 0;  // samples written into the chunk's bytes
    std::unique_ptr<Loaded> loaded;
  };
  // The next piece of it; true once the chunk is among chunks_.
  bool makeStep(Making& making);
  std::map<std::string, std::unique_ptr<Loaded>> chunks_;
  std::vector<std::string> waiting_;      // tracks to start once made, in the order asked
  std::array<bool, kChannels> fading_{};  // stopped, dying away until halted
  Bus music_, effects_;
};

}  // namespace plat
