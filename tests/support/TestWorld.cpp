/*
 * Runs the game in memory for tests, with storage whose failures a test can choose and input fed
 * frame by frame. Presses, moves and keys wait in a pending input that the next step hands over
 * whole, while the release of a tap waits in a second list until its frame is due. Saves go to a
 * map, either one at a time or gathered in a batch that lands as a unit. Data files are read from
 * the real data folder unless a test overrides them.
 */
#include "support/TestWorld.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "core/Register.h"

namespace testing_support {

std::optional<std::string> MemoryStorage::read(const std::string& name) const {
  auto it = files.find(name);
  if (it == files.end()) return std::nullopt;
  return it->second;
}

// Inside a batch, true only means the contents are held: a later write of the same name replaces
// them, and failWith is consulted when the batch lands.
bool MemoryStorage::write(const std::string& name, const std::string& contents) {
  ++writes;
  if (batchDepth_ > 0) {
    batch_[name] = contents;
    return true;
  }
  land({{name, contents}}, false);
  return failWith == plat::SaveProblem::None;
}

// Batches nest, and only the outermost commit lands anything. The batch is emptied before landing,
// so a failed one is not kept for another try.
bool MemoryStorage::commitBatch(bool quiet) {
  if (batchDepth_ == 0 || --batchDepth_ > 0) return true;
  if (batch_.empty()) return true;
  land(std::exchange(batch_, {}), quiet);
  return failWith == plat::SaveProblem::None;
}

// Lands all the files or none. Each attempt takes a new ticket, whose answer is recorded even when
// it fails. A kind of problem already in told_ is not queued again, and names stay in behind_
// after a failure that was not quiet until a later landing writes them.
void MemoryStorage::land(std::map<std::string, std::string> landing, bool quiet) {
  answers_[++ticket_] = failWith;
  if (failWith != plat::SaveProblem::None) {
    if (told_.insert(failWith).second && !quiet) toTell_.push_back(failWith);
    if (!quiet)
      for (const auto& [name, contents] : landing) behind_.insert(name);
    return;
  }
  std::set<std::string> names;
  for (auto& [name, contents] : landing) {
    files[name] = std::move(contents);
    behind_.erase(name);
    names.insert(name);
  }
  // One entry per landing, so a batch of three files adds one set of three names.
  landings.push_back(std::move(names));
}

// A ticket that was never issued answers None, the same as a success.
plat::SaveProblem MemoryStorage::answer(plat::SaveTicket ticket) {
  auto it = answers_.find(ticket);
  return it == answers_.end() ? plat::SaveProblem::None : it->second;
}

std::vector<plat::SaveProblem> MemoryStorage::newProblems() { return std::exchange(toTell_, {}); }

std::optional<std::string> DataFolder::read(const std::string& name) const {
  auto o = overrides.find(name);
  if (o != overrides.end()) return o->second;
  // Keeps lookups inside the data folder. Overrides are matched first, so they may use names
  // refused here.
  if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) return std::nullopt;
  std::ifstream in(std::string(VELMORA_DATA_DIR) + "/" + name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TestWorld::TestWorld(WorldOptions options) : catalogue(assets::makeCatalogue()) {
  system.kind = options.os;
  network.online = options.online;
  platform = std::make_unique<plat::Platform>(plat::Platform{system, network, storage, data, services});
  game = std::make_unique<eng::Game>(catalogue.spriteLibrary(), catalogue.soundLibrary(), options.seed);
  game->provide(gs);
  game->provide(*platform);
  game->sound().keepHistory(true);
  if (options.registrar)
    options.registrar(game->registry());
  else
    registerCore(game->registry());
}

TestWorld::~TestWorld() {
  // Entities may touch the world's members while they go.
  game.reset();
}

void TestWorld::enter(const std::string& scene) { game->start(scene); }

void TestWorld::step(int frames) {
  // Swapping the pending input out means it reaches only the first of several frames. Delayed
  // events are added after it, and the services tick before the game steps.
  for (int i = 0; i < frames; ++i) {
    eng::FrameInput in;
    in.swap(pending_);
    const long next = game->frame() + 1;
    for (auto it = later_.begin(); it != later_.end();) {
      if (it->first <= next) {
        in.pointers.push_back(it->second);
        it = later_.erase(it);
      } else {
        ++it;
      }
    }
    services.tick();
    game->step(in);
  }
}

// The condition is tested after each step, so one that already holds still costs a frame.
bool TestWorld::stepUntil(const std::function<bool()>& cond, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    step();
    if (cond()) return true;
  }
  return false;
}

void TestWorld::press(double sx, double sy, int finger) {
  pending_.pointers.push_back({eng::PointerEvent::Kind::Down, finger, sx, sy});
}

void TestWorld::release(double sx, double sy, int finger) {
  pending_.pointers.push_back({eng::PointerEvent::Kind::Up, finger, sx, sy});
}

void TestWorld::move(double sx, double sy, int finger) {
  pending_.pointers.push_back({eng::PointerEvent::Kind::Move, finger, sx, sy});
}

void TestWorld::tap(double sx, double sy, int finger) {
  press(sx, sy, finger);
  // Called at frame 10, the press goes into the step to frame 11 and the release into the step to
  // frame 13.
  later_.push_back({game->frame() + 3, {eng::PointerEvent::Kind::Up, finger, sx, sy}});
}

void TestWorld::pressScene(double x, double y, int finger) {
  double sx = 0, sy = 0;
  game->scene().sceneToScreen(x, y, sx, sy);
  press(sx, sy, finger);
}

void TestWorld::releaseScene(double x, double y, int finger) {
  double sx = 0, sy = 0;
  game->scene().sceneToScreen(x, y, sx, sy);
  release(sx, sy, finger);
}

// The scene point is converted once, so the release lands on the same screen point even if the
// view moves meanwhile.
void TestWorld::tapScene(double x, double y, int finger) {
  double sx = 0, sy = 0;
  game->scene().sceneToScreen(x, y, sx, sy);
  tap(sx, sy, finger);
}

void TestWorld::key(const std::string& name) { pending_.keys.push_back(name); }

}  // namespace testing_support
