#pragma once
// What differs between the program's surroundings: a process on the desktop
// or a page in a browser. The rest of the program asks only these; each has
// one definition for the desktop (desktop/) and one for the browser (web/),
// and a build compiles one of the two.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileStorage.h"
#include "platform/Interfaces.h"

namespace plat {

class App;
class Preparation;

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

// Lets `seconds` pass before the next frame: the desktop sleeps; the browser
// paces frames itself, so this returns at once there.
void wait(double seconds);

// Window flags beside the program's own. The browser draws with WebGL only:
// a window made for it from the start is not made again by the renderer.
std::uint32_t windowFlags();

// Brings the device's keyboard up (a phone's, or the browser's on a phone)
// for typing text, or lets it go.
void keyboard(bool shown);

// Plays a started app frame by frame to its end and returns its exit code.
// The browser takes the app over and calls its frames from the page; this
// returns at once there.
int play(std::unique_ptr<App> app);

}  // namespace host
}  // namespace plat
