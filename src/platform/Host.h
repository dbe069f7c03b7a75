#pragma once
// What differs between the program's surroundings: a process on the desktop
// or a page in a browser. The rest of the program asks only these; each has
// one definition for the desktop (desktop/) and one for the browser (web/),
// and a build compiles one of the two.
#include <memory>
#include <string>
#include <vector>

#include "assets/Catalogue.h"
#include "platform/FileStorage.h"
#include "platform/Interfaces.h"

namespace plat {

class App;
class Preparation;

// Pictures painted on an earlier visit, kept under the build that painted
// them (the browser's IndexedDB), so a later visit copies them instead of
// painting them again. Anything missing is simply painted.
class PictureStore {
 public:
  virtual ~PictureStore() = default;
  // The kept picture of the sprite's frame into `out`; false if none is kept.
  virtual bool load(const std::string& sprite, int frame, assets::Image& out) = 0;
  // A freshly painted picture, kept once commit() is called.
  virtual void keep(const std::string& sprite, int frame, const assets::Image& image) = 0;
  // Everything kept so far goes to lasting storage (and older builds' pictures go).
  virtual void commit() = 0;
};

namespace host {

// The command line: the process's arguments, or the page's URL parameters
// (`?seed=7&os=android&scene=NAME` stands for `--seed=7 --os=android --scene=NAME`).
std::vector<std::string> arguments(int argc, char** argv);

// Whether the device is online; `forcedOffline` always answers "not connected".
std::unique_ptr<Network> network(bool forcedOffline);

// The save folder. In the browser a finished save is also copied to the
// page's lasting storage, all saves of one frame together.
std::unique_ptr<FileStorage> storage(const std::string& folder);

// Starts the preparation's worker threads; the browser has none, and the
// frame loop runs the preparation there in slices between frames. Each
// lane's first `urgentJobs` run at the usual priority, the rest behind the frames.
void startWorkers(Preparation& preparation, size_t urgentJobs);

// The store of pictures painted before, or none (the desktop paints them on its
// worker threads at every start).
std::unique_ptr<PictureStore> pictureStore();

// Lets `seconds` pass before the next frame: the desktop sleeps; the browser
// paces frames itself, so this returns at once there.
void wait(double seconds);

// Brings the device's keyboard up (a phone's, or the browser's on a phone)
// for typing text, or lets it go.
void keyboard(bool shown);

// Plays a started app frame by frame to its end and returns its exit code.
// The browser takes the app over and calls its frames from the page; this
// returns at once there.
int play(std::unique_ptr<App> app);

}  // namespace host
}  // namespace plat
