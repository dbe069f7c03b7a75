#pragma once
// A small painting toolkit for the sprites we paint in code.
//
// Colours: wherever a function takes a colour as a plain number it is
// 0xRRGGBB (red in the high byte, opaque); opacity is given separately.
// Images themselves hold straight-alpha 0xAARRGGBB (see Image). Note that this
// is NOT the engine's tint colour order (blue high), which only the draw list
// uses.
//
// Everything is anti-aliased by coverage: shapes are first rasterised into a
// coverage mask, then blended once with "over", so overlapping parts of one
// stroke never darken each other.
//
// Coordinates are image pixels, x right, y down, (0, 0) the top-left corner
// of the top-left pixel; a pixel's centre is at (i + 0.5, j + 0.5). A Canvas
// keeps an optional transform (translate, rotate, scale, mirror) applied to
// every shape drawn through it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "assets/Catalogue.h"

namespace assets {

// ---------------------------------------------------------------- colours

using Rgb = std::uint32_t;  // 0xRRGGBB

inline constexpr int red(Rgb c) { return static_cast<int>((c >> 16) & 0xFF); }
inline constexpr int green(Rgb c) { return static_cast<int>((c >> 8) & 0xFF); }
inline constexpr int blue(Rgb c) { return static_cast<int>(c & 0xFF); }
inline constexpr Rgb rgb(int r, int g, int b) {
  return static_cast<Rgb>(((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF));
}
// a + (b - a) * t per channel, t in [0, 1].
Rgb mix(Rgb a, Rgb b, double t);
// Towards white (amount > 0) or black (amount < 0), |amount| <= 1.
Rgb shade(Rgb c, double amount);
// Straight-alpha pixel from a colour and an opacity.
std::uint32_t argb(Rgb c, double alpha = 1.0);

// ------------------------------------------------------------------ fills

struct Stop {
  double at;  // 0..1
  Rgb color;
  double alpha = 1.0;
};

// What a shape is filled with: one colour, or a linear or radial gradient.
// Gradient points are given in the same coordinates as the shape (the canvas
// transform applies to them too).
struct Fill {
  enum class Kind { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  Rgb color = 0;
  double alpha = 1.0;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // linear: from/to; radial: centre, (x1 = radius)
  double ry = 0;                          // radial: vertical radius (0 = circle)
  std::vector<Stop> stops;

  Fill() = default;
  Fill(Rgb c, double a = 1.0) : color(c), alpha(a) {}  // NOLINT: colours convert implicitly
  static Fill linear(double x0, double y0, double x1, double y1, std::vector<Stop> stops);
  static Fill linear(double x0, double y0, double x1, double y1, Rgb from, Rgb to);
  static Fill radial(double cx, double cy, double r, std::vector<Stop> stops, double ry = 0);
  static Fill radial(double cx, double cy, double r, Rgb inner, Rgb outer);
  Fill withAlpha(double a) const {
    Fill f = *this;
    f.alpha = a;
    return f;
  }
};

// ------------------------------------------------------------------ paths

struct Pt {
  double x = 0, y = 0;
};

// A shape outline made of one or more closed contours (filled with the
// non-zero rule), with curve segments flattened as they are added.
class Path {
 public:
  Path& moveTo(double x, double y);
  Path& lineTo(double x, double y);
  Path& quadTo(double cx, double cy, double x, double y);
  Path& cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  // Arc of a circle around (cx, cy) from angle a0 to a1 (degrees, clockwise on
  // screen since y grows down), continuing the current contour.
  Path& arcTo(double cx, double cy, double r, double a0, double a1);
  Path& close();
  // A smooth closed curve through the points (Catmull-Rom).
  Path& smoothClosed(const std::vector<Pt>& pts);
  Path& polygon(const std::vector<Pt>& pts);

  const std::vector<std::vector<Pt>>& contours() const { return contours_; }
  bool empty() const { return contours_.empty(); }
  // Moves every point by a random offset up to `amount` (hand-drawn wobble).
  Path jittered(double amount, std::uint32_t seed) const;

 private:
  std::vector<std::vector<Pt>> contours_;
  bool open_ = false;
  Pt start_{};
  Pt& last();
};

// A smooth open curve through the points (Catmull-Rom), flattened.
std::vector<Pt> smoothCurve(const std::vector<Pt>& pts, int stepsPerSegment = 8);

// ------------------------------------------------------------- transforms

struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;  // x' = a x + c y + e, y' = b x + d y + f
  Pt apply(double x, double y) const { return {a * x + c * y + e, b * x + d * y + f}; }
  Affine then(const Affine& o) const;  // this first, then o
  double scale() const;                // mean length scale
  bool mirrored() const { return a * d - b * c < 0; }
};

// ----------------------------------------------------------------- canvas

class Canvas {
 public:
  explicit Canvas(Image& img);

  int width() const { return img_.width; }
  int height() const { return img_.height; }
  Image& image() { return img_; }

  // Transform stack. Calls compose onto the current transform (the last call
  // acts first on the shape's coordinates, as usual).
  void save();
  void restore();
  void translate(double x, double y);
  void rotate(double degrees);  // clockwise on screen
  void scale(double sx, double sy);
  void scale(double s) { scale(s, s); }
  // Mirror left-right around x = axis (in current coordinates).
  void mirrorX(double axis);
  void resetTransform();

  // Every shape is drawn with this opacity multiplied in (layers of a fade).
  void setGlobalAlpha(double a) { globalAlpha_ = a; }

  void clear(std::uint32_t argbValue = 0);
  void fillRect(double x, double y, double w, double h, const Fill& fill);
  void fillRoundRect(double x, double y, double w, double h, double r, const Fill& fill);
  void strokeRoundRect(double x, double y, double w, double h, double r, double width,
                       const Fill& fill);
  void fillCircle(double cx, double cy, double r, const Fill& fill);
  void strokeCircle(double cx, double cy, double r, double width, const Fill& fill);
  // Ellipse with radii rx, ry turned by `angle` degrees (clockwise on screen).
  void fillEllipse(double cx, double cy, double rx, double ry, const Fill& fill, double angle = 0);
  void strokeEllipse(double cx, double cy, double rx, double ry, double width, const Fill& fill,
                     double angle = 0);
  void fillPolygon(const std::vector<Pt>& pts, const Fill& fill);
  void fillPath(const Path& path, const Fill& fill);
  // Round-capped strokes.
  void line(double x0, double y0, double x1, double y1, double width, const Fill& fill);
  void polyline(const std::vector<Pt>& pts, double width, const Fill& fill, bool closed = false);
  void strokePath(const Path& path, double width, const Fill& fill);
  // Arc from a0 to a1 degrees (0 = right, clockwise on screen).
  void arc(double cx, double cy, double r, double a0, double a1, double width, const Fill& fill);
  // A crisp, un-antialiased pixel block (pixel art); ignores the transform.
  void pixelRect(int x, int y, int w, int h, Rgb c, double alpha = 1.0);
  void blendPixel(int x, int y, Rgb c, double alpha);

 private:
  struct Mask;
  void blendMask(const Mask& m, const Fill& fill);
  Fill transformed(const Fill& f) const;
  std::vector<Pt> xf(const std::vector<Pt>& pts) const;
  void rasterPolys(const std::vector<std::vector<Pt>>& polys, const Fill& fill);
  void rasterStroke(const std::vector<std::vector<Pt>>& lines, const std::vector<bool>& closed,
                    double width, const Fill& fill);

  Image& img_;
  Affine t_{};
  std::vector<Affine> stack_;
  double globalAlpha_ = 1.0;
};

// -------------------------------------------------------- image operations

// Straight-alpha "over": src onto dst at (x, y) with extra opacity.
void compose(Image& dst, const Image& src, int x = 0, int y = 0, double alpha = 1.0);
// Draws a dark outline of `radius` pixels around everything opaque in img,
// behind it (sticker look).
void outline(Image& img, Rgb color, double radius, double alpha = 1.0);
// A soft shadow of the image's shape, offset and blurred, behind it.
void dropShadow(Image& img, int dx, int dy, double blurRadius, double alpha, Rgb color = 0x000000);
void mirrorX(Image& img);
void mirrorY(Image& img);
// Nearest-neighbour enlargement (pixel art drawn on a small grid).
Image scaleNearest(const Image& src, int factor);
// Multiplies every pixel's colour (not alpha) by a brightness in
// [1 - amount, 1 + amount] from value noise of the given cell size.
void grain(Image& img, double amount, double cell, std::uint32_t seed);
// Ordered-dither quantisation of colours to `levels` per channel (retro look).
void posterize(Image& img, int levels);
// Colour of every pixel replaced by its luminance (keeps alpha).
void greyscale(Image& img);
// Whether any of the rows [top, bottom) are among those being painted (see
// Image): work that lands only there may be left out otherwise.
inline bool paintsRows(const Image& img, int top, int bottom) { return top < img.paintTo && bottom > img.paintFrom; }
// True when any pixel has alpha above `threshold` (0..255).
bool anyOpaque(const Image& img, int threshold = 8);

// ------------------------------------------------------------------ noise

// Deterministic hash to [0, 1).
double hash01(int x, int y, std::uint32_t seed);
// Smooth value noise in [0, 1).
double valueNoise(double x, double y, std::uint32_t seed);
// Fractal noise of `octaves` octaves in [0, 1).
double fbm(double x, double y, std::uint32_t seed, int octaves = 4);

// Small seeded generator for painters (independent of the game's dice).
class PaintRng {
 public:
  explicit PaintRng(std::uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
  std::uint32_t next();
  double real(double lo, double hi);  // [lo, hi)
  int whole(int lo, int hi);          // [lo, hi]
 private:
  std::uint32_t s_;
};

// ----------------------------------------------------------- sprite helper

// One call to describe a sprite: size, origin, frames, collision box and speed,
// then the painter. The collision box defaults to the whole image.
//
//   c.addSprite(sprite("spr_Heart", 56, 56).centred().paint(paintHeart));
class SpriteBuilder {
 public:
  SpriteBuilder(std::string name, int w, int h);
  SpriteBuilder& origin(double x, double y);
  SpriteBuilder& centred();
  SpriteBuilder& frames(int n);
  SpriteBuilder& speed(double framesPerStep);
  SpriteBuilder& box(double left, double top, double right, double bottom);
  SpriteBuilder& noBox();
  // The painter receives a blank image of the sprite's size and the frame.
  SpriteAsset paint(std::function<void(Canvas&, int frame)> painter) const;
  SpriteAsset paintImage(Painter painter) const;
  // A shape with no picture (a mask or an invisible control): only its size,
  // origin and box matter.
  SpriteAsset shapeOnly() const { return paintImage({}); }
  const eng::SpriteDef& def() const { return def_; }

 private:
  eng::SpriteDef def_;
  bool boxSet_ = false;
};

inline SpriteBuilder sprite(std::string name, int w, int h) {
  return SpriteBuilder(std::move(name), w, h);
}

// A collision shape with no picture, in one call.
inline SpriteAsset shape(std::string name, int w, int h, double originX, double originY, double left,
                         double top, double right, double bottom) {
  return sprite(std::move(name), w, h).origin(originX, originY).box(left, top, right, bottom).shapeOnly();
}

}  // namespace assets
