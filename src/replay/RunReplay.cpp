#include "replay/RunReplay.h"

#include <charconv>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "RegisterAll.h"
#include "assets/Catalogue.h"
#include "core/GlobalState.h"
#include "platform/DeviceQueries.h"
#include "platform/Dumps.h"
#include "platform/FileStorage.h"
#include "platform/KeyMapper.h"
#include "platform/LocalServices.h"
#include "platform/Options.h"
#include "platform/RunStart.h"
#include "platform/ScriptedInput.h"
#include "platform/StepInput.h"
#include "play/ProgramPause.h"
#include "replay/Sha256.h"

namespace replay {

namespace {

constexpr const char* kBootScene = "rm_BootUp";
// How often the deadline is looked at.
constexpr long long kDeadlineEvery = 256;

// The saves a replay writes stay in memory: it reads none and leaves none.
class MemoryStorage final : public plat::Storage {
 public:
  std::optional<std::string> read(const std::string& name) const override {
    auto it = files_.find(name);
    if (it == files_.end()) return std::nullopt;
    return it->second;
  }
  bool write(const std::string& name, const std::string& contents) override {
    files_[name] = contents;
    return true;
  }

 private:
  std::map<std::string, std::string> files_;
};

class FixedNetwork final : public plat::Network {
 public:
  explicit FixedNetwork(bool connected) : connected_(connected) {}
  bool connected() const override { return connected_; }

 private:
  bool connected_;
};

// What every replay reads and none changes: the sprites' boxes and the
// sounds' lengths. Made once, on first use (a thread-safe start), then only read.
const assets::Catalogue& catalogue() {
  static const assets::Catalogue c = assets::makeCatalogue();
  return c;
}

// The game's data files (texts, ids), each read from the disk once for all
// the replays of the process and then handed out from memory; the files are
// the program's own and do not change while it runs.
class SharedData final : public plat::GameData {
 public:
  std::optional<std::string> read(const std::string& name) const override {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = files_.find(name);
    if (it == files_.end()) it = files_.emplace(name, disk_.read(name)).first;
    return it->second;
  }

 private:
  plat::BundledData disk_ = plat::BundledData::standard();
  mutable std::mutex mutex_;
  mutable std::map<std::string, std::optional<std::string>, std::less<>> files_;
};

plat::GameData& gameData() {
  static SharedData d;
  return d;
}

void appendWhole(std::string& out, long long v) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
  out.append(digits, end);
}

// What makes the run, in one form however the script was written: its start and its inputs,
// a line an input, the lines hashed as one text.
std::string runId(const plat::RunStart& from, const std::vector<plat::ScriptEvent>& events) {
  std::string lines;
  lines.reserve(events.size() * 32);
  for (const auto& e : events) {
    appendWhole(lines, e.frame);
    if (e.fps > 0) {
      lines += " fps ";
      lines += plat::exactNumber(e.fps);
    } else if (e.isKey) {
      lines += e.isKeyUp ? " keyup " : " key ";
      lines += e.key;
    } else {
      lines += " pointer ";
      appendWhole(lines, static_cast<int>(e.pointer.kind));
      lines += ' ';
      lines += plat::exactNumber(e.pointer.x);
      lines += ' ';
      lines += plat::exactNumber(e.pointer.y);
      lines += ' ';
      appendWhole(lines, e.pointer.finger);
    }
    lines += '\n';
  }
  Sha256 sha;
  sha.add(from.text());
  sha.add(lines);
  return sha.hex();
}

// Whether the run is over as its mode ends one: Blitz with the last life
// lost in stage 3 and the end-of-run panel up, Classic at game over, Versus
// with a side out.
bool runIsOver(const std::string& mode, eng::Scene& scene, const GlobalState& g) {
  if (g.Pause != 1) return false;
  if (mode == "Blitz") return g.Lives <= 0 && g.Stage >= 3 && !scene.byTypeName("RevPauseMenu").empty();
  if (mode == "Versus")
    return (g.P1Lives <= 0 || g.P2Lives <= 0) && !scene.byTypeName("RevPauseMenu").empty();
  if (mode == "Classic") return !scene.byTypeName("PauseMenu").empty();
  return false;
}

Outcome invalid(Outcome out, std::string why) {
  out.status = Outcome::Status::Invalid;
  out.error = std::move(why);
  return out;
}

}  // namespace

