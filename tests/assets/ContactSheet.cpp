// Writes a contact sheet of the painted sprites for looking at the art:
//   VELMORA_SHEET=sheet.png [VELMORA_SHEET_MATCH=Goat,Heart] [VELMORA_SHEET_CELL=160] assets_tests
//       --gtest_filter=ContactSheet.*
// Each sprite is one row of its frames on a checkerboard, scaled to fit the
// cell, with its collision box (green) and origin (red). Skipped unless
// VELMORA_SHEET is set.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "assets/Catalogue.h"
#include "assets/Paint.h"

namespace {

// Empty items are dropped, so "a,,b" gives two names and an unset filter gives an empty list,
// which the Write test takes as "every sprite".
std::vector<std::string> split(const std::string& s) {
  std::vector<std::string> out;
  std::stringstream ss(s);
  std::string item;
  while (std::getline(ss, item, ',')) if (!item.empty()) out.push_back(item);
  return out;
}

// Box-filtered reduction by an arbitrary factor (<= 1).
assets::Image shrink(const assets::Image& src, double s) {
  // Sizes round down but never below one pixel: a 200x3 strip at 0.25 becomes 50x1, not 50x0.
  const int w = std::max(1, static_cast<int>(src.width * s)), h = std::max(1, static_cast<int>(src.height * s));
  assets::Image out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The source columns that output column x covers: at s = 0.5, x = 1 takes columns 2 and 3.
      // The max keeps at least one column in the span when rounding would leave it empty.
      const int x0 = static_cast<int>(x / s), x1 = std::max(x0 + 1, static_cast<int>((x + 1) / s));
      const int y0 = static_cast<int>(y / s), y1 = std::max(y0 + 1, static_cast<int>((y + 1) / s));
      double a = 0, r = 0, g = 0, b = 0;
      int n = 0;
      for (int yy = y0; yy < std::min(y1, src.height); ++yy)
        for (int xx = x0; xx < std::min(x1, src.width); ++xx) {
          // Colours are summed weighted by their alpha, so clear pixels do not darken the edges.
          // One opaque red pixel among three clear ones gives a = 1, r = 255 and n = 4, which
          // comes out as full red at alpha 0.25.
          const auto p = src.pixels[static_cast<size_t>(yy) * src.width + xx];
          const double pa = (p >> 24) / 255.0;
          a += pa, r += ((p >> 16) & 0xFF) * pa, g += ((p >> 8) & 0xFF) * pa, b += (p & 0xFF) * pa;
          ++n;
        }
      // Nothing visible under this pixel: it stays clear as the new image made it, and the
      // divisions by a and n below are never reached with zero.
      if (n == 0 || a <= 0) continue;
      out.pixels[static_cast<size_t>(y) * w + x] = assets::argb(
          assets::rgb(static_cast<int>(r / a), static_cast<int>(g / a), static_cast<int>(b / a)), a / n);
    }
  return out;
}

}  // namespace

