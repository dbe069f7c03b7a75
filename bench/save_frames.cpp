// The game step of the frames that save, headless, on a real data folder:
// the Blitz switch from stage 2 to 3 (PlayIntro is saved) and the answer to
// the sign-in prompt (the sign-in flags are saved). Each is played RUNS
// times from a fresh folder; prints one line a measure:
//   save SCENE median_us MEDIAN max_us MAX other_median_us MEDIAN
// (other: the frames around it, which save nothing).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "frontend/SignInPrompt.h"
#include "frontend/TitleSplash.h"
#include "platform/App.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  auto mid = v.begin() + static_cast<long>(v.size() / 2);
  std::nth_element(v.begin(), mid, v.end());
  return *mid;
}

struct Case {
  const char* name;
  std::function<plat::Options(const fs::path& folder)> options;
  // True once the frame just run saved.
  std::function<bool(plat::App&)> saved;
};

struct Times {
  std::vector<double> save, other;
};

void playOnce(const Case& c, int run, Times& t) {
  const fs::path folder = fs::temp_directory_path() / ("velmora-save-bench-" + std::to_string(::getpid()) +
                                                       "-" + c.name + std::to_string(run));
  fs::remove_all(folder);
  fs::create_directories(folder / "data");
  {
    plat::App app(c.options(folder));
    if (app.start() != 0) {
      std::fprintf(stderr, "cannot start %s\n", c.name);
      std::exit(1);
    }
    std::vector<double> frames;
    for (bool more = true; more;) {
      const auto t0 = Clock::now();
      more = app.frame();
      frames.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
      if (c.saved(app)) {
        t.save.push_back(frames.back());
        // The frames before it and a few after, which save nothing.
        for (size_t i = frames.size() > 11 ? frames.size() - 11 : 0; i + 1 < frames.size(); ++i)
          t.other.push_back(frames[i]);
        for (int i = 0; i < 10 && more; ++i) {
          const auto t1 = Clock::now();
          more = app.frame();
          t.other.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t1).count());
        }
        break;
      }
    }
    app.finish();
  }
  fs::remove_all(folder);
}

plat::Options headless(const fs::path& folder) {
  plat::Options o;
  o.headless = true;
  o.seed = 1;
  o.dataDir = (folder / "data").string();
  return o;
}

// Plays the start-up until `ready` holds and gives the frame and the place
// of `T` then, for a script that taps it.
template <class T>
std::string tapWhen(const fs::path& folder, const std::string& script,
                    const std::function<bool(plat::App&)>& ready) {
  plat::Options o = headless(folder);
  o.os = plat::OsKind::Android;
  o.frames = 2000;
  if (!script.empty()) {
    std::ofstream(folder / "script") << script;
    o.scriptFile = (folder / "script").string();
  }
  plat::App app(o);
  if (app.start() != 0) std::exit(1);
  while (app.frame())
    if (ready(app)) {
      const auto box = app.game().scene().template first<T>()->box();
      return "at " + std::to_string(app.ticks() + 1) + " tap " +
             std::to_string(static_cast<int>((box->left + box->right) / 2)) + " " +
             std::to_string(static_cast<int>((box->top + box->bottom) / 2)) + "\n";
    }
  std::fprintf(stderr, "the start-up never got there\n");
  std::exit(1);
}

// The title sign, then "not now" to the sign-in question.
std::string declineScript(const fs::path& folder) {
  std::string script = tapWhen<frontend::ZandrelSign>(folder, "", [](plat::App& app) {
    const auto* sign = app.game().scene().first<frontend::ZandrelSign>();
    return sign && sign->CanPress == 1;
  });
  int settle = 0;
  script += tapWhen<frontend::GoogleDeny>(folder, script, [&settle](plat::App& app) {
    const auto* prompt = app.game().scene().first<frontend::GoogleSignInPopup>();
    return prompt && prompt->y == frontend::GoogleSignInPopup::kRestY && ++settle > 2;
  });
  const fs::path path = folder / "decline.script";
  std::ofstream(path) << script;
  return path.string();
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
  const fs::path scratch = fs::temp_directory_path() / ("velmora-save-bench-" + std::to_string(::getpid()));
  fs::create_directories(scratch / "data");
  const std::string script = declineScript(scratch);

  const std::vector<Case> cases = {
      {"rm_RevolutionMode_v2",
       [](const fs::path& f) {
         plat::Options o = headless(f);
         o.scene = "rm_RevolutionMode_v2";
         o.autoplay = true;
         o.autoplayOption = "intro";
         o.frames = 20000;
         return o;
       },
       [](plat::App& app) { return app.state().PlayIntro == 1; }},
      {"sign-in",
       [script](const fs::path& f) {
         plat::Options o = headless(f);
         o.os = plat::OsKind::Android;
         o.scriptFile = script;
         o.frames = 2000;
         return o;
       },
       [](plat::App& app) { return app.state().GoogleSignin == 1; }},
  };
  for (const Case& c : cases) {
    Times t;
    for (int r = 0; r < runs; ++r) playOnce(c, r, t);
    if (t.save.empty()) {
      std::fprintf(stderr, "%s: the save frame never came\n", c.name);
      return 1;
    }
    std::printf("save %s median_us %.0f max_us %.0f other_median_us %.0f\n", c.name, median(t.save),
                *std::max_element(t.save.begin(), t.save.end()), median(t.other));
  }
  fs::remove_all(scratch);
  return 0;
}