const char* statusName(Outcome::Status status) {
  switch (status) {
    case Outcome::Status::Finished:
      return "Finished";
    case Outcome::Status::NotFinished:
      return "NotFinished";
    case Outcome::Status::Invalid:
      return "Invalid";
    case Outcome::Status::TooLong:
      return "TooLong";
    case Outcome::Status::TimedOut:
      return "TimedOut";
  }
  return "Invalid";
}

Outcome play(std::string_view lastRunScript, const Limits& limits, const Playing& playing) {
  Outcome out;
  plat::ParsedScript parsed = plat::parseScript(std::string(lastRunScript));
  if (!parsed.ok()) return invalid(out, "the script: " + parsed.error);
  if (!parsed.start)
    return invalid(out, "the script carries no start ('start' lines): it is no run's own script");
  plat::ScriptedInput script;
  script.use(std::move(parsed));
  const plat::RunStart& from = *script.start();
  out.mode = from.run;
  out.runId = runId(from, script.events());
  const long long frames = from.frames > 0 ? from.frames : script.lastFrame();
  if (frames > limits.maxFrames) {
    out.status = Outcome::Status::TooLong;
    out.error = "the run is " + std::to_string(frames) + " frames long, more than the " +
                std::to_string(limits.maxFrames) + " allowed";
    return out;
  }

  // The game as the program builds it, on stand-ins for the device.
  const assets::Catalogue& assets = catalogue();
  GlobalState state;
  MemoryStorage storage;
  plat::GameData& data = gameData();
  plat::FixedSystem system(from.os);
  FixedNetwork network(!from.offline);
  plat::LocalServices services(storage, plat::ServiceIds::load(data));
  plat::Platform platform{system, network, storage, data, services};
  eng::Game game(assets.spriteLibrary(), assets.soundLibrary(), 1);
  game.setDrawing(playing.drawing);
  game.provide(state);
  game.provide(platform);
  registerGame(game.registry());
  const eng::RunControls* controls = game.registry().runControls(from.scene);
  if (!controls || controls->name != from.run)
    return invalid(out, "'" + from.scene + "' is not the scene of a " + from.run + " run");
  plat::KeyMapper keys;
  play::ProgramPause pause(game);
  game.start(kBootScene);
  from.apply(game, state, services, keys);
  game.start(from.scene);

  const std::function<void(const std::string&)> noKey = [](const std::string&) {};
  const bool deadline = limits.deadline != std::chrono::steady_clock::time_point{};
  for (long long tick = 1; tick <= frames; ++tick) {
    if (deadline && tick % kDeadlineEvery == 0 && std::chrono::steady_clock::now() > limits.deadline) {
      out.status = Outcome::Status::TimedOut;
      out.error = "the deadline passed at frame " + std::to_string(tick);
      return out;
    }
    eng::FrameInput raw;
    double fps = 0;
    script.deliver(static_cast<long>(tick), raw, noKey, &fps);
    if (fps > 0) game.setMeasuredFps(fps);
    eng::FrameInput input = plat::stepInput(game, keys, services, pause, std::move(raw));
    plat::stepUnlessPaused(game, services, pause, input);
    // Nothing hears the sounds; the model still decides what plays.
    game.sound().drainCommands();
    out.frames = tick;
    if (playing.watchEvery > 0 && tick % playing.watchEvery == 0) {
      if (playing.watch) playing.watch(tick, plat::stateDump(game, state), plat::entityDump(game.scene()));
      if (playing.watchGame) playing.watchGame(tick, game);
    }
  }

  out.score = state.Score;
  out.pause = state.Pause;
  out.paused = pause.isOpen();
  if (from.run == "Versus" && state.Pause == 1)
    out.winner = state.P1Lives > 0 && state.P2Lives <= 0   ? "top"
                 : state.P2Lives > 0 && state.P1Lives <= 0 ? "bottom"
                                                           : "";
  if (game.sceneName() != from.scene) {
    out.status = Outcome::Status::NotFinished;
    out.error = "the run's scene was left before the script's end";
  } else if (runIsOver(from.run, game.scene(), state)) {
    out.status = Outcome::Status::Finished;
  } else {
    out.status = Outcome::Status::NotFinished;
    out.error = "the run had not ended by the script's last frame";
  }
  return out;
}

}  // namespace replay
