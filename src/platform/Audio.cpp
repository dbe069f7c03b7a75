#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/GainFollower.h"

namespace plat {

namespace {

// A gain ramp on one channel, sample by sample (the mixer's own fades change
// the volume once per device buffer, which clicks as much as a cut). Up: the
// track begins from silence. Down: a stopped sound dies away before the
// channel is halted. The mixer deletes it when the channel is done.
struct Ramp {
  int channels = 2;
  long frames = 1;
  bool down = false;
  long done = 0;
};

void SDLCALL applyRamp(int, void* stream, int len, void* udata) {
  Ramp& r = *static_cast<Ramp*>(udata);
  if (!r.down && r.done >= r.frames) return;
  auto* s = static_cast<Sint16*>(stream);
  const long frames = len / static_cast<long>(sizeof(Sint16)) / r.channels;
  for (long f = 0; f < frames; ++f, ++r.done) {
    const double t = r.done >= r.frames ? 1.0 : static_cast<double>(r.done) / static_cast<double>(r.frames);
    const double gain = r.down ? 1.0 - t : t;
    for (int c = 0; c < r.channels; ++c) {
      Sint16& v = s[f * r.channels + c];
      v = static_cast<Sint16>(v * gain);
    }
  }
}

void SDLCALL dropRamp(int, void* udata) { delete static_cast<Ramp*>(udata); }

// One voice's share of its bus: its gain follows the bus's level, so a
// pause fades instead of cutting.
struct Follower {
  const Mixer::Bus* bus;
  int channels;
  GainFollower gain;
};

void SDLCALL applyFollower(int, void* stream, int len, void* udata) {
  Follower& f = *static_cast<Follower*>(udata);
  f.gain.process(static_cast<Sint16*>(stream), static_cast<size_t>(len) / sizeof(Sint16) / static_cast<size_t>(f.channels),
                 f.bus->target.load(std::memory_order_relaxed));
}

void SDLCALL dropFollower(int, void* udata) { delete static_cast<Follower*>(udata); }

void SDLCALL dropLimiter(int, void* udata) { delete static_cast<Limiter*>(udata); }

void SDLCALL applyLimiter(int, void* stream, int len, void* udata) {
  static_cast<Limiter*>(udata)->process(static_cast<Sint16*>(stream), static_cast<size_t>(len) / sizeof(Sint16) /
                                                                         static_cast<Limiter*>(udata)->channels());
}

// Left and right levels (of 255) for an effect at `pan`: the side it is on
// keeps full level and the other one fades, so the middle is as loud as ever.
std::pair<Uint8, Uint8> panLevels(double pan, double width) {
  const double p = std::clamp(pan, -1.0, 1.0) * width;
  auto level = [](double g) { return static_cast<Uint8>(std::lround(255 * std::clamp(g, 0.0, 1.0))); };
  return {level(1 - p), level(1 + p)};
}

}  // namespace

Mixer::~Mixer() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, l] : chunks_)
    if (l->chunk) Mix_FreeChunk(l->chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // Whatever the device takes, we mix 16-bit samples (the ramps work on them);
  // SDL converts for the device.
  const int allow = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE;
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, kBufferFrames, nullptr, allow) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate_, &format, &channels) == 0 || rate_ <= 0 || channels <= 0 || format != AUDIO_S16SYS) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  format_ = format;
  channels_ = channels;
  Mix_AllocateChannels(kChannels);
  Limiter::Settings limits;
  limits.makeupGain = kMakeupGain;
  limits.ceiling = kCeiling;
  // The effect owns its limiter and frees it when it is taken off: the
  // device's thread runs it until the device really closes, which another
  // opener may put off past this mixer's end.
  auto* limiter = new Limiter(rate_, channels_, limits);
  if (Mix_RegisterEffect(MIX_CHANNEL_POST, applyLimiter, dropLimiter, limiter) == 0) {
    // Unlimited, the half-level sum would only be quiet: play it as it is.
    delete limiter;
  }
  open_ = true;
  return true;
}

