/*
 * Draws one frame through the caller's callback and saves its pixels as a PNG. With a headless
 * surface the frame is saved straight from there. Otherwise it goes to a temporary target texture
 * and is read back into a new surface before the default target is restored.
 */
#include "platform/Screenshot.h"

#include <SDL_image.h>

#include <iostream>

#include "engine/Types.h"

namespace plat {

bool writeScreenshot(SDL_Renderer* renderer, SDL_Surface* headlessSurface, const std::function<void()>& draw,
                     const std::string& path) {
  const int W = eng::kScreenWidth, H = eng::kScreenHeight;
  SDL_Surface* shot = nullptr;
  if (headlessSurface) {
    draw();
    shot = headlessSurface;
  } else {
    // Drawn again off screen, so the picture is 1280 x 720 whatever the window's size.
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, W, H);
    if (!target) return false;
    if (SDL_SetRenderTarget(renderer, target) == 0) {
      draw();
      shot = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
      // The read takes the current target, so it has to come before the target is reset below.
      if (shot && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
        SDL_FreeSurface(shot);
        shot = nullptr;
      }
      SDL_SetRenderTarget(renderer, nullptr);
    }
    SDL_DestroyTexture(target);
  }
  const bool ok = shot && IMG_SavePNG(shot, path.c_str()) == 0;
  // The headless surface stays the caller's; only a surface created here is freed.
  if (shot && shot != headlessSurface) SDL_FreeSurface(shot);
  if (!ok) std::cerr << "velmora: --screenshot: cannot write '" << path << "'\n";
  return ok;
}

}  // namespace plat