TEST(ContactSheet, Write) {
  const char* out = std::getenv("VELMORA_SHEET");
  if (!out) GTEST_SKIP() << "set VELMORA_SHEET to write a contact sheet";
  const char* matchEnv = std::getenv("VELMORA_SHEET_MATCH");
  const auto matches = split(matchEnv ? matchEnv : "");
  const char* cellEnv = std::getenv("VELMORA_SHEET_CELL");
  const int cell = cellEnv ? std::atoi(cellEnv) : 160;
  const char* zoomEnv = std::getenv("VELMORA_SHEET_ZOOM");  // enlarge small sprites to look closer
  const int zoom = zoomEnv ? std::max(1, std::atoi(zoomEnv)) : 1;
  const char* perRowEnv = std::getenv("VELMORA_SHEET_PER_ROW");
  const int maxFrames = perRowEnv ? std::max(1, std::atoi(perRowEnv)) : 8;

  const auto cat = assets::makeCatalogue();
  std::vector<const eng::SpriteDef*> defs;
  // The pointers kept in defs lead into the catalogue's own library, so cat has to outlive them.
  for (const auto& [name, def] : cat.spriteLibrary().all()) {
    bool ok = matches.empty();
    // One matching part is enough, anywhere in the name and case-sensitive: "Goat,Heart" keeps
    // each name that contains either word.
    for (const auto& m : matches) ok = ok || name.find(m) != std::string::npos;
    if (ok) defs.push_back(&def);
  }
  // A filter that matches no sprite fails here instead of writing an empty sheet.
  ASSERT_FALSE(defs.empty());
  // Two-layer sprites (a tinted B layer under an untinted A layer) also get a
  // row of the composite, tinted as in play.
  std::vector<std::pair<const eng::SpriteDef*, const eng::SpriteDef*>> pairs;
  // Swapping the letter finds the twin: spr_PixelBike_RunningB_128x128 looks up
  // spr_PixelBike_RunningA_128x128. The twin comes from the whole library, so the filter needs to
  // select only the B layer for the composite to appear.
  for (const auto* d : defs) {
    const auto pos = d->name.find("B_");
    if (pos == std::string::npos || d->name.rfind("spr_PixelBike", 0) != 0) continue;
    std::string twin = d->name;
    twin[pos] = 'A';
    if (const auto* a = cat.spriteLibrary().find(twin)) pairs.push_back({d, a});
  }
  // The composites go last and in the order of pairs, because the drawing loop finds a row's pair
  // by counting from the end of defs. They are added after the loop above, since growing defs
  // while walking it would invalidate the iteration.
  for (const auto& pr : pairs) defs.push_back(pr.first);  // placeholder rows, drawn as composites
  const int pad = 6;
  const int sheetW = pad + maxFrames * (cell + pad);  // cells hold frames up to `cell` pixels
  std::vector<int> rowH;
  for (const auto* d : defs) {
    // The longer side must fit the cell, and zoom caps any enlargement. With a cell of 160, a
    // 1280-wide picture gets 0.125; a 128x128 runner gets 1 at zoom 1 and 1.25 at zoom 2.
    const double s = std::min(double(zoom), double(cell) / std::max(d->width, d->height));
    // At most 16 frames are shown, and the division rounds up: 9 frames at 8 to a row need (9 + 7)
    // / 8 = 2 rows.
    const int rows = (std::min(d->frames, 16) + maxFrames - 1) / maxFrames;
    rowH.push_back(rows * (static_cast<int>(d->height * s) + pad));
  }
  int sheetH = pad;
  for (int h : rowH) sheetH += h + pad;
  assets::Image sheet(sheetW, sheetH);
  // The squares are opaque and 12 pixels wide, so clear and half-clear parts of a sprite show up
  // against them.
  for (int y = 0; y < sheetH; ++y)
    for (int x = 0; x < sheetW; ++x)
      sheet.pixels[static_cast<size_t>(y) * sheetW + x] = ((x / 12 + y / 12) % 2) ? 0xFF8C9DB0u : 0xFF7D8EA2u;
  assets::Canvas sc(sheet);
  int y = pad;
  for (size_t i = 0; i < defs.size(); ++i) {
    const auto* d = defs[i];
    // The same formula as for rowH above. If the two differ, rows overlap or run off the sheet,
    // whose height is already fixed.
    const double s = std::min(double(zoom), double(cell) / std::max(d->width, d->height));
    const int fh = static_cast<int>(d->height * s);
    for (int f = 0; f < std::min(d->frames, 16); ++f) {
      const int fx = pad + (f % maxFrames) * (cell + pad);
      const int fy = y + (f / maxFrames) * (fh + pad);
      assets::Image img;
      // A frame that cannot be painted is reported and its cell left empty, so the rest of the
      // sheet still gets written.
      try {
        img = cat.paint(d->name, f);
      } catch (const std::exception& e) {
        ADD_FAILURE() << d->name << " frame " << f << ": " << e.what();
        continue;
      }
      // The last pairs.size() rows are the composites: img holds the B layer, which is tinted
      // first and then covered by the untinted A layer.
      if (i >= defs.size() - pairs.size()) {
        const auto& pr = pairs[i - (defs.size() - pairs.size())];
        const assets::Rgb tints[4] = {0xFFFF00, 0xFF0000, 0x008000, 0x800080};
        const assets::Rgb t = tints[f % 4];
        for (auto& p : img.pixels) {
          // Multiplies a channel by the tint, so white becomes the tint itself and grey a darker
          // shade of it: 128 under a tint of 128 gives 64. Alpha is left as it was.
          const auto mul = [](std::uint32_t v, int k) { return static_cast<int>(v * k / 255); };
          p = (p & 0xFF000000u) | (static_cast<std::uint32_t>(mul((p >> 16) & 0xFF, assets::red(t))) << 16) |
              (static_cast<std::uint32_t>(mul((p >> 8) & 0xFF, assets::green(t))) << 8) |
              static_cast<std::uint32_t>(mul(p & 0xFF, assets::blue(t)));
        }
        // The frame number wraps in case the A layer has fewer frames than the B layer.
        const auto* a = pr.second;
        assets::compose(img, cat.paint(a->name, f % a->frames));
      }
      const auto small = s < 1 ? shrink(img, s) : (s >= 2 ? assets::scaleNearest(img, static_cast<int>(s)) : img);
      sc.strokeRoundRect(fx - 1, fy - 1, d->width * s + 2, d->height * s + 2, 0, 1, assets::Fill(0x000000, 0.25));
      assets::compose(sheet, small, fx, fy);
      const auto& b = d->bbox;
      // A sprite without a collision box has right <= left and gets no green outline.
      if (b.right > b.left)
        sc.strokeRoundRect(fx + b.left * s, fy + b.top * s, (b.right - b.left) * s, (b.bottom - b.top) * s, 0, 1,
                           assets::Fill(0x00FF00, 0.6));
      sc.fillCircle(fx + d->originX * s, fy + d->originY * s, 2.5, 0xFF0000);
    }
    std::printf("%3zu %-44s %4dx%-4d frames %2d origin (%g, %g)\n", i, d->name.c_str(), d->width, d->height,
                d->frames, d->originX, d->originY);
    y += rowH[i] + pad;
  }
  // This format packs a pixel as 0xAARRGGBB in 32 bits, just like Image, so rows can be copied
  // without conversion.
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, sheetW, sheetH, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surf, nullptr);
  // Copied row by row because SDL may pad its rows, making pitch larger than width * 4.
  for (int row = 0; row < sheetH; ++row)
    std::memcpy(static_cast<char*>(surf->pixels) + static_cast<size_t>(row) * surf->pitch,
                &sheet.pixels[static_cast<size_t>(row) * sheetW], static_cast<size_t>(sheetW) * 4);
  // An EXPECT rather than an ASSERT, so the surface is freed even when saving fails.
  EXPECT_EQ(IMG_SavePNG(surf, out), 0) << IMG_GetError();
  SDL_FreeSurface(surf);
}

