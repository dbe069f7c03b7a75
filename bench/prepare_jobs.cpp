// How long each piece of the preparation takes here: every sprite frame
// painted (the large ones band by band) and every sound made (the tracks a
// piece at a time), the longest first. In the browser the pieces run between
// frames, so the longest of them is about what a frame may be late by (the
// page runs them several times slower than this).
//   prepare_jobs [COUNT]   (the longest COUNT, default 25)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/Catalogue.h"
#include "platform/Preparation.h"
#include "platform/SpritePictures.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

struct Job {
  std::string what;
  double whole = 0;    // the job in one
  double longest = 0;  // its longest piece
  int pieces = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const size_t shown = argc > 1 ? static_cast<size_t>(std::atoi(argv[1])) : 25;
  const assets::Catalogue catalogue = assets::makeCatalogue();
  std::vector<Job> jobs;

  // The pictures as the preparation paints them, one piece a slice.
  plat::Preparation prep;
  const int lane = prep.addLane();
  plat::SpritePictures pictures(catalogue, prep, {lane});
  std::vector<Job> paints(pictures.size());
  for (size_t i = 0; i < pictures.size(); ++i) {
    const eng::SpriteDef& d = pictures.def(i);
    paints[i].what = "paint " + d.name + " frame " + std::to_string(pictures.frame(i)) + " (" +
                     std::to_string(d.width) + "x" + std::to_string(d.height) + ")";
  }
  while (!prep.done()) {
    const size_t i = prep.doneIn(lane);
    const auto t0 = Clock::now();
    prep.runSlice(0);
    const double ms = msSince(t0);
    paints[i].whole += ms;
    paints[i].longest = std::max(paints[i].longest, ms);
    ++paints[i].pieces;
  }
  jobs.insert(jobs.end(), paints.begin(), paints.end());

  // The sounds at the usual device rate, a piece at a time.
  for (const auto& [name, asset] : catalogue.sounds()) {
    Job j{"make " + name + (asset.music ? " (music)" : "")};
    assets::SynthStep step = catalogue.synthesizeInSteps(name, 44100);
    std::vector<float> out;
    for (bool done = false; !done;) {
      const auto t0 = Clock::now();
      done = step(out);
      const double ms = msSince(t0);
      j.whole += ms;
      j.longest = std::max(j.longest, ms);
      ++j.pieces;
    }
    jobs.push_back(j);
  }

  double all = 0;
  for (const Job& j : jobs) all += j.whole;
  std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.longest > b.longest; });
  std::printf("jobs %zu, %.1f ms in all; longest pieces:\n", jobs.size(), all);
  for (size_t i = 0; i < std::min(shown, jobs.size()); ++i)
    std::printf("%8.2f ms  (%d pieces, %.1f ms in all)  %s\n", jobs[i].longest, jobs[i].pieces, jobs[i].whole,
                jobs[i].what.c_str());
  return 0;
}
