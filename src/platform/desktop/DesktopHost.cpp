// The desktop process: arguments, network interfaces, files on disk, a loop
// that sleeps between frames.
#include <SDL.h>

#include "platform/App.h"
#include "platform/DeviceQueries.h"
#include "platform/Host.h"
#include "platform/Preparation.h"

namespace plat::host {

std::vector<std::string> arguments(int argc, char** argv) {
  // Skips the program's name; with an argc of 0 the range is simply empty.
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::unique_ptr<Network> network(bool forcedOffline) { return std::make_unique<InterfaceNetwork>(forcedOffline); }

// The disk is written on a thread of its own, beside the frames.
std::unique_ptr<FileStorage> storage(const std::string& folder) {
  return std::make_unique<FileStorage>(folder, FileStorage::Writer::Thread);
}

void startWorkers(Preparation& preparation, size_t urgentJobs) { preparation.startThreads(urgentJobs); }

void wait(double seconds) {
  // The delay is cut to whole milliseconds, so 0.0167 s asks for 16 ms. Waits of a millisecond or
  // less return at once.
  if (seconds > 0.001) SDL_Delay(static_cast<Uint32>(seconds * 1000));
}

// The renderer is chosen when it is made (the software one where there is no GPU).
std::uint32_t windowFlags() { return 0; }

// SDL brings up a phone's keyboard with its text input (a desktop keeps typing).
void keyboard(bool shown) {
  if (shown) SDL_StartTextInput();
  else SDL_StopTextInput();
}

int play(std::unique_ptr<App> app) {
  // The body is empty because frame() does all the work; its first false ends the loop.
  while (app->frame()) {
  }
  return app->finish();
}

}  // namespace plat::host