// Lays images side by side as the game does (tiles, layered scenes):
//   VELMORA_STRIP=strip.png VELMORA_STRIP_ROWS="a,b,c;d,e" [VELMORA_STRIP_ZOOM=2]
// Each ';'-separated row is drawn left to right at frame 0 (name@frame picks a
// frame), over a sky-blue background.
TEST(ContactSheet, Strip) {
  const char* out = std::getenv("VELMORA_STRIP");
  const char* rowsEnv = std::getenv("VELMORA_STRIP_ROWS");
  if (!out || !rowsEnv) GTEST_SKIP() << "set VELMORA_STRIP and VELMORA_STRIP_ROWS";
  const char* zoomEnv = std::getenv("VELMORA_STRIP_ZOOM");
  const int zoom = zoomEnv ? std::max(1, std::atoi(zoomEnv)) : 1;
  const auto cat = assets::makeCatalogue();
  std::vector<std::vector<assets::Image>> rows;
  std::stringstream ss(rowsEnv);
  std::string rowText;
  int width = 0, height = 0;
  while (std::getline(ss, rowText, ';')) {
    std::vector<assets::Image> row;
    int rw = 0, rh = 0;
    for (const auto& item : split(rowText)) {
      // "name@2" gives frame 2. Without an '@', substr runs to the end and takes the whole item as
      // the name.
      const auto at = item.find('@');
      const std::string name = item.substr(0, at);
      const int frame = at == std::string::npos ? 0 : std::atoi(item.c_str() + at + 1);
      ASSERT_NE(cat.sprite(name), nullptr) << name;
      auto img = cat.paint(name, frame);
      // Enlarged before it is measured, so the sheet size below already includes the zoom.
      if (zoom > 1) img = assets::scaleNearest(img, zoom);
      rw += img.width;
      rh = std::max(rh, img.height);
      row.push_back(std::move(img));
    }
    // The sheet is as wide as its widest row and as high as the tallest images of all rows
    // together.
    width = std::max(width, rw);
    height += rh;
    rows.push_back(std::move(row));
  }
  assets::Image sheet(width, height);
  std::fill(sheet.pixels.begin(), sheet.pixels.end(), 0xFF9FD4F2u);
  int y = 0;
  // Repeats the measuring above: images touch with no gap, are aligned at the top of their row,
  // and leave background beside and below shorter ones.
  for (const auto& row : rows) {
    int x = 0, rh = 0;
    for (const auto& img : row) {
      assets::compose(sheet, img, x, y);
      x += img.width;
      rh = std::max(rh, img.height);
    }
    y += rh;
  }
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surf, nullptr);
  for (int row = 0; row < height; ++row)
    std::memcpy(static_cast<char*>(surf->pixels) + static_cast<size_t>(row) * surf->pitch,
                &sheet.pixels[static_cast<size_t>(row) * width], static_cast<size_t>(width) * 4);
  EXPECT_EQ(IMG_SavePNG(surf, out), 0) << IMG_GetError();
  SDL_FreeSurface(surf);
}
