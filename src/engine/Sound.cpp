/*
 * Keeps two records: voices, counted down in frames to answer isPlaying, and a queue of commands
 * for the platform. Starting or stopping a sound changes both; advance only ages voices, so one
 * running out queues no Stop.
 */
#include "engine/Sound.h"

#include <algorithm>

namespace eng {

void SoundModel::push(SoundCommand c) {
  // Copied first, since the move below may empty c.
  if (keepHistory_) history_.push_back(c);
  pending_.push_back(std::move(c));
}

void SoundModel::play(const std::string& name, double pan) {
  // With no library a sound lasts one frame; a name the library lacks has length 0, so it gets no
  // voice, yet its command is still queued.
  const int len = lib_ ? lib_->lengthFrames(name) : 1;
  if (len > 0) voices_.push_back({name, len, false});
  push({SoundCommand::Kind::Play, name, std::clamp(pan, -1.0, 1.0)});
}

void SoundModel::loop(const std::string& name) {
  voices_.push_back({name, 0, true});
  push({SoundCommand::Kind::Loop, name});
}

void SoundModel::stop(const std::string& name) {
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                               [&](const Voice& v) { return v.name == name; }),
                voices_.end());
  push({SoundCommand::Kind::Stop, name});
}

void SoundModel::stopAll() {
  voices_.clear();
  push({SoundCommand::Kind::StopAll, {}});
}

bool SoundModel::isPlaying(const std::string& name) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.name == name; });
}

void SoundModel::advance() {
  // A length of 2 ends on the second call.
  for (auto& v : voices_)
    if (!v.looped) --v.framesLeft;
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                               [](const Voice& v) { return !v.looped && v.framesLeft <= 0; }),
                voices_.end());
}

std::vector<SoundCommand> SoundModel::drainCommands() {
  std::vector<SoundCommand> out;
  out.swap(pending_);
  return out;
}

// Sees only commands pushed while history was on.
int SoundModel::playCount(const std::string& name) const {
  return static_cast<int>(std::count_if(history_.begin(), history_.end(), [&](const SoundCommand& c) {
    return (c.kind == SoundCommand::Kind::Play || c.kind == SoundCommand::Kind::Loop) && c.name == name;
  }));
}

}  // namespace eng
