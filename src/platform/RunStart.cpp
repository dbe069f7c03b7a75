/*
 * Takes a snapshot of a game as a run scene is entered, turns it into `start` lines and back, and
 * puts it into another game. `capture` fills a RunStart from the live objects and `text` prints
 * it. `readLine` rebuilds the same fields from one line's words at a time, and `apply` hands them
 * to a game. `text` and `readLine` share one grammar with fixed word positions, so a change to a
 * line has to be made in both. What `readLine` takes is also held to the limits declared here, so
 * that a script cannot bring in counters or state numbers beyond them.
 */
#include "platform/RunStart.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <cstdio>

#include "core/GlobalState.h"
#include "core/Procedures.h"
#include "engine/NumberText.h"
#include "platform/LocalServices.h"
#include "platform/Options.h"

namespace plat {

std::string exactNumber(double v) {
  // Negative zero compares equal to 0 too, so it is written as a plain 0 without its sign.
  if (v == 0) return "0";
  std::string s = eng::shortestText(v);
  if (s.find_first_of("eE") == std::string::npos) return s;
  // The rare tiny number whose shortest form has an exponent: written out in full.
  char buf[400];
  // The smallest doubles lie near 4.9e-324, so 330 places still leave them enough digits to read
  // back the same. A huge value may run past the buffer, but its whole digits (at most 309) fit,
  // and what is cut off is a fraction of zeros.
  std::snprintf(buf, sizeof buf, "%.330f", v);
  s = buf;
  // The text still has its point here, so only zeros of the fraction can go: "100.000" becomes
  // "100." and then "100".
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

namespace {

// These words are the script's own, and the `device` branch of `readLine` maps them back. Windows
// is written as "desktop", so a new kind needs a word in both places.
const char* osName(OsKind os) {
  switch (os) {
    case OsKind::Android:
      return "android";
    case OsKind::Windows:
      return "desktop";
    case OsKind::Other:
      return "other";
  }
  // Reached only by a value that is none of the enumerators.
  return "desktop";
}

// For the counters and random words that need all 64 bits. `from_chars` takes no sign or leading
// space for an unsigned number and reports overflow. The pointer check refuses leftovers, so "12x"
// gives nothing instead of 12.
std::optional<std::uint64_t> readU64(const std::string& text) {
  std::uint64_t v = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

// The range is checked while the number is still a long, so the cast keeps its value as long as
// `lo` and `hi` themselves fit in an int. Callers must pass such bounds.
std::optional<int> readInt(const std::string& text, long lo, long hi) {
  auto v = parseWhole(text);
  if (!v || *v < lo || *v > hi) return std::nullopt;
  return static_cast<int>(*v);
}

// Finger ids are accepted from minus this to plus this, as negative ids are valid too.
constexpr long kMaxFinger = 1000000;
// Far more frames and scenes than any session has, short of where counting overflows.
constexpr long kMaxFrame = std::numeric_limits<long>::max() / 2;
// The most values one `entity` line may carry after its timers.
constexpr size_t kMaxCarriedValues = 64;

// What a game-state number of a start may be: what the rules and the saves
// can give it. Anything else is no run of this game, and some would make the
// rules draw or spawn without end.
struct Bound {
  const char* name;
  double lo, hi;
  bool whole;
};
constexpr double kMaxCount = 9007199254740992.0;  // 2^53, as the saves count
constexpr Bound kBounds[] = {
    {"Lives", -1000, 1000, false}, {"P1Lives", -1000, 1000, false}, {"P2Lives", -1000, 1000, false},
    {"Language", 0, 5, true},      {"EnvironmentSet", 0, 2, true},  {"GoatSkin", 0, 2, true},
    {"GoatSong", 0, 2, true},      {"SoundMute", 0, 1, true},       {"MusicMute", 0, 1, true},
    {"RecordScore", 0, 1, true},   {"PlayIntro", 0, 1, true},
};

// Returns the complaint, or nothing when the value is fine. Language 2.5 lies within 0 to 5 but
// differs from its floor of 2, so it is refused, while Lives 2.5 passes because that row does not
// ask for a whole number. A name outside the table is held only to the size limit.
std::optional<std::string> outOfBounds(const std::string& name, double v) {
  for (const Bound& b : kBounds)
    if (name == b.name) {
      if (v < b.lo || v > b.hi || (b.whole && v != std::floor(v)))
        return name + " " + exactNumber(v) + " is out of range (" + (b.whole ? "a whole number " : "") +
               "from " + exactNumber(b.lo) + " to " + exactNumber(b.hi) + ")";
      return std::nullopt;
    }
  if (std::abs(v) > kMaxCount) return name + " " + exactNumber(v) + " is out of range";
  return std::nullopt;
}

// The same three words are matched in the `scheduled` branch of `readLine`.
const char* kindName(eng::PointerEvent::Kind k) {
  return k == eng::PointerEvent::Kind::Down ? "press" : k == eng::PointerEvent::Kind::Up ? "release" : "move";
}

}  // namespace

// Single fields give one line each, and lists and maps give one line per entry, so an empty list
// leaves no trace. `frames` is not written, although `readLine` accepts a line for it.
std::string RunStart::text() const {
  std::string out;
  auto line = [&out](const std::string& s) { out += "start " + s + "\n"; };
  line("run " + run + " scene " + scene);
  // An autoplay with no option is written as "on", which `readLine` turns back into an empty
  // option. The option's own word already implies that autoplay is on.
  line(std::string("device os ") + osName(os) + " offline " + (offline ? "1" : "0") + " autoplay " +
       (!autoplay                ? "off"
        : autoplayOption.empty() ? "on"
                                 : autoplayOption));
  // Together with "game" this makes the 11 words that `readLine` counts, with each label just
  // before its number.
  line("game frame " + std::to_string(counters.frame) + " instance " +
       std::to_string(counters.sceneInstance) + " ids " + std::to_string(counters.lastId) + " order " +
       std::to_string(counters.lastOrder) + " fps " + exactNumber(fps));
  line("random " + std::to_string(random[0]) + " " + std::to_string(random[1]) + " " +
       std::to_string(random[2]) + " " + std::to_string(random[3]));
  line("services signedin " + std::string(signedIn ? "1" : "0") + " pending " +
       std::to_string(signInFramesLeft));
  for (const auto& [name, value] : numbers) line("state " + name + " " + exactNumber(value));
  // With no font set, only the word "font" is left on the line, which the reader takes as an empty
  // name.
  line("font " + font);
  for (const auto& [id, f] : fingers)
    line("finger " + std::to_string(id) + " " + exactNumber(f.downX) + " " + exactNumber(f.downY) + " " +
         exactNumber(f.x) + " " + exactNumber(f.y) + " " + std::to_string(f.downFrame) + " " +
         std::to_string(f.downScene));
  // Taps and keys share the word "scheduled". The reader tells them apart by the word after the
  // frame, which is "key" or a kind of pointer event.
  for (const auto& [frame, ev] : scheduledPointers)
    line("scheduled " + std::to_string(frame) + " " + kindName(ev.kind) + " " + exactNumber(ev.x) + " " +
         exactNumber(ev.y) + " " + std::to_string(ev.finger));
  for (const auto& [frame, key] : scheduledKeys) line("scheduled " + std::to_string(frame) + " key " + key);
  for (const auto& v : voices)
    line("sound " + v.name + " " + std::to_string(v.framesLeft) + (v.looped ? " loop" : " once"));
  // Neither the timers nor the values are counted on the line. The reader knows where the values
  // begin because there are always `kTimerCount` timers before them.
  for (const auto& c : persistent) {
    std::string s = "entity " + c.type;
    for (int t : c.timers) s += " " + std::to_string(t);
    for (double v : c.values) s += " " + exactNumber(v);
    line(s);
  }
  for (const auto& h : keysHeld)
    line("held " + h.key + " " + std::to_string(h.finger) + " " + exactNumber(h.x) + " " + exactNumber(h.y));
  for (const auto& [button, key] : padHeld) line("pad " + button + " " + key);
  for (const auto& u : pendingUps)
    line("lift " + std::to_string(u.frame) + " " + std::to_string(u.ev.finger) + " " + exactNumber(u.ev.x) +
         " " + exactNumber(u.ev.y));
  return out;
}

// The first word picks the branch, and a returned text is the error, while nothing returned means
// the line was taken. Single fields are replaced when their line comes again, but state, sound,
// entity, held and lift lines add an entry each time.
std::optional<std::string> RunStart::readLine(const std::vector<std::string>& w) {
  if (w.empty()) return "expected 'start WHAT ...'";
  const std::string& what = w[0];
  // An index past the end gives nothing instead of reading outside the vector, so the branches
  // below may fetch their numbers before they check the word count.
  auto real = [&w](size_t i) { return i < w.size() ? parseReal(w[i]) : std::nullopt; };
  auto whole = [&w](size_t i) { return i < w.size() ? parseWhole(w[i]) : std::nullopt; };
  if (what == "frames") {
    auto n = whole(1);
    // The upper limit is half of what a long can hold, so two accepted frame numbers can be added
    // without overflow.
    if (w.size() != 2 || !n || *n < 0 || *n > kMaxFrame) return "expected 'start frames N' (0 or more)";
    frames = *n;
    return std::nullopt;
  }
  if (what == "run") {
    if (w.size() != 4 || w[2] != "scene") return "expected 'start run NAME scene SCENE'";
    run = w[1];
    scene = w[3];
    return std::nullopt;
  }
  if (what == "device") {
    if (w.size() != 7 || w[1] != "os" || w[3] != "offline" || w[5] != "autoplay" ||
        (w[4] != "0" && w[4] != "1"))
      return "expected 'start device os android|desktop|other offline 0|1 autoplay off|on|OPTION'";
    if (w[2] == "android")
      os = OsKind::Android;
    else if (w[2] == "desktop")
      os = OsKind::Windows;
    else if (w[2] == "other")
      os = OsKind::Other;
    else
      return "'" + w[2] + "' is no system (android, desktop or other)";
    offline = w[4] == "1";
    const std::string& a = w[6];
    if (a != "off" && a != "on" && a != "top" && a != "bottom" && a != "intro")
      return "'" + a + "' is no autoplay (off, on, top, bottom or intro)";
    autoplay = a != "off";
    // Only top, bottom and intro are kept as options. "on" and "off" are fully told by the flag.
    autoplayOption = a == "off" || a == "on" ? "" : a;
    return std::nullopt;
  }
  if (what == "game") {
    auto frame = whole(2), instance = whole(4);
    // The ids and the order are read as unsigned 64-bit numbers, so unlike the frame and instance
    // they have no upper limit of their own.
    auto ids = w.size() > 6 ? readU64(w[6]) : std::nullopt;
    auto order = w.size() > 8 ? readU64(w[8]) : std::nullopt;
    auto rate = real(10);
    if (w.size() != 11 || w[1] != "frame" || w[3] != "instance" || w[5] != "ids" || w[7] != "order" ||
        w[9] != "fps" || !frame || *frame < 0 || *frame > kMaxFrame || !instance || *instance < 0 ||
        *instance > kMaxFrame || !ids || !order || !rate || *rate < kMinScriptFps || *rate > kMaxScriptFps)
      return "expected 'start game frame F instance N ids N order N fps RATE' (a rate from " +
             std::to_string(static_cast<int>(kMinScriptFps)) + " to " +
             std::to_string(static_cast<int>(kMaxScriptFps)) + ")";
    counters = {*frame, *instance, *ids, *order};
    fps = *rate;
    // Counters have usable defaults, so only this flag shows that the line was really given.
    // `complete` asks for it.
    hasGame_ = true;
    return std::nullopt;
  }
  if (what == "random") {
    if (w.size() != 5) return "expected 'start random S0 S1 S2 S3'";
    // The words are collected in a local first, so a bad third word leaves the earlier random
    // state as it was.
    eng::Random::State s{};
    for (size_t i = 0; i < 4; ++i) {
      auto v = readU64(w[i + 1]);
      if (!v) return "'" + w[i + 1] + "' is no random state word";
      s[i] = *v;
    }
    // The OR of the four words is zero only if each of them is zero.
    if ((s[0] | s[1] | s[2] | s[3]) == 0) return "the random state cannot be all zero";
    random = s;
    hasRandom_ = true;
    return std::nullopt;
  }
  if (what == "services") {
    auto pending = w.size() == 5 ? readInt(w[4], 0, 1000000) : std::nullopt;
    if (w.size() != 5 || w[1] != "signedin" || (w[2] != "0" && w[2] != "1") || w[3] != "pending" || !pending)
      return "expected 'start services signedin 0|1 pending FRAMES'";
    signedIn = w[2] == "1";
    signInFramesLeft = *pending;
    return std::nullopt;
  }
  if (what == "state") {
    auto v = real(2);
    if (w.size() != 3 || !v) return "expected 'start state NAME NUMBER'";
    if (auto why = outOfBounds(w[1], *v)) return *why;
    // The name is not compared with the fields of GlobalState here. One that matches none is kept
    // in the list, and `apply` never looks it up.
    numbers.emplace_back(w[1], *v);
    return std::nullopt;
  }
  if (what == "font") {
    if (w.size() > 2) return "expected 'start font [NAME]'";
    font = w.size() == 2 ? w[1] : "";
    return std::nullopt;
  }
  if (what == "finger") {
    auto id = w.size() > 1 ? readInt(w[1], -kMaxFinger, kMaxFinger) : std::nullopt;
    auto dx = real(2), dy = real(3), x = real(4), y = real(5);
    auto df = whole(6), ds = whole(7);
    if (w.size() != 8 || !id || !dx || !dy || !x || !y || !df || !ds || std::abs(*df) > kMaxFrame ||
        std::abs(*ds) > kMaxFrame)
      return "expected 'start finger ID DOWNX DOWNY X Y DOWNFRAME DOWNSCENE'";
    // A second line for the same id replaces the first, as the map holds one entry per finger.
    fingers[*id] = eng::Game::Finger{*dx, *dy, *x, *y, *df, *ds};
    return std::nullopt;
  }
  if (what == "scheduled") {
    auto frame = whole(1);
    // The word count is settled here because `w[2]` is read next. Frames may be negative, within
    // the same limit on both sides.
    if (!frame || std::abs(*frame) > kMaxFrame || w.size() < 3)
      return "expected 'start scheduled FRAME press|release|move X Y FINGER' or 'key NAME'";
    if (w[2] == "key") {
      if (w.size() != 4) return "expected 'start scheduled FRAME key NAME'";
      // A multimap keeps several keys for one frame, and entries of equal frame stay in the order
      // they were read.
      scheduledKeys.emplace(*frame, w[3]);
      return std::nullopt;
    }
    auto x = real(3), y = real(4);
    auto finger = w.size() > 5 ? readInt(w[5], -kMaxFinger, kMaxFinger) : std::nullopt;
    if (w.size() != 6 || !x || !y || !finger || (w[2] != "press" && w[2] != "release" && w[2] != "move"))
      return "expected 'start scheduled FRAME press|release|move X Y FINGER'";
    eng::PointerEvent ev;
    ev.kind = w[2] == "press"     ? eng::PointerEvent::Kind::Down
              : w[2] == "release" ? eng::PointerEvent::Kind::Up
                                  : eng::PointerEvent::Kind::Move;
    ev.x = *x;
    ev.y = *y;
    ev.finger = *finger;
    scheduledPointers.emplace(*frame, ev);
    return std::nullopt;
  }
  if (what == "sound") {
    auto left = w.size() > 2 ? readInt(w[2], -1000000000, 1000000000) : std::nullopt;
    if (w.size() != 4 || !left || (w[3] != "loop" && w[3] != "once"))
      return "expected 'start sound NAME FRAMES loop|once'";
    voices.push_back({w[1], *left, w[3] == "loop"});
    return std::nullopt;
  }
  if (what == "entity") {
    // With three timers a line has from 5 to 69 words: "entity", the type, the timers and up to 64
    // values.
    if (w.size() < 2 + eng::kTimerCount || w.size() > 2 + eng::kTimerCount + kMaxCarriedValues)
      return "expected 'start entity TYPE TIMER0 TIMER1 TIMER2 [NUMBER ...]'";
    Carried c;
    c.type = w[1];
    for (int i = 0; i < eng::kTimerCount; ++i) {
      auto t = readInt(w[2 + static_cast<size_t>(i)], -1, 1000000000);
      if (!t) return "'" + w[2 + static_cast<size_t>(i)] + "' is no timer (frames, or -1)";
      c.timers[static_cast<size_t>(i)] = *t;
    }
    for (size_t i = 2 + eng::kTimerCount; i < w.size(); ++i) {
      auto v = parseReal(w[i]);
      if (!v) return "'" + w[i] + "' is not a number";
      c.values.push_back(*v);
    }
    // The order of these lines matters, since `apply` hands the entries out in sequence.
    persistent.push_back(std::move(c));
    return std::nullopt;
  }
  if (what == "held") {
    auto finger = w.size() > 2 ? readInt(w[2], -kMaxFinger, kMaxFinger) : std::nullopt;
    auto x = real(3), y = real(4);
    if (w.size() != 5 || !finger || !x || !y) return "expected 'start held KEY FINGER X Y'";
    keysHeld.push_back({w[1], *finger, *x, *y});
    return std::nullopt;
  }
  if (what == "pad") {
    if (w.size() != 3) return "expected 'start pad BUTTON KEY'";
    // A button holds one key, so a later line for the same button wins.
    padHeld[w[1]] = w[2];
    return std::nullopt;
  }
  if (what == "lift") {
    auto frame = whole(1);
    auto finger = w.size() > 2 ? readInt(w[2], -kMaxFinger, kMaxFinger) : std::nullopt;
    auto x = real(3), y = real(4);
    if (w.size() != 5 || !frame || std::abs(*frame) > kMaxFrame || !finger || !x || !y)
      return "expected 'start lift FRAME FINGER X Y'";
    eng::PointerEvent ev;
    // The line names no kind because a pending lift is by definition a release.
    ev.kind = eng::PointerEvent::Kind::Up;
    ev.finger = *finger;
    ev.x = *x;
    ev.y = *y;
    pendingUps.push_back({*frame, ev});
    return std::nullopt;
  }
  // An unknown word is an error rather than skipped, so a mistyped field cannot go unnoticed.
  return "unknown start field '" + what + "'";
}

// Reads everything and changes nothing itself. `state` is not const only because `forEachNumber`
// hands out references that can be written to. The scene is passed in, since the game has not
// entered it yet.
RunStart RunStart::capture(const eng::Game& game, GlobalState& state, const LocalServices& services,
                           const KeyMapper& keys, const SystemInfo& system, const Network& network,
                           const std::string& scene) {
  RunStart s;
  const eng::RunControls* controls = game.registry().runControls(scene);
  // A scene without run controls gives an empty run name, and `complete` is then false for the
  // result.
  s.run = controls ? controls->name : "";
  s.scene = scene;
  s.os = system.os();
  s.offline = !network.connected();
  s.autoplay = game.autoplay();
  s.autoplayOption = game.autoplayOption();
  s.fps = game.measuredFps();
  s.counters = game.counters();
  s.random = game.random().state();
  state.forEachNumber([&s](const char* name, double& value) { s.numbers.emplace_back(name, value); });
  s.font = state.CurrentFont;
  s.fingers = game.fingers();
  s.scheduledPointers = game.scheduledPointers();
  s.scheduledKeys = game.scheduledKeys();
  s.voices = game.sound().voices();
  for (const eng::Entity* e : game.scene().allEntities()) {
    // Only living persistent entities are recorded. `apply` uses the same test, so that both walk
    // over the same sort of entities.
    if (!e->alive() || !e->persistent) continue;
    Carried c;
    c.type = e->typeName();
    for (int i = 0; i < eng::kTimerCount; ++i) c.timers[static_cast<size_t>(i)] = e->timerFrames(i);
    // The entity decides which values it adds and in which order. Its `resumeState` gets the same
    // list back.
    e->carryState(c.values);
    s.persistent.push_back(std::move(c));
  }
  s.signedIn = services.signedIn();
  s.signInFramesLeft = services.signInFramesLeft();
  s.keysHeld = keys.held();
  s.padHeld = keys.padHeld();
  s.pendingUps = keys.pendingUps();
  // The counters and random state were copied above without passing through `readLine`, so the
  // flags that `complete` checks are set by hand.
  s.hasRandom_ = s.hasGame_ = true;
  return s;
}

// Leaves the RunStart untouched. The entities must already exist, as this fills in the persistent
// ones it finds and creates none.
void RunStart::apply(eng::Game& game, GlobalState& state, LocalServices& services, KeyMapper& keys) const {
  // A lookup by name makes the order of the `state` lines irrelevant, and fields without an entry
  // keep their value.
  std::map<std::string, double> byName(numbers.begin(), numbers.end());
  state.forEachNumber([&byName](const char* name, double& value) {
    if (auto it = byName.find(name); it != byName.end()) value = it->second;
  });
  // The texts are the language's, as the menu left them.
  LocScript(game);
  state.CurrentFont = font;
  game.setMeasuredFps(fps);
  game.setCounters(counters);
  game.random().setState(random);
  game.setFingers(fingers);
  game.setScheduled(scheduledPointers, scheduledKeys);
  game.sound().setVoices(voices);
  // Autoplay is only ever switched on here. When the start says off, the game's own setting stays.
  if (autoplay) game.enableAutoplay(autoplayOption);
  // Persistent entities meet their carried state in order, type by type.
  size_t next = 0;
  for (eng::Entity* e : game.scene().allEntities()) {
    if (!e->alive() || !e->persistent || next >= persistent.size()) continue;
    const Carried& c = persistent[next];
    // An entity of another type is passed over while the entry waits. With entries A, B and
    // entities A, C, B, the first A takes entry 0, C takes nothing and B takes entry 1. An entry
    // that finds no match therefore holds back all those after it.
    if (c.type != e->typeName()) continue;
    ++next;
    for (int i = 0; i < eng::kTimerCount; ++i) e->restoreTimer(i, c.timers[static_cast<size_t>(i)]);
    e->resumeState(c.values);
  }
  services.resumeSignIn(signedIn, signInFramesLeft);
  // The held keys and the lifts still to come go in together, as `capture` took them from the same
  // mapper.
  keys.resume(keysHeld, padHeld, pendingUps);
}

}  // namespace plat
