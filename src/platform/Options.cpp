/*
 * Turns the program's arguments and the text of an input script into checked data, stopping at the
 * first fault with a message the user can act on. Both parsers work on strings already in memory
 * and keep nothing between calls; file names are stored as given. Errors come back as text in the
 * result, so a caller asks ok() before it uses the rest. The number readers take a text only when
 * all of it is the number, and the range checks sit with the option or script word they belong to.
 * A script is read line by line into events, except that its start lines build up one shared
 * record, which can be judged only after the last line.
 */
#include "platform/Options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

#include "engine/NumberText.h"

namespace plat {

// Gives nothing for an empty text, for a number too large for a long, and for trailing characters:
// "12x" parses 12 but stops short of the end, so it is refused. Callers check the sign and range
// themselves.
std::optional<long> parseWhole(const std::string& text) {
  long value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars takes a leading '-' but no '+', so the plus is stepped over here. A lone "+" then
  // leaves nothing to read and is refused.
  if (first != last && *first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
  return value;
}

// Infinities and not-a-number are refused here because callers compare the result with limits: a
// NaN would pass a test such as "below the minimum or above the maximum", both comparisons being
// false.
std::optional<double> parseReal(const std::string& text) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  auto value = eng::parseNumber(digits, eng::NumberForm::Fixed);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// Three ways out: zero of either sign, whole numbers in full digits (100000 gives "100000"), and
// the rest, such as 0.1, through shortestText.
std::string formatNumber(double value) {
  if (value == 0) return "0";  // no "-0"
  // The shortest form would write 100000 as "1e+05"; whole numbers are
  // written with all their digits, which every reader takes. "%.0f" has no
  // decimal point for the locale to change.
  if (std::isfinite(value) && value == std::trunc(value)) {
    char buf[400];  // room for the largest double written out in full
    // The largest double has 309 digits; with a sign and the closing null that is 311 characters,
    // within the buffer. Should snprintf report a failure, the shortest form below is used
    // instead.
    const int n = std::snprintf(buf, sizeof buf, "%.0f", value);
    if (n > 0 && static_cast<size_t>(n) < sizeof buf) return std::string(buf, static_cast<size_t>(n));
  }
  return eng::shortestText(value);
}

namespace {

// Separate from parseWhole because a seed covers the full unsigned 64-bit range, half of which a
// signed 64-bit number cannot hold. Reading into an unsigned type also makes from_chars refuse
// "-1" rather than wrap it round.
std::optional<std::uint64_t> parseSeed(const std::string& text) {
  std::uint64_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
  return value;
}

// "FILE@FRAME" or "FILE"; the frame only when everything after the last '@' is digits.
bool splitScreenshot(const std::string& value, Options& o, std::string& error) {
  Options::Screenshot shot;
  auto at = value.rfind('@');
  if (at != std::string::npos && at + 1 < value.size() &&
      std::all_of(value.begin() + static_cast<long>(at) + 1, value.end(),
                  [](unsigned char c) { return std::isdigit(c) != 0; })) {
    auto frame = parseWhole(value.substr(at + 1));
    // The digits test above lets through 0 and numbers too long for a long; both end here with an
    // error instead of becoming part of the file name.
    if (!frame || *frame < 1) {
      error = "--screenshot: the frame after '@' must be a whole number of at least 1";
      return false;
    }
    shot.file = value.substr(0, at);
    shot.frame = *frame;
  } else {
    shot.file = value;
  }
  // Catches an empty value as well as one like "@5", where nothing stands before the frame.
  if (shot.file.empty()) {
    error = "--screenshot needs a file name";
    return false;
  }
  o.screenshots.push_back(shot);
  return true;
}

}  // namespace

// Arguments are read from left to right. An option given twice keeps its later value, except
// --screenshot, which adds one more picture each time.
ParsedOptions parseCommandLine(const std::vector<std::string>& args) {
  ParsedOptions out;
  Options& o = out.options;
  // Returns a copy of the result with the error set. Options read before the bad one are still in
  // it, so the error has to be looked at first.
  auto fail = [&out](std::string msg) {
    out.error = std::move(msg);
    return out;
  };

  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> inlineValue;
    if (arg.rfind("--", 0) == 0) {
      auto eq = arg.find('=');
      if (eq != std::string::npos) {
        // The split is at the first '=', so the value may hold more of them: "--scene=a=b" gives
        // the value "a=b". An empty value, as in "--scene=", still counts as given, which is why
        // several options test for an empty text too.
        inlineValue = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
      }
    }
    // The value of an option: "--opt=value" or the next argument.
    auto value = [&](std::string& into) -> bool {
      if (inlineValue) {
        into = *inlineValue;
        return true;
      }
      if (i + 1 >= args.size()) return false;
      // Moves the loop's own index on, so the value is not read again as an option. The next
      // argument is taken whatever it looks like, which is what lets "--dump-state -" work.
      into = args[++i];
      return true;
    };
    auto noValue = [&]() { return !inlineValue.has_value(); };

    std::string v;
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--headless") {
      if (!noValue()) return fail("--headless takes no value");
      o.headless = true;
    } else if (arg == "--offline") {
      if (!noValue()) return fail("--offline takes no value");
      o.offline = true;
    } else if (arg == "--frames") {
      if (!value(v)) return fail("--frames needs a number of frames");
      auto n = parseWhole(v);
      // A negative count is refused, so "run until closed", which is any value below 0, comes only
      // from leaving the option out.
      if (!n || *n < 0) return fail("--frames: '" + v + "' is not a whole number of frames (0 or more)");
      o.frames = *n;
    } else if (arg == "--seed") {
      if (!value(v)) return fail("--seed needs a number");
      auto n = parseSeed(v);
      if (!n) return fail("--seed: '" + v + "' is not a whole number from 0 to 18446744073709551615");
      o.seed = *n;
    } else if (arg == "--data-dir") {
      if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
      o.dataDir = v;
    } else if (arg == "--os") {
      if (!value(v)) return fail("--os needs 'android' or 'desktop'");
      if (v == "android") {
        o.os = OsKind::Android;
      } else if (v == "desktop") {
        o.os = OsKind::Windows;
      } else {
        return fail("--os: '" + v + "' is neither 'android' nor 'desktop'");
      }
    } else if (arg == "--scene") {
      if (!value(v) || v.empty()) return fail("--scene needs a scene name");
      o.scene = v;
    } else if (arg == "--script") {
      if (!value(v) || v.empty()) return fail("--script needs a file");
      o.scriptFile = v;
    } else if (arg == "--record") {
      if (!value(v) || v.empty()) return fail("--record needs a file");
      o.recordFile = v;
    } else if (arg == "--autoplay") {
      // Only the "=" form carries an option, so "--autoplay --frames 9" stays two options.
      if (inlineValue && *inlineValue != "top" && *inlineValue != "bottom" && *inlineValue != "intro")
        return fail("--autoplay: '" + *inlineValue + "' is none of 'top', 'bottom' or 'intro'");
      o.autoplay = true;
      // Left empty for a plain --autoplay.
      o.autoplayOption = inlineValue.value_or("");
    } else if (arg == "--screenshot") {
      if (!value(v)) return fail("--screenshot needs a file");
      std::string err;
      if (!splitScreenshot(v, o, err)) return fail(err);
    } else if (arg == "--dump-state") {
      if (!value(v) || v.empty()) return fail("--dump-state needs a file or '-'");
      o.dumpState = v;
    } else if (arg == "--dump-entities") {
      if (!value(v) || v.empty()) return fail("--dump-entities needs a file or '-'");
      o.dumpEntities = v;
    } else if (arg == "--services") {
      if (!value(v)) return fail("--services needs the address of a velmora-services");
      if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0)
        return fail("--services: '" + v + "' is no http:// or https:// address");
      while (!v.empty() && v.back() == '/') v.pop_back();
      // Stored without trailing slashes, so an address given with or without them ends up the
      // same.
      o.services = v;
    } else if (arg == "--frame-times") {
      if (!value(v) || v.empty()) return fail("--frame-times needs a file");
      o.frameTimes = v;
    } else {
      // Quotes the argument as it was typed, with any "=value" part, since arg has been cut at the
      // '=' by now. No value was taken on this path, so i still points at it.
      return fail("unknown option '" + args[i] + "'");
    }
  }
  return out;
}

