#pragma once
// The command line and the input script: parsed up front, so that a bad
// value stops the program with a message before anything opens.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "platform/Interfaces.h"
#include "platform/RunStart.h"

namespace plat {

struct Options {
  bool headless = false;
  long frames = -1;  // < 0: run until closed
  std::optional<std::uint64_t> seed;
  std::string dataDir;  // empty: the SDL preference folder
  OsKind os = OsKind::Windows;
  bool offline = false;
  std::string scene;
  std::string scriptFile;
  bool autoplay = false;
  std::string autoplayOption;
  // Every --screenshot given, in order; a frame < 0 means the last frame.
  struct Screenshot {
    std::string file;
    long frame = -1;
  };
  std::vector<Screenshot> screenshots;
  std::string dumpState;      // "-" is standard output
  std::string dumpEntities;
  std::string recordFile;  // --record: every input of the session, as a script
  std::string frameTimes;  // empty: not recorded
  std::string services;    // --services: a velmora-services' address; empty: the local stand-in
  bool help = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // empty when the command line is good
  bool ok() const { return error.empty(); }
};

// `args` without the program name.
ParsedOptions parseCommandLine(const std::vector<std::string>& args);
std::string usageText();

// One scripted input, delivered in the input step of `frame` (counted from 1).
struct ScriptEvent {
  long frame = 0;
  bool isKey = false;
  bool isKeyUp = false;  // with isKey: the key is let go
  eng::PointerEvent pointer;
  std::string key;
  double fps = 0;  // > 0: the measured frame rate from this frame on (a recorded window's)
};

// The files a session reads as it starts, which a record names by digest:
// the saves and the services' store.
inline constexpr const char* kSavesFiles[] = {"Score.ini", "Settings.ini", "GameServices.txt"};

// The measured rates a script may set: what a display gives.
inline constexpr double kMinScriptFps = 10;
inline constexpr double kMaxScriptFps = 500;

struct ParsedScript {
  std::vector<ScriptEvent> events;  // in file order; a tap gives a press and a release
  // A run's own script carries where it starts (`start` lines); then it
  // plays alone and its frames count from the run's first.
  std::optional<RunStart> start;
  // A record's `saves` line: each file the session started from, by digest.
  std::vector<std::pair<std::string, std::string>> saves;
  std::string error;
  int errorLine = 0;  // 1-based line of the first bad line
  bool ok() const { return error.empty(); }
};

ParsedScript parseScript(const std::string& text);

// Strict number readers shared by the parsers: the whole text must be the number.
std::optional<long> parseWhole(const std::string& text);
std::optional<double> parseReal(const std::string& text);
// A number as the dumps and stores write it: whole numbers without decimals,
// others in the shortest form that reads back exactly.
std::string formatNumber(double value);

}  // namespace plat