size_t Mixer::prepare(Preparation& preparation, int lane) {
  preparation.add(lane, [this] { open(); });
  size_t beforeMusic = 1;
  for (bool music : {false, true})
    for (const auto& [name, asset] : catalogue_.sounds())
      if (asset.music == music) {
        // A piece at a time, so no slice between two frames holds a whole track.
        auto making = std::make_shared<Making>();
        making->name = name;
        preparation.addSteps(lane, [this, making] { return !open_ || makeStep(*making); });
        if (!music) ++beforeMusic;
      }
  return beforeMusic;
}

Mix_Chunk* Mixer::chunk(const std::string& name) {
  if (auto it = chunks_.find(name); it != chunks_.end()) return it->second->chunk;
  Making making;
  making.name = name;
  while (!makeStep(making)) {
  }
  return chunks_.at(name)->chunk;
}

bool Mixer::makeStep(Making& m) {
  // Played before its turn, it was made whole then.
  if (chunks_.count(m.name)) return true;
  if (!m.started) {
    m.started = true;
    m.synth = catalogue_.synthesizeInSteps(m.name, rate_);
    m.loaded = std::make_unique<Loaded>();
    return false;
  }
  if (!m.made) {
    m.made = !m.synth || m.synth(m.samples);
    return false;
  }
  std::vector<float>& made = m.samples;
  const assets::SoundAsset* asset = catalogue_.sound(m.name);
  const int madeChannels = asset ? asset->channels : 1;
  Loaded& loaded = *m.loaded;
  if (!made.empty()) {
    if (madeChannels == 1 || madeChannels == channels_) {
      // Made at the device's rate, so only the sample format (16 bits, the
      // one open() takes) and perhaps the channels change: written straight
      // into the chunk's bytes, a one-channel sound copied to every channel,
      // so the music's minute never needs room for more than itself twice.
      // A block of samples a step.
      constexpr size_t kBlock = 1 << 16;
      const size_t copies = static_cast<size_t>(madeChannels == 1 ? std::max(1, channels_) : 1);
      if (m.converted == 0) loaded.bytes.resize(made.size() * copies * sizeof(Sint16));
      auto* out = reinterpret_cast<Sint16*>(loaded.bytes.data()) + m.converted * copies;
      const size_t end = std::min(made.size(), m.converted + kBlock);
      for (size_t i = m.converted; i < end; ++i) {
        const float v = std::clamp(made[i], -1.0f, 1.0f);
        const auto sample = static_cast<Sint16>(v >= 1.0f    ? 32767
                                                : v <= -1.0f ? -32768
                                                             : static_cast<int>(v * 32767.0f));
        for (size_t k = 0; k < copies; ++k) *out++ = sample;
      }
      m.converted = end;
      if (end < made.size()) return false;
      std::vector<float>().swap(made);
    } else {
      for (float& v : made) v = std::clamp(v, -1.0f, 1.0f);
      SDL_AudioCVT cvt;
      if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(madeChannels), rate_, format_,
                            static_cast<Uint8>(channels_), rate_) >= 0) {
        const size_t srcBytes = made.size() * sizeof(float);
        cvt.len = static_cast<int>(srcBytes);
        loaded.bytes.resize(srcBytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
        std::memcpy(loaded.bytes.data(), made.data(), srcBytes);
        cvt.buf = loaded.bytes.data();
        if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) {
          loaded.bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
          loaded.bytes.shrink_to_fit();  // the conversion's room goes
        } else {
          loaded.bytes.clear();
        }
      }
      std::vector<float>().swap(made);
    }
    if (!loaded.bytes.empty()) {
      // The chunk borrows our buffer; it lives as long as the chunk.
      loaded.chunk = Mix_QuickLoad_RAW(loaded.bytes.data(), static_cast<Uint32>(loaded.bytes.size()));
      if (loaded.chunk) Mix_VolumeChunk(loaded.chunk, asset && asset->music ? kMusicVolume : kEffectVolume);
    }
  }
  chunks_.emplace(m.name, std::move(m.loaded));
  return true;
}