// Written by hand, with nothing tying it to parseCommandLine: a change to an option there needs
// the same change here.
std::string usageText() {
  return "usage: velmora [options]\n"
         "  --headless                 no window, no audio; frames run as fast as they can\n"
         "  --frames N                 stop after N frames\n"
         "  --seed N                   seed of the random generator\n"
         "  --data-dir DIR             storage folder for saves and the services store\n"
         "  --os android|desktop       what the system query answers\n"
         "  --offline                  the network query answers 'not connected'\n"
         "  --scene NAME               run the start-up, then go to scene NAME\n"
         "  --script FILE              scripted input\n"
         "  --record FILE              write every input of the session as a script\n"
         "  --autoplay[=OPTION]        the built-in player; top or bottom plays one Versus side,\n"
         "                             intro plays Blitz up to stage 3\n"
         "  --screenshot FILE[@FRAME]  write the screen as a 1280x720 PNG\n"
         "  --dump-state FILE|-        at exit, the scene, frame and game-state numbers\n"
         "  --dump-entities FILE|-     at exit, the camera, viewport and live entities\n"
         "  --frame-times FILE         each display frame's logic and drawing time\n"
         "  --services URL             sign in, post runs and show the boards at this velmora-services\n";
}

namespace {

// The words of a line, split at white space as a stream's >> splits them
// (without a stream a line: a script of a long run has thousands), into
// `out`, whose strings and room serve again line after line.
void splitWords(std::string_view line, std::vector<std::string>& out) {
  // Counting '\r' as space makes scripts with Windows line ends read like others: the '\r' left
  // before each newline disappears, and a line holding nothing else has no words.
  auto space = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  };
  size_t n = 0;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && space(line[i])) ++i;
    const size_t from = i;
    while (i < line.size() && !space(line[i])) ++i;
    // Reached with no word when the line ends in spaces.
    if (i == from) continue;
    const std::string_view word = line.substr(from, i - from);
    if (n < out.size())
      out[n].assign(word);
    else
      out.emplace_back(word);
    ++n;
  }
  // Drops words left over from a longer line before. The callers' checks on the number of words
  // depend on this.
  out.resize(n);
}

