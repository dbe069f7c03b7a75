#pragma once
// Writes the screen as a 1280 x 720 PNG, whatever the window's size.
#include <SDL.h>

#include <functional>
#include <string>

namespace plat {

// `draw` draws the frame into the renderer's current target. Headless, the
// renderer draws on `headlessSurface`, which is saved as it is; in a window
// the frame is drawn again off screen. False (and says so) on failure.
bool writeScreenshot(SDL_Renderer* renderer, SDL_Surface* headlessSurface, const std::function<void()>& draw,
                     const std::string& path);

}  // namespace plat