int Mixer::play(const std::string& name, bool looped, double pan) {
  Mix_Chunk* c = chunk(name);
  const int channel = c ? Mix_PlayChannel(-1, c, looped ? -1 : 0) : -1;
  if (channel < 0) return channel;
  fading_[static_cast<size_t>(channel)] = false;
  // A channel keeps the panning of its last sound; centre (255, 255) removes it.
  const auto [left, right] = panLevels(looped ? 0 : pan, kPanWidth);
  if (channels_ == 2) Mix_SetPanning(channel, left, right);
  // A track joins its end to its start, so its first sample is rarely silence.
  if (channel >= 0 && looped) ramp(channel, false);
  follow(channel, looped ? music_ : effects_);
  return channel;
}

void Mixer::follow(int channel, const Bus& bus) {
  // A voice started while paused starts faded.
  auto* f = new Follower{&bus, channels_, GainFollower(rate_, channels_, kPauseFadeSeconds, bus.target.load())};
  if (Mix_RegisterEffect(channel, applyFollower, dropFollower, f) == 0) delete f;
}

void Mixer::setPaused(bool paused) {
  effects_.target = paused ? 0.0f : 1.0f;
  music_.target = paused ? static_cast<float>(kDuckGain) : 1.0f;
}

void Mixer::ramp(int channel, bool down) {
  auto* r = new Ramp;
  r->channels = channels_;
  r->frames = std::max(1L, std::lround(rate_ * kRampSeconds));
  r->down = down;
  if (Mix_RegisterEffect(channel, applyRamp, dropRamp, r) == 0) {
    delete r;
    if (down) Mix_HaltChannel(channel);
    return;
  }
  // Halted once the ramp is surely through: the mixer looks at the clock only
  // once per device buffer, so allow twice the ramp and one more buffer.
  if (down) Mix_ExpireChannel(channel, static_cast<int>(std::ceil(kRampSeconds * 2000)) + kBufferMs);
}

void Mixer::fadeOut(int channel) {
  if (!Mix_Playing(channel) || fading_[static_cast<size_t>(channel)]) return;
  // A paused channel would never get through its ramp.
  if (Mix_Paused(channel)) {
    Mix_HaltChannel(channel);
    return;
  }
  fading_[static_cast<size_t>(channel)] = true;
  ramp(channel, true);
}

void Mixer::stop(const std::string& name) {
  auto it = chunks_.find(name);
  if (it == chunks_.end() || !it->second->chunk) return;
  for (int ch = 0; ch < kChannels; ++ch)
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second->chunk) fadeOut(ch);
}

void Mixer::apply(const std::vector<eng::SoundCommand>& commands, bool tracksWait) {
  if (!open_) return;
  // Copies of one effect started in the same frame would start on the same
  // sample and only add up to one louder, clipping copy: the first one plays.
  std::map<std::string, int> startedNow;  // name -> channel
  for (const auto& c : commands) {
    switch (c.kind) {
      case eng::SoundCommand::Kind::Play: {
        auto it = startedNow.find(c.name);
        if (it != startedNow.end() && Mix_Playing(it->second) && Mix_GetChunk(it->second) == chunk(c.name))
          break;
        if (int channel = play(c.name, false, c.pan); channel >= 0) startedNow[c.name] = channel;
        break;
      }
      case eng::SoundCommand::Kind::Loop:
        if (tracksWait && chunks_.find(c.name) == chunks_.end())
          waiting_.push_back(c.name);
        else
          play(c.name, true);
        break;
      case eng::SoundCommand::Kind::Stop:
        stop(c.name);
        startedNow.erase(c.name);
        waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), c.name), waiting_.end());
        break;
      case eng::SoundCommand::Kind::StopAll:
        for (int ch = 0; ch < kChannels; ++ch) fadeOut(ch);
        startedNow.clear();
        waiting_.clear();
        break;
    }
  }
}

void Mixer::startWaiting(bool makeNow) {
  if (!open_) return;
  auto made = [this](const std::string& name) { return chunks_.find(name) != chunks_.end(); };
  std::vector<std::string> later;
  for (std::string& name : waiting_) {
    if (makeNow || made(name))
      play(name, true);
    else
      later.push_back(std::move(name));
  }
  waiting_ = std::move(later);
}

void Mixer::pause() {
  if (open_) Mix_Pause(-1);
}

void Mixer::resume() {
  if (open_) Mix_Resume(-1);
}

}  // namespace plat