std::string upper(std::string s) {
  // toupper is defined only for unsigned char values and EOF, so a plain char that may be negative
  // is converted first.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// An empty text, or one with nothing but comments, is a good script without events.
ParsedScript parseScript(const std::string& text) {
  // A released tap lands this many frames after its press.
  constexpr long kTapReleaseFrames = 2;
  // So that a tap's release frame still fits in a long.
  constexpr long kLastFrame = std::numeric_limits<long>::max() - kTapReleaseFrames;

  ParsedScript out;
  int lineNo = 0;
  std::vector<std::string> w;
  // Lines as getline gives them: split at each newline, none after a last one.
  for (size_t at = 0; at < text.size();) {
    // A last line without a newline runs to the end of the text: find gives npos there, and min
    // brings it back to the size.
    const size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line(text.data() + at, end - at);
    at = end + 1;
    ++lineNo;
    // The cut is made wherever '#' stands, even inside a word, so no name in a script can contain
    // one.
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    splitWords(line, w);
    if (w.empty()) continue;

    // Empties what earlier lines gave as well, so that a script with a bad line does not leave its
    // first half to be played.
    auto fail = [&](const std::string& msg) {
      out.error = "line " + std::to_string(lineNo) + ": " + msg;
      out.errorLine = lineNo;
      out.events.clear();
      out.start.reset();
      out.saves.clear();
      return out;
    };

    if (w[0] == "saves") {
      // The word "saves" plus whole pairs makes an odd count: "saves Score.ini none" has 3 words,
      // and a file without its digest makes the count even.
      if (w.size() % 2 != 1 || w.size() < 3) return fail("expected 'saves FILE DIGEST [FILE DIGEST ...]'");
      for (size_t i = 1; i + 1 < w.size(); i += 2) {
        const std::string& d = w[i + 1];
        const bool hex = d.size() == 16 && d.find_first_not_of("0123456789abcdef") == std::string::npos;
        if (!hex && d != "none") return fail("'" + d + "' is no digest (16 hex digits, or none)");
        out.saves.emplace_back(w[i], d);
      }
      continue;
    }
    if (w[0] == "start") {
      // Made at the first start line; later ones add to the same record. Whether it has all it
      // needs is tested after the loop, because the parts may be spread over several lines.
      if (!out.start) out.start.emplace();
      if (auto error = out.start->readLine({w.begin() + 1, w.end()})) return fail(*error);
      continue;
    }
    if (w[0] != "at") return fail("expected 'at FRAME ...' or 'start ...'");
    if (w.size() < 3) return fail("expected 'at FRAME press|release|tap|key ...'");
    auto frame = parseWhole(w[1]);
    if (!frame || *frame < 1 || *frame > kLastFrame)
      return fail("'" + w[1] + "' is not a frame number (1 to " + std::to_string(kLastFrame) + ")");
    const std::string& verb = w[2];

    if (verb == "key" || verb == "keyup") {
      if (w.size() != 4) return fail("expected 'at FRAME " + verb + " NAME'");
      ScriptEvent e;
      e.frame = *frame;
      e.isKey = true;
      e.isKeyUp = verb == "keyup";
      // Names are matched in capitals from here on, so "key space" and "key SPACE" give the same
      // event. Whether such a key exists is not checked here.
      e.key = upper(w[3]);
      out.events.push_back(std::move(e));
      continue;
    }
    if (verb == "fps") {
      // A wrong word count is turned into a missing rate, so both faults share one message, and
      // w[3] is read only when it is there. The lower limit also keeps the rate above 0, the value
      // that marks an event as carrying none.
      auto fps = w.size() == 4 ? parseReal(w[3]) : std::nullopt;
      if (!fps || *fps < kMinScriptFps || *fps > kMaxScriptFps)
        return fail("expected 'at FRAME fps RATE' (a rate a display gives: from " +
                    formatNumber(kMinScriptFps) + " to " + formatNumber(kMaxScriptFps) + " frames a second)");
      ScriptEvent e;
      e.frame = *frame;
      e.fps = *fps;
      out.events.push_back(e);
      continue;
    }
    if (verb != "press" && verb != "release" && verb != "tap" && verb != "move")
      return fail("unknown action '" + verb + "' (press, release, tap, move, key, keyup or fps)");
    if (w.size() != 5 && w.size() != 6) return fail("expected 'at FRAME " + verb + " X Y [FINGER]'");
    auto x = parseReal(w[3]);
    auto y = parseReal(w[4]);
    if (!x || !y) return fail("'" + w[3] + " " + w[4] + "' is not a screen position");
    long finger = 0;
    if (w.size() == 6) {
      auto f = parseWhole(w[5]);
      // The limit also lets the number fit the int it is stored in below.
      if (!f || *f < 0 || *f > 1000) return fail("'" + w[5] + "' is not a finger number (0 to 1000)");
      finger = *f;
    }

    ScriptEvent e;
    e.frame = *frame;
    e.pointer.finger = static_cast<int>(finger);
    e.pointer.x = *x;
    e.pointer.y = *y;
    // A tap falls to the last case and starts as a press.
    e.pointer.kind = verb == "release" ? eng::PointerEvent::Kind::Up
                     : verb == "move"  ? eng::PointerEvent::Kind::Move
                                       : eng::PointerEvent::Kind::Down;
    out.events.push_back(e);
    if (verb == "tap") {
      // The pushed event was a copy, so e serves again with the same finger and position: a tap at
      // frame 10 gives Down at 10 and Up at 12. Events stay in file order, so a press at 11 on the
      // next line follows the Up at 12, and the frames in the list need not rise.
      e.frame = *frame + kTapReleaseFrames;
      e.pointer.kind = eng::PointerEvent::Kind::Up;
      out.events.push_back(e);
    }
  }
  // The fault is something absent, so there is no bad line to name, and the number of the last
  // line read is given instead.
  if (out.start && !out.start->complete()) {
    out.error = "the 'start' lines lack the run, the game's counters or the random state";
    out.errorLine = lineNo;
    out.events.clear();
    out.start.reset();
  }
  return out;
}

}  // namespace plat
