#pragma once
#include <map>
#include <string>
#include <vector>

namespace eng {

// Length of every sound, in frames at 60 per second.
class SoundLibrary {
 public:
  void add(const std::string& name, int lengthFrames) { lengths_[name] = lengthFrames; }
  int lengthFrames(const std::string& name) const {
    auto it = lengths_.find(name);
    return it == lengths_.end() ? 0 : it->second;
  }
  bool has(const std::string& name) const { return lengths_.count(name) != 0; }
  const std::map<std::string, int>& all() const { return lengths_; }

 private:
  std::map<std::string, int> lengths_;
};

struct SoundCommand {
  enum class Kind { Play, Loop, Stop, StopAll };
  Kind kind = Kind::Play;
  std::string name;
  // Where on the screen an effect happens, -1 the left edge to 1 the right;
  // only the speakers hear it, the sound's length and life do not change.
  double pan = 0;
};

// The game's view of sound: what plays is decided here from each sound's
// length, the same in a window and headless. The platform drains the
// commands and makes them audible.
class SoundModel {
 public:
  explicit SoundModel(const SoundLibrary* lib = nullptr) : lib_(lib) {}
  void setLibrary(const SoundLibrary* lib) { lib_ = lib; }

  void play(const std::string& name, double pan = 0);
  void loop(const std::string& name);
  void stop(const std::string& name);
  void stopAll();
  bool isPlaying(const std::string& name) const;

  // One frame has passed.
  void advance();

  std::vector<SoundCommand> drainCommands();
  // Every command since the last clearHistory(), for tests; off unless asked
  // for, so a long session does not keep them all.
  void keepHistory(bool on) { keepHistory_ = on; }
  const std::vector<SoundCommand>& history() const { return history_; }
  void clearHistory() { history_.clear(); }
  int playCount(const std::string& name) const;

  // What plays now, as isPlaying() sees it (a replay's start carries it).
  struct Voice {
    std::string name;
    int framesLeft = 0;
    bool looped = false;
  };
  const std::vector<Voice>& voices() const { return voices_; }
  void setVoices(std::vector<Voice> voices) { voices_ = std::move(voices); }

 private:
  void push(SoundCommand c);

  const SoundLibrary* lib_;
  std::vector<Voice> voices_;
  std::vector<SoundCommand> pending_;
  std::vector<SoundCommand> history_;
  bool keepHistory_ = false;
};

}  // namespace eng
