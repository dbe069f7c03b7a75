// Paints the application icon at every hicolor size into
// OUTDIR/hicolor/NxN/apps/velmora.png, with the same painting code and the
// same goat as the game itself. Run at build time; nothing here is shipped
// as a binary.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "assets/Paint.h"
#include "assets/sprites/Art.h"

namespace {

namespace fs = std::filesystem;
using namespace assets;

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// A rounded tile of sky and meadow in a wood-and-gold rim, a goat in mid-jump
// over a hole in the ground. Drawn on a 128-unit design, scaled to the size.
Image paintIcon(int size) {
  Image img(size, size);
  Canvas c(img);
  c.scale(size / 128.0);

  const double rim = 10, r = 26;
  c.fillRoundRect(2, 2, 124, 124, r, art::kInk);
  c.fillRoundRect(4, 4, 120, 120, r - 2, Fill::linear(0, 4, 0, 124, {{0, 0xF2C94C}, {0.5, 0xC98A2B}, {1, 0x8A5A2E}}));
  const double in = 4 + rim * 0.6;
  c.fillRoundRect(in, in, 128 - 2 * in, 128 - 2 * in, r - 6, Fill::linear(0, in, 0, 90, 0x7EC8F2, 0xD8F1FF));

  // Meadow with a hole; the goat clears it.
  c.fillRect(40, 88, 48, 128 - in - 88, Fill::linear(0, 88, 0, 128 - in, 0x3A2A1E, 0x120C08));
  Path ground;
  ground.moveTo(in, 88).lineTo(50, 88).lineTo(56, 128 - in).lineTo(in, 128 - in).close();
  ground.moveTo(78, 88).lineTo(128 - in, 88).lineTo(128 - in, 128 - in).lineTo(72, 128 - in).close();
  c.fillPath(ground, Fill::linear(0, 88, 0, 128 - in, 0x6CC24A, 0x3E8E2A));
  c.fillRect(in, 88, 50 - in, 4, Fill(0x9BE07A));
  c.fillRect(78, 88, 128 - in - 78, 4, Fill(0x9BE07A));

  art::GoatPose pose = art::goatJumpPose(1);
  art::drawGoat(c, pose, art::GoatLook::white(), 0.78, 14, -6);

  c.resetTransform();
  // Small sizes keep a crisp edge: a dark rim line drawn at one pixel.
  if (size <= 32) c.strokeRoundRect(0.5, 0.5, size - 1, size - 1, size * r / 128.0, 1, Fill(art::kInk, 0.9));
  return img;
}

bool savePng(const Image& img, const fs::path& file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, img.width, img.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  for (int y = 0; y < img.height; ++y)
    std::memcpy(static_cast<char*>(s->pixels) + y * s->pitch, &img.pixels[static_cast<size_t>(y) * img.width],
                static_cast<size_t>(img.width) * 4);
  const bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmora-icons OUTDIR\n");
    return 2;
  }
  for (int size : kSizes) {
    const std::string dim = std::to_string(size) + "x" + std::to_string(size);
    const fs::path folder = fs::path(argv[1]) / "hicolor" / dim / "apps";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!savePng(paintIcon(size), folder / "velmora.png")) {
      std::fprintf(stderr, "velmora-icons: cannot write %s\n", (folder / "velmora.png").string().c_str());
      return 1;
    }
  }
  return 0;
}
