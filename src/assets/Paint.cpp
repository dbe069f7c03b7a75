/*
 * Software painting on 32-bit ARGB images with straight alpha, from single pixels up to shapes,
 * strokes, gradients and image-wide effects. Canvas shapes go through the current transform t_,
 * become a Mask of per-pixel coverage clipped to the image, and end in blendMask, which colours
 * the covered pixels. Path only collects flattened points; the polygon and stroke rasterisers turn
 * them into coverage. Shapes stay between firstRow and endRow, so an image can be painted in bands
 * of rows, while outline and dropShadow need the whole picture and swap in a rebuilt buffer.
 * SpriteBuilder gathers a sprite's settings first, then wraps a painter callback that is handed a
 * frame number.
 */
#include "assets/Paint.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace assets {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSubRows = 5;  // vertical samples per pixel row when filling polygons

inline double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Straight-alpha "over" of one colour onto one pixel.
inline void overPixel(std::uint32_t& dst, double rd, double gd, double bd, double ad) {
  // Leaving early keeps dst bit for bit, including the colour stored under a zero alpha.
  if (ad <= 0) return;
  const float r = static_cast<float>(rd), g = static_cast<float>(gd), b = static_cast<float>(bd);
  const float a = static_cast<float>(ad);
  // Two cases need no blending: a source that is practically opaque, and an empty destination,
  // whose stored colour carries no meaning and must not tint the result. Handling alpha 0 here
  // also guarantees that oa below is above zero before it is divided by.
  if (a >= 0.999f || (dst >> 24) == 0) {
    const float oa = a >= 0.999f ? 1.0f : a;
    dst = (static_cast<std::uint32_t>(oa * 255.0f + 0.5f) << 24) | (static_cast<std::uint32_t>(r + 0.5f) << 16) |
          (static_cast<std::uint32_t>(g + 0.5f) << 8) | static_cast<std::uint32_t>(b + 0.5f);
    return;
  }
  const float da = static_cast<float>((dst >> 24) & 0xFF) * (1.0f / 255.0f);
  // The destination shows only through what the source leaves open. With a = 0.5 over a
  // half-transparent pixel, k is about 0.25 and oa about 0.75, so the source colour weighs two
  // thirds and the old colour one third.
  const float k = da * (1 - a);
  const float oa = a + k;
  const float inv = 1.0f / oa;
  const float dr = static_cast<float>((dst >> 16) & 0xFF), dg = static_cast<float>((dst >> 8) & 0xFF),
              db = static_cast<float>(dst & 0xFF);
  // Dividing by oa turns the weighted sum back into straight alpha. The cap at 255 matters because
  // float rounding could otherwise push a channel to 256 and carry a bit into the neighbouring
  // channel.
  const float orr = std::min(255.0f, (r * a + dr * k) * inv), og = std::min(255.0f, (g * a + dg * k) * inv),
              ob = std::min(255.0f, (b * a + db * k) * inv);
  dst = (static_cast<std::uint32_t>(oa * 255.0f + 0.5f) << 24) | (static_cast<std::uint32_t>(orr + 0.5f) << 16) |
        (static_cast<std::uint32_t>(og + 0.5f) << 8) | static_cast<std::uint32_t>(ob + 0.5f);
}

// The pixel's own alpha and the extra alpha multiply: a source alpha of 128 with alpha 0.5 is laid
// on at about 0.25.
inline void overArgb(std::uint32_t& dst, std::uint32_t src, double alpha) {
  const double a = ((src >> 24) & 0xFF) / 255.0 * alpha;
  overPixel(dst, (src >> 16) & 0xFF, (src >> 8) & 0xFF, src & 0xFF, a);
}

// Distance from p to segment ab.
inline double segDist(double px, double py, double ax, double ay, double bx, double by) {
  const double vx = bx - ax, vy = by - ay;
  const double wx = px - ax, wy = py - ay;
  const double len2 = vx * vx + vy * vy;
  // t is the position of p's projection along the segment, 0 at a and 1 at b. Clamping it makes
  // points beyond an end measure to that end, which gives strokes their round caps. A zero-length
  // segment keeps t at 0 and so measures to the point a.
  double t = len2 > 0 ? (wx * vx + wy * vy) / len2 : 0;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  const double dx = wx - t * vx, dy = wy - t * vy;
  return std::sqrt(dx * dx + dy * dy);
}

// Squared Euclidean distance transform in one dimension (Felzenszwalb & Huttenlocher).
void edt1d(const std::vector<double>& f, std::vector<double>& d, int n, std::vector<int>& v,
           std::vector<double>& z) {
  // The result at q is the minimum over all i of (q - i)^2 + f[i], the lower envelope of one
  // parabola per sample. v lists the parabolas on the envelope from left to right, and parabola
  // v[k] is lowest between z[k] and z[k + 1]. So v needs n entries and z needs n + 1.
  const double inf = std::numeric_limits<double>::infinity();
  int k = 0;
  v[0] = 0;
  z[0] = -inf;
  z[1] = inf;
  for (int q = 1; q < n; ++q) {
    // s is where the parabola rooted at q crosses the last one on the envelope. For f = 0 at
    // position 0 and f = 0 at 4 it is (16 - 0) / 8 = 2, halfway between them.
    double s = ((f[q] + double(q) * q) - (f[v[k]] + double(v[k]) * v[k])) / (2.0 * q - 2.0 * v[k]);
    // A crossing at or left of where the last parabola starts means that parabola is hidden, so it
    // is dropped and the next one is tried. The loop stops at k = 0 at the latest because z[0] is
    // minus infinity and s is finite.
    while (s <= z[k]) {
      --k;
      s = ((f[q] + double(q) * q) - (f[v[k]] + double(v[k]) * v[k])) / (2.0 * q - 2.0 * v[k]);
    }
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = inf;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    // k only moves forward because q rises, so this second pass is linear in n.
    const double dq = q - v[k];
    d[q] = dq * dq + f[v[k]];
  }
}

// Distance (in pixels) from each pixel to the nearest pixel whose alpha is at least half.
std::vector<double> distanceToShape(const Image& img) {
  const int w = img.width, h = img.height;
  // A large finite number rather than infinity: edt1d subtracts these values from each other, and
  // infinity minus infinity would be NaN.
  const double inf = 1e20;
  std::vector<double> grid(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < grid.size(); ++i) grid[i] = ((img.pixels[i] >> 24) & 0xFF) >= 128 ? 0 : inf;
  // The scratch buffers serve both directions, so they are sized for the longer side.
  const int n = std::max(w, h);
  std::vector<double> f(n), d(n), z(n + 1);
  std::vector<int> v(n);
  // The columns go first and leave squared vertical distances, which the row pass takes as its
  // input heights. For a shape pixel 3 columns and 4 rows away, the first pass gives 16 and the
  // second 9 + 16 = 25. The root is taken only at the end, as edt1d needs squares in between.
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) f[y] = grid[static_cast<size_t>(y) * w + x];
    edt1d(f, d, h, v, z);
    for (int y = 0; y < h; ++y) grid[static_cast<size_t>(y) * w + x] = d[y];
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) f[x] = grid[static_cast<size_t>(y) * w + x];
    edt1d(f, d, w, v, z);
    for (int x = 0; x < w; ++x) grid[static_cast<size_t>(y) * w + x] = std::sqrt(d[x]);
  }
  return grid;
}

// Box blur of a float plane, separable, clamped at the edges.
void boxBlur(std::vector<double>& p, int w, int h, int r) {
  if (r <= 0) return;
  std::vector<double> tmp(p.size());
  // The window holds 2r + 1 samples. Both sides must be at least 1, since the clamps below need an
  // upper bound that isn't negative.
  const double inv = 1.0 / (2 * r + 1);
  for (int y = 0; y < h; ++y) {
    double acc = 0;
    const double* row = &p[static_cast<size_t>(y) * w];
    // Samples beyond the left edge repeat the first pixel, so the window is full from the start
    // and edges don't fade. With r = 1, the row 0, 3, 0 starts with the sum 0 + 0 + 3.
    for (int i = -r; i <= r; ++i) acc += row[std::clamp(i, 0, w - 1)];
    for (int x = 0; x < w; ++x) {
      tmp[static_cast<size_t>(y) * w + x] = acc * inv;
      // Sliding the window adds the sample entering on the right and removes the one leaving on
      // the left, so the cost per pixel doesn't depend on r. It has to follow the write, because
      // acc belongs to x until then.
      acc += row[std::min(x + r + 1, w - 1)] - row[std::max(x - r, 0)];
    }
  }
  for (int x = 0; x < w; ++x) {
    double acc = 0;
    // The vertical pass reads the row averages from tmp and writes p, so no blurred value feeds
    // back into its own window.
    for (int i = -r; i <= r; ++i) acc += tmp[static_cast<size_t>(std::clamp(i, 0, h - 1)) * w + x];
    for (int y = 0; y < h; ++y) {
      p[static_cast<size_t>(y) * w + x] = acc * inv;
      acc += tmp[static_cast<size_t>(std::min(y + r + 1, h - 1)) * w + x] -
             tmp[static_cast<size_t>(std::max(y - r, 0)) * w + x];
    }
  }
}

}  // namespace

// ---------------------------------------------------------------- colours

Rgb mix(Rgb a, Rgb b, double t) {
  t = clamp01(t);
  // The blend of two channels in 0..255 is never negative, so adding 0.5 and truncating rounds to
  // nearest: 100 to 200 at t = 0.25 gives 125.
  auto ch = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
  return rgb(ch(red(a), red(b)), ch(green(a), green(b)), ch(blue(a), blue(b)));
}

// Positive amounts go towards white, negative ones towards black, and mix clamps anything beyond
// 1. A channel of 200 with amount -0.25 becomes 150.
Rgb shade(Rgb c, double amount) {
  return amount >= 0 ? mix(c, 0xFFFFFF, amount) : mix(c, 0x000000, -amount);
}

// Alpha is clamped and rounded, so 0.5 becomes 128. The mask drops any top bits of c, which would
// otherwise mix into the alpha.
std::uint32_t argb(Rgb c, double alpha) {
  const auto a = static_cast<std::uint32_t>(clamp01(alpha) * 255 + 0.5);
  return (a << 24) | (c & 0xFFFFFF);
}

// ------------------------------------------------------------------ fills

Fill Fill::linear(double x0, double y0, double x1, double y1, std::vector<Stop> stops) {
  Fill f;
  f.kind = Kind::Linear;
  f.x0 = x0, f.y0 = y0, f.x1 = x1, f.y1 = y1;
  f.stops = std::move(stops);
  return f;
}
Fill Fill::linear(double x0, double y0, double x1, double y1, Rgb from, Rgb to) {
  return linear(x0, y0, x1, y1, {{0, from}, {1, to}});
}
Fill Fill::radial(double cx, double cy, double r, std::vector<Stop> stops, double ry) {
  Fill f;
  f.kind = Kind::Radial;
  // A radial fill reuses the linear fields: x0 and y0 are the centre and x1 is the horizontal
  // radius. An ry that isn't positive means a circle of radius x1.
  f.x0 = cx, f.y0 = cy, f.x1 = r, f.ry = ry;
  f.stops = std::move(stops);
  return f;
}
Fill Fill::radial(double cx, double cy, double r, Rgb inner, Rgb outer) {
  return radial(cx, cy, r, {{0, inner}, {1, outer}});
}

namespace {

// A colour in 0..255 channels with alpha in 0..1, kept in doubles so that blends aren't rounded
// before they reach the pixel.
struct Sample {
  double r, g, b, a;
};

// Expects the stops in ascending order of position and holds the end colours outside their range.
// Without stops the answer is opaque black. Two stops at one position make a hard edge: a t equal
// to it still gets the first stop, and a larger t starts from the second.
Sample sampleStops(const std::vector<Stop>& stops, double t) {
  if (stops.empty()) return {0, 0, 0, 1};
  t = clamp01(t);
  if (t <= stops.front().at) {
    const auto& s = stops.front();
    return {double(red(s.color)), double(green(s.color)), double(blue(s.color)), s.alpha};
  }
  for (size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].at) {
      const auto& a = stops[i - 1];
      const auto& b = stops[i];
      const double span = b.at - a.at;
      // The fraction of the way between the two stops. For stops at 0.2 and 0.6, t = 0.3 gives k =
      // 0.25, a quarter of the way to b in colour and in alpha.
      const double k = span > 0 ? (t - a.at) / span : 1;
      return {red(a.color) + (red(b.color) - red(a.color)) * k,
              green(a.color) + (green(b.color) - green(a.color)) * k,
              blue(a.color) + (blue(b.color) - blue(a.color)) * k, a.alpha + (b.alpha - a.alpha) * k};
    }
  }
  const auto& s = stops.back();
  return {double(red(s.color)), double(green(s.color)), double(blue(s.color)), s.alpha};
}

inline Sample sampleFill(const Fill& f, double px, double py) {
  switch (f.kind) {
    case Fill::Kind::Solid:
      // The sample's alpha is 1 because the fill's own alpha is multiplied in by blendMask;
      // putting it here as well would apply it twice.
      return {double(red(f.color)), double(green(f.color)), double(blue(f.color)), 1};
    case Fill::Kind::Linear: {
      const double vx = f.x1 - f.x0, vy = f.y1 - f.y0;
      const double len2 = vx * vx + vy * vy;
      // Projects the point on the line from start to end, so colour bands run at right angles to
      // it. A gradient without length gives t = 0, the first stop.
      const double t = len2 > 0 ? ((px - f.x0) * vx + (py - f.y0) * vy) / len2 : 0;
      return sampleStops(f.stops, t);
    }
    case Fill::Kind::Radial: {
      const double rx = f.x1 > 0 ? f.x1 : 1;
      const double ry = f.ry > 0 ? f.ry : rx;
      const double dx = (px - f.x0) / rx, dy = (py - f.y0) / ry;
      return sampleStops(f.stops, std::sqrt(dx * dx + dy * dy));
    }
  }
  return {0, 0, 0, 1};
}

}  // namespace

// ------------------------------------------------------------------ paths

Pt& Path::last() { return contours_.back().back(); }

// Each call begins a new contour, even right after another moveTo. A contour left with one point
// is ignored by fills and drawn as a dot by strokes.
Path& Path::moveTo(double x, double y) {
  contours_.push_back({{x, y}});
  start_ = {x, y};
  open_ = true;
  return *this;
}

// Without an open contour the point becomes the start of a new one, so a path can begin with
// lineTo.
Path& Path::lineTo(double x, double y) {
  if (!open_) return moveTo(x, y);
  contours_.back().push_back({x, y});
  return *this;
}

// Flattens the curve into straight pieces. If no contour is open, the curve starts at its control
// point.
Path& Path::quadTo(double cx, double cy, double x, double y) {
  if (!open_) moveTo(cx, cy);
  // p0 is taken by value because the push_back calls below can move the contour's storage, which
  // would leave a reference dangling.
  const Pt p0 = last();
  const double len = std::hypot(cx - p0.x, cy - p0.y) + std::hypot(x - cx, y - cy);
  // About one piece per 3 units of the control polygon, within 4 to 48. A length of 60 gives 20
  // pieces. The length is in user units, so a scale on the canvas doesn't refine the curve.
  const int steps = std::clamp(static_cast<int>(len / 3), 4, 48);
  for (int i = 1; i <= steps; ++i) {
    const double t = double(i) / steps, u = 1 - t;
    contours_.back().push_back(
        {u * u * p0.x + 2 * u * t * cx + t * t * x, u * u * p0.y + 2 * u * t * cy + t * t * y});
  }
  return *this;
}

Path& Path::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  if (!open_) moveTo(c1x, c1y);
  const Pt p0 = last();
  const double len =
      std::hypot(c1x - p0.x, c1y - p0.y) + std::hypot(c2x - c1x, c2y - c1y) + std::hypot(x - c2x, y - c2y);
  const int steps = std::clamp(static_cast<int>(len / 3), 6, 64);
  // The loop begins at 1 because p0, the point for t = 0, is already in the contour.
  for (int i = 1; i <= steps; ++i) {
    const double t = double(i) / steps, u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    contours_.back().push_back(
        {a * p0.x + b * c1x + c * c2x + d * x, a * p0.y + b * c1y + c * c2y + d * y});
  }
  return *this;
}

// Angles are in degrees. With y growing downwards, as in image rows, rising angles turn clockwise
// on screen. a1 may be less than a0, which runs the arc the other way.
Path& Path::arcTo(double cx, double cy, double r, double a0, double a1) {
  const double span = (a1 - a0) * kPi / 180;
  // Pieces are about 2.5 units long: a quarter circle of radius 10 is 15.7 units long and gets 6
  // pieces, hence 7 points.
  const int steps = std::clamp(static_cast<int>(std::fabs(span) * r / 2.5), 3, 96);
  for (int i = 0; i <= steps; ++i) {
    const double a = a0 * kPi / 180 + span * i / steps;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    // In an open contour the arc's first point is joined by a straight line to what came before.
    // roundRectPoints builds its sides this way, from four corner arcs alone.
    if (!open_ && i == 0) {
      moveTo(x, y);
    } else {
      lineTo(x, y);
    }
  }
  return *this;
}

// Only ends the contour and adds no point. rasterPolys joins the last point to the first by
// itself, and the next lineTo begins a new contour.
Path& Path::close() {
  open_ = false;
  return *this;
}

// A Catmull-Rom spline, which passes through the given points themselves. The result has 1 + (n -
// 1) * steps points, so 4 points with 8 steps give 25. Fewer than 3 points come back as they are.
std::vector<Pt> smoothCurve(const std::vector<Pt>& pts, int steps) {
  std::vector<Pt> out;
  if (pts.size() < 3) return pts;
  out.push_back(pts.front());
  const size_t n = pts.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    // The end points stand in for the missing neighbours beyond the ends, so the first and last
    // spans can use the same formula.
    const Pt& p0 = pts[i == 0 ? 0 : i - 1];
    const Pt& p1 = pts[i];
    const Pt& p2 = pts[i + 1];
    const Pt& p3 = pts[i + 2 < n ? i + 2 : n - 1];
    for (int s = 1; s <= steps; ++s) {
      const double t = double(s) / steps, t2 = t * t, t3 = t2 * t;
      auto cr = [&](double a, double b, double c, double d) {
        return 0.5 * ((2 * b) + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
      };
      out.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  return out;
}

// The closed counterpart of smoothCurve: neighbours wrap round the list, so there is no seam. It
// always adds its own contour and leaves it ended, so later segments don't attach to it.
Path& Path::smoothClosed(const std::vector<Pt>& pts) {
  const size_t n = pts.size();
  if (n < 3) return polygon(pts);
  contours_.emplace_back();
  auto& c = contours_.back();
  const int steps = 8;
  for (size_t i = 0; i < n; ++i) {
    // Adding n before the modulo keeps the index from wrapping below zero at i = 0, as size_t is
    // unsigned.
    const Pt& p0 = pts[(i + n - 1) % n];
    const Pt& p1 = pts[i];
    const Pt& p2 = pts[(i + 1) % n];
    const Pt& p3 = pts[(i + 2) % n];
    // Each span writes its start but not its end, since the next span begins there. The last
    // span's end is the first point, which the filler joins up.
    for (int s = 0; s < steps; ++s) {
      const double t = double(s) / steps, t2 = t * t, t3 = t2 * t;
      auto cr = [&](double a, double b, double cc, double d) {
        return 0.5 * ((2 * b) + (-a + cc) * t + (2 * a - 5 * b + 4 * cc - d) * t2 + (-a + 3 * b - 3 * cc + d) * t3);
      };
      c.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  open_ = false;
  return *this;
}

Path& Path::polygon(const std::vector<Pt>& pts) {
  contours_.push_back(pts);
  open_ = false;
  return *this;
}

// Returns a displaced copy and leaves this path alone. Noise lies in 0..1, so each coordinate
// moves by at most amount either way, and the same seed gives the same wobble.
Path Path::jittered(double amount, std::uint32_t seed) const {
  Path p = *this;
  std::uint32_t k = 0;
  for (auto& c : p.contours_) {
    ++k;
    for (size_t i = 0; i < c.size(); ++i) {
      // A step of 0.37 stays under the noise lattice spacing of 1, so neighbouring points shift by
      // related amounts and the outline bends rather than turning ragged. k gives each contour a
      // different stretch of the noise.
      const double u = i * 0.37;
      c[i].x += (valueNoise(u, k * 7.1, seed) - 0.5) * 2 * amount;
      c[i].y += (valueNoise(u, k * 7.1 + 3.3, seed ^ 0x5bd1e995u) - 0.5) * 2 * amount;
    }
  }
  return p;
}

// ------------------------------------------------------------- transforms

Affine Affine::then(const Affine& o) const {
  // o(this(p)) = o.M (M p + t) + o.t
  Affine r;
  // A point maps to x' = a*x + c*y + e and y' = b*x + d*y + f. this is applied first and o second.
  r.a = o.a * a + o.c * b;
  r.b = o.b * a + o.d * b;
  r.c = o.a * c + o.c * d;
  r.d = o.b * c + o.d * d;
  r.e = o.a * e + o.c * f + o.e;
  r.f = o.b * e + o.d * f + o.f;
  return r;
}

// The square root of the area factor, one number for a transform that may stretch unevenly:
// scaling by 2 and 8 gives 4. A mirror makes the determinant negative, hence the absolute value.
double Affine::scale() const { return std::sqrt(std::fabs(a * d - b * c)); }

// ----------------------------------------------------------------- canvas

namespace {
// The rows of the image being painted (all of them, or a band's).
int firstRow(const Image& img) { return std::max(0, img.paintFrom); }
// The end is exclusive. Together with firstRow it keeps a band that reaches past the image inside
// the pixel buffer.
int endRow(const Image& img) { return std::min(img.height, img.paintTo); }
}  // namespace

// Coverage for one shape over a clipped rectangle, 0 for untouched pixels. Coordinates are those
// of the image, and at() does no bounds check, so callers stay within the rectangle they built it
// with.
struct Canvas::Mask {
  int x0 = 0, y0 = 0, w = 0, h = 0;
  std::vector<float> cov;
  Mask(int x0_, int y0_, int x1_, int y1_) : x0(x0_), y0(y0_), w(std::max(0, x1_ - x0_)), h(std::max(0, y1_ - y0_)) {
    cov.assign(static_cast<size_t>(w) * h, 0.f);
  }
  float& at(int x, int y) { return cov[static_cast<size_t>(y - y0) * w + (x - x0)]; }
};

Canvas::Canvas(Image& img) : img_(img) {}

// Only the transform is stacked; globalAlpha_ is not part of what save and restore handle.
void Canvas::save() { stack_.push_back(t_); }
void Canvas::restore() {
  // A restore without a matching save leaves the transform as it is.
  if (!stack_.empty()) {
    t_ = stack_.back();
    stack_.pop_back();
  }
}
void Canvas::translate(double x, double y) {
  Affine op;
  op.e = x, op.f = y;
  // The new step goes in front of the existing transform, so the latest call acts on the shape
  // first. After translate(10, 0) and scale(2, 2), the point (1, 0) lands at 12, not at 22.
  t_ = op.then(t_);
}
void Canvas::rotate(double degrees) {
  const double r = degrees * kPi / 180, cs = std::cos(r), sn = std::sin(r);
  Affine op;
  op.a = cs, op.b = sn, op.c = -sn, op.d = cs;
  t_ = op.then(t_);
}
void Canvas::scale(double sx, double sy) {
  Affine op;
  op.a = sx, op.d = sy;
  t_ = op.then(t_);
}
// Maps x to 2 * axis - x. With axis 16, x = 10 is shifted to -6, flipped to 6 and shifted back to
// 22; the calls read in reverse because the last one acts first.
void Canvas::mirrorX(double axis) {
  translate(axis, 0);
  scale(-1, 1);
  translate(-axis, 0);
}
void Canvas::resetTransform() { t_ = Affine{}; }

// Works on the whole buffer, whatever the transform, global alpha or row band, and overwrites
// rather than blends.
void Canvas::clear(std::uint32_t v) { std::fill(img_.pixels.begin(), img_.pixels.end(), v); }

std::vector<Pt> Canvas::xf(const std::vector<Pt>& pts) const {
  std::vector<Pt> out;
  out.reserve(pts.size());
  for (const auto& p : pts) out.push_back(t_.apply(p.x, p.y));
  return out;
}

// Moves a gradient into pixel space so that it sticks to the shape. Radial fills use the mean
// scale for both radii and keep to the pixel axes, so a rotation doesn't turn an elliptical
// gradient.
Fill Canvas::transformed(const Fill& f) const {
  Fill g = f;
  if (f.kind == Fill::Kind::Linear) {
    const Pt a = t_.apply(f.x0, f.y0), b = t_.apply(f.x1, f.y1);
    g.x0 = a.x, g.y0 = a.y, g.x1 = b.x, g.y1 = b.y;
  } else if (f.kind == Fill::Kind::Radial) {
    const Pt c = t_.apply(f.x0, f.y0);
    const double s = t_.scale();
    g.x0 = c.x, g.y0 = c.y, g.x1 = f.x1 * s, g.ry = f.ry * s;
  }
  return g;
}

// The last step shared by the mask-based shapes. It multiplies coverage, fill alpha, global alpha
// and stop alpha, and blends each pixel once, so a translucent shape doesn't darken where its own
// parts overlap.
void Canvas::blendMask(const Mask& m, const Fill& fillIn) {
  const Fill f = transformed(fillIn);
  const double baseA = f.alpha * globalAlpha_;
  if (baseA <= 0) return;
  const int rowFrom = std::max(firstRow(img_), m.y0), rowTo = std::min(endRow(img_), m.y0 + m.h);
  if (rowFrom >= rowTo) return;  // none of the rows painted now
  const bool solid = f.kind == Fill::Kind::Solid;
  const Sample sc = solid ? sampleFill(f, 0, 0) : Sample{0, 0, 0, 1};
  // Gradients are looked up in a table of their stops rather than sampled
  // per pixel; an entry is worked out when first used (a shape uses few).
  constexpr int kLut = 1024;
  std::vector<Sample> lut;
  std::vector<std::uint32_t> packedLut;
  std::vector<bool> known;
  double lx = 0, ly = 0, lc = 0, rx = 1, ry = 1;
  if (!solid) {
    lut.resize(kLut);
    packedLut.resize(kLut);
    known.resize(kLut);
    if (f.kind == Fill::Kind::Linear) {
      const double vx = f.x1 - f.x0, vy = f.y1 - f.y0, len2 = vx * vx + vy * vy;
      // The projection from sampleFill, rearranged to t = lx*x + ly*y + lc. A horizontal gradient
      // from 10 to 30 at y = 0 has lx = 0.05 and lc = -0.5, so x = 20 gives 0.5. Without length
      // all three stay 0, which picks the first stop.
      if (len2 > 0) lx = vx / len2, ly = vy / len2, lc = -(f.x0 * vx + f.y0 * vy) / len2;
    } else {
      rx = f.x1 > 0 ? f.x1 : 1;
      ry = f.ry > 0 ? f.ry : rx;
    }
  }
  // Must run for an index before lut or packedLut is read there. The packed form holds opaque
  // pixels only; the stop's alpha stays in lut.
  auto entry = [&](int i) {
    if (!known[i]) {
      known[i] = true;
      lut[i] = sampleStops(f.stops, double(i) / (kLut - 1));
      packedLut[i] = 0xFF000000u | (static_cast<std::uint32_t>(lut[i].r + 0.5) << 16) |
                     (static_cast<std::uint32_t>(lut[i].g + 0.5) << 8) | static_cast<std::uint32_t>(lut[i].b + 0.5);
    }
  };
  auto gradientIndex = [&](double px, double py) {
    double t;
    if (f.kind == Fill::Kind::Linear) {
      t = lx * px + ly * py + lc;
    } else {
      const double dx = (px - f.x0) / rx, dy = (py - f.y0) / ry;
      t = std::sqrt(dx * dx + dy * dy);
    }
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    // Rounds to the nearest entry: t = 0.5 gives 512 and t = 1 gives 1023, the last one. The clamp
    // above keeps the index inside the table.
    return static_cast<int>(t * (kLut - 1) + 0.5);
  };
  const std::uint32_t packed = solid ? (0xFF000000u | (f.color & 0xFFFFFF)) : 0;
  for (int y = rowFrom; y < rowTo; ++y) {
    const float* row = &m.cov[static_cast<size_t>(y - m.y0) * m.w];
    std::uint32_t* dst = &img_.pixels[static_cast<size_t>(y) * img_.width];
    for (int x = std::max(0, m.x0); x < std::min(img_.width, m.x0 + m.w); ++x) {
      const double c = row[x - m.x0];
      // Skips pixels outside the shape and traces too faint to show.
      if (c <= 0.002) continue;
      if (solid) {
        // Full coverage with an opaque fill needs no read of the old pixel, which is the usual
        // case inside a shape.
        if (c * baseA >= 0.999) {
          dst[x] = packed;
        } else {
          overPixel(dst[x], sc.r, sc.g, sc.b, std::min(1.0, c) * baseA);
        }
        continue;
      }
      // Sampling at pixel centres matches the way the masks measure coverage.
      const int i = gradientIndex(x + 0.5, y + 0.5);
      entry(i);
      const Sample& s = lut[i];
      const double a = std::min(1.0, c) * baseA * s.a;
      if (a >= 0.999) {
        dst[x] = packedLut[i];
      } else {
        overPixel(dst[x], s.r, s.g, s.b, a);
      }
    }
  }
}

// Fills by the non-zero winding rule. A pixel row is cut into kSubRows scan lines; along x the
// coverage is exact, so near-upright edges are smooth. All contours share one set of edges, so a
// contour running against the one around it cuts a hole.
void Canvas::rasterPolys(const std::vector<std::vector<Pt>>& polysIn, const Fill& fill) {
  // An edge stored top to bottom: ya is above yb, xa is the x at ya, slope is x per unit of y, and
  // dir remembers which way the contour ran.
  struct Edge {
    double ya, yb, xa, slope;
    int dir;
  };
  std::vector<Edge> edges;
  double minx = 1e18, miny = 1e18, maxx = -1e18, maxy = -1e18;
  for (const auto& polyUser : polysIn) {
    if (polyUser.size() < 3) continue;
    const auto poly = xf(polyUser);
    for (size_t i = 0; i < poly.size(); ++i) {
      const Pt& p = poly[i];
      // The modulo joins the last point to the first, so open contours are filled as if closed.
      const Pt& q = poly[(i + 1) % poly.size()];
      minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
      miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
      // A level edge never crosses a scan line and would divide by zero in the slope. Its points
      // have already counted towards the bounds.
      if (p.y == q.y) continue;
      Edge e;
      if (p.y < q.y) {
        e = {p.y, q.y, p.x, (q.x - p.x) / (q.y - p.y), 1};
      } else {
        e = {q.y, p.y, q.x, (p.x - q.x) / (p.y - q.y), -1};
      }
      edges.push_back(e);
    }
  }
  if (edges.empty()) return;
  const int bx0 = std::max(0, static_cast<int>(std::floor(minx)));
  const int bx1 = std::min(img_.width, static_cast<int>(std::ceil(maxx)) + 1);
  const int by0 = std::max(firstRow(img_), static_cast<int>(std::floor(miny)));
  const int by1 = std::min(endRow(img_), static_cast<int>(std::ceil(maxy)) + 1);
  if (bx0 >= bx1 || by0 >= by1) return;
  Mask m(bx0, by0, bx1, by1);
  // Sorted by top, so the scan below can stop at the first edge that starts beneath the line.
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.ya < b.ya; });
  // acc holds partly covered pixels and delta holds where full runs begin and end. The extra cells
  // take indexes up to m.w, which a span clamped to the right border reaches.
  std::vector<double> acc(m.w + 2), delta(m.w + 2);
  std::vector<std::pair<double, int>> xs;
  const double w = 1.0 / kSubRows;
  for (int y = by0; y < by1; ++y) {
    std::fill(acc.begin(), acc.end(), 0.0);
    std::fill(delta.begin(), delta.end(), 0.0);
    for (int s = 0; s < kSubRows; ++s) {
      const double sy = y + (s + 0.5) / kSubRows;
      xs.clear();
      for (const auto& e : edges) {
        if (e.ya > sy) break;
        // An edge covers its top but not its bottom, so a vertex shared by two edges that go on
        // downwards counts once and the winding stays balanced.
        if (sy >= e.yb) continue;
        xs.push_back({e.xa + (sy - e.ya) * e.slope, e.dir});
      }
      if (xs.size() < 2) continue;
      std::sort(xs.begin(), xs.end());
      int wind = 0;
      for (size_t i = 0; i + 1 < xs.size(); ++i) {
        wind += xs[i].second;
        // Between two crossings the line is inside as long as the winding isn't zero. Crossings
        // outside the mask still count here and only their positions are clamped, so shapes cut by
        // the border fill correctly.
        if (wind == 0) continue;
        double xa = std::clamp(xs[i].first - bx0, 0.0, double(m.w));
        double xb = std::clamp(xs[i + 1].first - bx0, 0.0, double(m.w));
        if (xb <= xa) continue;
        const int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
        if (ia == ib) {
          acc[ia] += (xb - xa) * w;
        } else {
          // Partial pixels at both ends, a run of full ones between. A span from 1.5 to 4.25 adds
          // 0.5 to pixel 1 and 0.25 to pixel 4, while delta switches full cover on at 2 and off at
          // 4; everything is weighted by w.
          acc[ia] += (ia + 1 - xa) * w;
          delta[ia + 1] += w;
          delta[ib] -= w;
          acc[ib] += (xb - ib) * w;
        }
      }
    }
    double run = 0;
    float* row = &m.cov[static_cast<size_t>(y - by0) * m.w];
    for (int x = 0; x < m.w; ++x) {
      run += delta[x];
      // The running sum of delta gives the full cover at x. The cap absorbs rounding and repeated
      // partial cover.
      row[x] = static_cast<float>(std::min(1.0, acc[x] + run));
    }
  }
  blendMask(m, fill);
}

// Draws each segment as the set of pixels near it, which makes caps and joints round. A line index
// past the end of closed counts as open.
void Canvas::rasterStroke(const std::vector<std::vector<Pt>>& linesIn, const std::vector<bool>& closed,
                          double width, const Fill& fill) {
  // The distance is measured in pixels, so the width is scaled by the mean scale and stays even
  // along the stroke, also under uneven scaling.
  const double hw = width * t_.scale() / 2;
  if (hw <= 0) return;
  std::vector<std::vector<Pt>> lines;
  double minx = 1e18, miny = 1e18, maxx = -1e18, maxy = -1e18;
  for (const auto& l : linesIn) {
    lines.push_back(xf(l));
    for (const auto& p : lines.back()) {
      minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
      miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
    }
  }
  // Without a single point minx keeps its huge start value, above maxx, and there is nothing to
  // draw.
  if (lines.empty() || minx > maxx) return;
  // The margin is half the width plus a pixel for the soft rim.
  const int bx0 = std::max(0, static_cast<int>(std::floor(minx - hw - 1)));
  const int bx1 = std::min(img_.width, static_cast<int>(std::ceil(maxx + hw + 1)));
  const int by0 = std::max(firstRow(img_), static_cast<int>(std::floor(miny - hw - 1)));
  const int by1 = std::min(endRow(img_), static_cast<int>(std::ceil(maxy + hw + 1)));
  if (bx0 >= bx1 || by0 >= by1) return;
  Mask m(bx0, by0, bx1, by1);
  auto seg = [&](const Pt& a, const Pt& b) {
    const int x0 = std::max(bx0, static_cast<int>(std::floor(std::min(a.x, b.x) - hw - 1)));
    const int x1 = std::min(bx1, static_cast<int>(std::ceil(std::max(a.x, b.x) + hw + 1)));
    const int y0 = std::max(by0, static_cast<int>(std::floor(std::min(a.y, b.y) - hw - 1)));
    const int y1 = std::min(by1, static_cast<int>(std::ceil(std::max(a.y, b.y) + hw + 1)));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const double d = segDist(x + 0.5, y + 0.5, a.x, a.y, b.x, b.y);
        // Coverage falls from 1 to 0 over one pixel centred on the rim. For a width of 4, distance
        // 1.5 is full, 2 is half and 2.5 is none.
        const double c = clamp01(hw + 0.5 - d);
        float& cell = m.at(x, y);
        // Keeps the larger value instead of adding, so the overlap at a joint isn't counted twice.
        if (c > cell) cell = static_cast<float>(c);
      }
  };
  for (size_t li = 0; li < lines.size(); ++li) {
    const auto& l = lines[li];
    // A lone point has no segments, so it is drawn as a zero-length one: a round dot.
    if (l.size() == 1) seg(l[0], l[0]);
    for (size_t i = 0; i + 1 < l.size(); ++i) seg(l[i], l[i + 1]);
    // Two points need no closing segment, as it would retrace the only one.
    if (li < closed.size() && closed[li] && l.size() > 2) seg(l.back(), l.front());
  }
  blendMask(m, fill);
}

void Canvas::fillRect(double x, double y, double w, double h, const Fill& fill) {
  if (t_.b != 0 || t_.c != 0) {  // turned: a general polygon
    fillPolygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, fill);
    return;
  }
  // Axis-aligned: the coverage of a pixel is its overlap in x times its overlap in y.
  const Pt a = t_.apply(x, y), b = t_.apply(x + w, y + h);
  // A mirror or a negative size swaps the corners, so they are sorted again.
  const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  const int bx0 = std::max(0, static_cast<int>(std::floor(x0))), bx1 = std::min(img_.width, static_cast<int>(std::ceil(x1)));
  const int by0 = std::max(firstRow(img_), static_cast<int>(std::floor(y0)));
  const int by1 = std::min(endRow(img_), static_cast<int>(std::ceil(y1)));
  if (bx0 >= bx1 || by0 >= by1) return;
  Mask m(bx0, by0, bx1, by1);
  std::vector<float> cx(m.w);
  for (int i = 0; i < m.w; ++i) {
    const double px = bx0 + i;
    // The overlap of the pixel column with the rectangle. From 2.25 to 5.5 the columns 2 to 5 get
    // 0.75, 1, 1 and 0.5.
    cx[i] = static_cast<float>(std::max(0.0, std::min(px + 1, x1) - std::max(px, x0)));
  }
  for (int j = 0; j < m.h; ++j) {
    const double py = by0 + j;
    const float cy = static_cast<float>(std::max(0.0, std::min(py + 1, y1) - std::max(py, y0)));
    float* row = &m.cov[static_cast<size_t>(j) * m.w];
    for (int i = 0; i < m.w; ++i) row[i] = cx[i] * cy;
  }
  blendMask(m, fill);
}

namespace {
std::vector<Pt> roundRectPoints(double x, double y, double w, double h, double r) {
  // The radius can't exceed half the shorter side, where opposite corners meet; negative values
  // count as square corners.
  r = std::max(0.0, std::min(r, std::min(w, h) / 2));
  Path p;
  if (r <= 0) return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  // The order is top right, bottom right, bottom left, top left, so that the lines arcTo draws
  // between them form the four sides.
  p.arcTo(x + w - r, y + r, r, -90, 0);
  p.arcTo(x + w - r, y + h - r, r, 0, 90);
  p.arcTo(x + r, y + h - r, r, 90, 180);
  p.arcTo(x + r, y + r, r, 180, 270);
  return p.contours().front();
}
}  // namespace

void Canvas::fillRoundRect(double x, double y, double w, double h, double r, const Fill& fill) {
  rasterPolys({roundRectPoints(x, y, w, h, r)}, fill);
}

void Canvas::strokeRoundRect(double x, double y, double w, double h, double r, double width,
                             const Fill& fill) {
  rasterStroke({roundRectPoints(x, y, w, h, r)}, {true}, width, fill);
}

void Canvas::fillEllipse(double cx, double cy, double rx, double ry, const Fill& fill, double angle) {
  if (rx <= 0 || ry <= 0) return;
  // Local frame: ellipse axis-aligned at the origin. Full map: pixel = T * R(angle) * local + centre.
  Affine local;
  {
    const double r = angle * kPi / 180, cs = std::cos(r), sn = std::sin(r);
    local.a = cs, local.b = sn, local.c = -sn, local.d = cs, local.e = cx, local.f = cy;
  }
  const Affine full = local.then(t_);
  const double det = full.a * full.d - full.b * full.c;
  // A transform that flattens the plane has no inverse, and the ellipse would have no area.
  if (std::fabs(det) < 1e-12) return;
  // Inverse
  const double ia = full.d / det, ib = -full.b / det, ic = -full.c / det, id = full.a / det;
  // A generous half-size: the longer radius times the larger axis stretch, plus room for the rim.
  // Clipping to the image follows.
  const double ext = std::max(rx, ry) * std::max(std::hypot(full.a, full.b), std::hypot(full.c, full.d)) + 2;
  const Pt c = full.apply(0, 0);
  const int x0 = std::max(0, static_cast<int>(std::floor(c.x - ext)));
  const int x1 = std::min(img_.width, static_cast<int>(std::ceil(c.x + ext)));
  const int y0 = std::max(firstRow(img_), static_cast<int>(std::floor(c.y - ext)));
  const int y1 = std::min(endRow(img_), static_cast<int>(std::ceil(c.y + ext)));
  if (x0 >= x1 || y0 >= y1) return;
  Mask m(x0, y0, x1, y1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Works backwards, from the pixel centre to the ellipse's own frame, so any rotation or
      // uneven scale is handled exactly.
      const double px = x + 0.5 - full.e, py = y + 0.5 - full.f;
      const double ux = ia * px + ic * py, uy = ib * px + id * py;
      const double qx = ux / rx, qy = uy / ry;
      // k is 1 on the rim, below 1 inside and above 1 outside, but it is no distance in pixels
      // yet.
      const double k = std::sqrt(qx * qx + qy * qy);
      if (k > 2.5) continue;
      // gradient of k in local coords, mapped to pixel space through the inverse transpose
      double gx = 0, gy = 0;
      if (k > 1e-9) {
        gx = qx / (rx * k);
        gy = qy / (ry * k);
      }
      const double px_g = ia * gx + ib * gy, py_g = ic * gx + id * gy;
      const double g = std::sqrt(px_g * px_g + py_g * py_g);
      // Dividing by the length of the gradient turns k - 1 into an approximate signed distance in
      // pixels. For a circle of radius 10 at distance 10.25, k is 1.025 and g is 0.1, so d is 0.25
      // and coverage 0.25. At the very centre g is 0, which counts as deep inside.
      const double d = g > 1e-12 ? (k - 1) / g : -1e9;
      m.at(x, y) = static_cast<float>(clamp01(0.5 - d));
    }
  blendMask(m, fill);
}

void Canvas::strokeEllipse(double cx, double cy, double rx, double ry, double width, const Fill& fill,
                           double angle) {
  Path p;
  const double r = angle * kPi / 180, cs = std::cos(r), sn = std::sin(r);
  // Radii of 20 and 20 give 60 sides of 6 degrees each. The last point stops short of the first,
  // and the closed flag draws the final side.
  const int steps = std::clamp(static_cast<int>((rx + ry) * 1.5), 24, 360);
  std::vector<Pt> pts;
  for (int i = 0; i < steps; ++i) {
    const double a = 2 * kPi * i / steps;
    const double ex = rx * std::cos(a), ey = ry * std::sin(a);
    pts.push_back({cx + ex * cs - ey * sn, cy + ex * sn + ey * cs});
  }
  rasterStroke({pts}, {true}, width, fill);
}

void Canvas::fillCircle(double cx, double cy, double r, const Fill& fill) { fillEllipse(cx, cy, r, r, fill); }

void Canvas::strokeCircle(double cx, double cy, double r, double width, const Fill& fill) {
  strokeEllipse(cx, cy, r, r, width, fill);
}

void Canvas::fillPolygon(const std::vector<Pt>& pts, const Fill& fill) { rasterPolys({pts}, fill); }

void Canvas::fillPath(const Path& path, const Fill& fill) { rasterPolys(path.contours(), fill); }

void Canvas::line(double x0, double y0, double x1, double y1, double width, const Fill& fill) {
  rasterStroke({{{x0, y0}, {x1, y1}}}, {false}, width, fill);
}

void Canvas::polyline(const std::vector<Pt>& pts, double width, const Fill& fill, bool closed) {
  rasterStroke({pts}, {closed}, width, fill);
}

void Canvas::strokePath(const Path& path, double width, const Fill& fill) {
  // Contours are stroked open, which arc() relies on: otherwise a chord would join the two ends of
  // its curve.
  std::vector<bool> closed(path.contours().size(), false);
  rasterStroke(path.contours(), closed, width, fill);
}

void Canvas::arc(double cx, double cy, double r, double a0, double a1, double width, const Fill& fill) {
  Path p;
  p.arcTo(cx, cy, r, a0, a1);
  strokePath(p, width, fill);
}

// Takes image pixels directly, without the transform or a soft edge, but honours the global alpha
// and the row band. Parts outside are clipped.
void Canvas::pixelRect(int x, int y, int w, int h, Rgb c, double alpha) {
  const double a = clamp01(alpha * globalAlpha_);
  for (int j = std::max(firstRow(img_), y); j < std::min(endRow(img_), y + h); ++j)
    for (int i = std::max(0, x); i < std::min(img_.width, x + w); ++i)
      overPixel(img_.pixels[static_cast<size_t>(j) * img_.width + i], red(c), green(c), blue(c), a);
}

void Canvas::blendPixel(int x, int y, Rgb c, double alpha) {
  if (x < 0 || y < firstRow(img_) || x >= img_.width || y >= endRow(img_)) return;
  overPixel(img_.pixels[static_cast<size_t>(y) * img_.width + x], red(c), green(c), blue(c),
            clamp01(alpha * globalAlpha_));
}

// -------------------------------------------------------- image operations

void compose(Image& dst, const Image& src, int ox, int oy, double alpha) {
  for (int y = 0; y < src.height; ++y) {
    const int dy = y + oy;
    if (dy < firstRow(dst) || dy >= endRow(dst)) continue;
    for (int x = 0; x < src.width; ++x) {
      const int dx = x + ox;
      if (dx < 0 || dx >= dst.width) continue;
      const std::uint32_t s = src.pixels[static_cast<size_t>(y) * src.width + x];
      // Fully clear source pixels are the common case in sprites and would change nothing.
      if ((s >> 24) == 0) continue;
      overArgb(dst.pixels[static_cast<size_t>(dy) * dst.width + dx], s, alpha);
    }
  }
}

void outline(Image& img, Rgb color, double radius, double alpha) {
  // A 0 by 0 image would give edt1d empty buffers, yet it writes their first entries before its
  // loop.
  if (img.width == 0 || img.height == 0) return;
  const auto dist = distanceToShape(img);
  Image under(img.width, img.height);
  for (size_t i = 0; i < dist.size(); ++i) {
    // Solid up to radius, then fading out over one pixel. With radius 1, a side neighbour gets 1
    // and a diagonal one, at 1.41, gets 0.59. Pixels of the shape itself are coloured too, so its
    // soft edges lie on the outline colour instead of a gap.
    const double c = clamp01(radius + 1.0 - dist[i]);
    if (c > 0) under.pixels[i] = argb(color, c * alpha);
  }
  compose(under, img);
  // Only the pixels are exchanged, so the other fields of img stay as they were.
  img.pixels.swap(under.pixels);
}

void dropShadow(Image& img, int dx, int dy, double blurRadius, double alpha, Rgb color) {
  const int w = img.width, h = img.height;
  if (w == 0 || h == 0) return;
  std::vector<double> a(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Looks back from the shadow pixel to its source, so a positive dx moves the shadow right
      // and what leaves the image is lost.
      const int sx = x - dx, sy = y - dy;
      if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
      a[static_cast<size_t>(y) * w + x] = ((img.pixels[static_cast<size_t>(sy) * w + sx] >> 24) & 0xFF) / 255.0;
    }
  // Two box passes spread by r each and give a softer slope than one. A blurRadius of 6 makes r =
  // 3 and a total reach of 6; below 2 there is no blur.
  const int r = std::max(0, static_cast<int>(blurRadius / 2));
  for (int pass = 0; pass < 2; ++pass) boxBlur(a, w, h, r);
  Image under(w, h);
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] > 0.003) under.pixels[i] = argb(color, a[i] * alpha);
  compose(under, img);
  img.pixels.swap(under.pixels);
}

void mirrorX(Image& img) {
  for (int y = 0; y < img.height; ++y) {
    auto* row = &img.pixels[static_cast<size_t>(y) * img.width];
    std::reverse(row, row + img.width);
  }
}

void mirrorY(Image& img) {
  for (int y = 0; y < img.height / 2; ++y)
    std::swap_ranges(img.pixels.begin() + static_cast<long>(y) * img.width,
                     img.pixels.begin() + static_cast<long>(y + 1) * img.width,
                     img.pixels.begin() + static_cast<long>(img.height - 1 - y) * img.width);
}

Image scaleNearest(const Image& src, int factor) {
  Image out(src.width * factor, src.height * factor);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.pixels[static_cast<size_t>(y) * out.width + x] =
          src.pixels[static_cast<size_t>(y / factor) * src.width + x / factor];
  return out;
}

void grain(Image& img, double amount, double cell, std::uint32_t seed) {
  // Value noise from a lattice computed once, smoothly interpolated per pixel.
  const double step = std::max(1.0, cell);
  // The interpolation reads one lattice point beyond the cell of the last pixel, to the right and
  // below, so the lattice is larger than the number of whole cells.
  const int lw = static_cast<int>(img.width / step) + 3, lh = static_cast<int>(img.height / step) + 3;
  std::vector<double> lattice(static_cast<size_t>(lw) * lh);
  for (int j = 0; j < lh; ++j)
    for (int i = 0; i < lw; ++i) lattice[static_cast<size_t>(j) * lw + i] = hash01(i, j, seed);
  for (int y = firstRow(img); y < endRow(img); ++y) {
    const double fy = y / step;
    const int iy = static_cast<int>(fy);
    double ty = fy - iy;
    // The smoothstep curve has no slope at 0 and 1, which hides the lattice lines.
    ty = ty * ty * (3 - 2 * ty);
    for (int x = 0; x < img.width; ++x) {
      auto& p = img.pixels[static_cast<size_t>(y) * img.width + x];
      // Clear pixels stay as they are.
      if ((p >> 24) == 0) continue;
      double n;
      if (cell <= 1) {
        n = hash01(x, y, seed);
      } else {
        const double fx = x / step;
        const int ix = static_cast<int>(fx);
        double tx = fx - ix;
        tx = tx * tx * (3 - 2 * tx);
        const double* r0 = &lattice[static_cast<size_t>(iy) * lw + ix];
        const double* r1 = r0 + lw;
        const double top = r0[0] + (r0[1] - r0[0]) * tx, bottom = r1[0] + (r1[1] - r1[0]) * tx;
        n = top + (bottom - top) * ty;
      }
      // The factor lies between 1 - amount and 1 + amount and is shared by all three channels, so
      // brightness varies rather than hue until a channel clips.
      const double k = 1 + amount * (2 * n - 1);
      auto ch = [k](std::uint32_t v) { return static_cast<std::uint32_t>(std::clamp(v * k, 0.0, 255.0)); };
      p = (p & 0xFF000000u) | (ch((p >> 16) & 0xFF) << 16) | (ch((p >> 8) & 0xFF) << 8) | ch(p & 0xFF);
    }
  }
}

void posterize(Image& img, int levels) {
  static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  if (levels < 2) return;
  // levels counts both ends: 2 gives a step of 255, 4 gives 85. Fewer than 2 would divide by zero
  // or less.
  const double step = 255.0 / (levels - 1);
  for (int y = firstRow(img); y < endRow(img); ++y)
    for (int x = 0; x < img.width; ++x) {
      auto& p = img.pixels[static_cast<size_t>(y) * img.width + x];
      // The threshold lies between about -0.47 and 0.47, always short of half a level, so 0 and
      // 255 keep their values. With 2 levels, the value 128 turns white in 8 of 16 cells. Using
      // absolute x and y keeps the pattern continuous across bands.
      const double th = (bayer[y & 3][x & 3] + 0.5) / 16.0 - 0.5;
      auto q = [&](std::uint32_t v) {
        const double l = std::floor(v / step + 0.5 + th);
        return static_cast<std::uint32_t>(std::clamp(l * step, 0.0, 255.0));
      };
      p = (p & 0xFF000000u) | (q((p >> 16) & 0xFF) << 16) | (q((p >> 8) & 0xFF) << 8) | q(p & 0xFF);
    }
}

void greyscale(Image& img) {
  const auto rows = img.pixels.begin() + static_cast<std::ptrdiff_t>(firstRow(img)) * img.width;
  // A band with no rows would put the end before the start, so it is raised to the start.
  const auto end = img.pixels.begin() + static_cast<std::ptrdiff_t>(std::max(firstRow(img), endRow(img))) * img.width;
  for (auto it = rows; it < end; ++it) {
    auto& p = *it;
    // The weights add up to 1, so grey pixels keep their value; pure green becomes 150.
    const double l = 0.299 * ((p >> 16) & 0xFF) + 0.587 * ((p >> 8) & 0xFF) + 0.114 * (p & 0xFF);
    const auto v = static_cast<std::uint32_t>(std::min(255.0, l + 0.5));
    p = (p & 0xFF000000u) | (v << 16) | (v << 8) | v;
  }
}

// Strictly greater: 0 finds any pixel that isn't fully clear, and 255 finds none. It looks at the
// whole image, not at the band.
bool anyOpaque(const Image& img, int threshold) {
  for (auto p : img.pixels)
    if (static_cast<int>((p >> 24) & 0xFF) > threshold) return true;
  return false;
}

// ------------------------------------------------------------------ noise

double hash01(int x, int y, std::uint32_t seed) {
  // Unsigned arithmetic wraps by definition, so negative coordinates are fine. The value depends
  // on the arguments alone, so bands and repeated paints agree.
  std::uint32_t h = seed * 0x9E3779B1u ^ static_cast<std::uint32_t>(x) * 0x85EBCA77u ^
                    static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // 24 bits over 2^24 gives 0 up to but not including 1.
  return (h & 0xFFFFFF) / double(0x1000000);
}

double valueNoise(double x, double y, std::uint32_t seed) {
  // floor rather than truncation, for negative input: -0.25 falls in cell -1 at 0.75, so the noise
  // continues across zero.
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  double tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const double a = hash01(ix, iy, seed), b = hash01(ix + 1, iy, seed);
  const double c = hash01(ix, iy + 1, seed), d = hash01(ix + 1, iy + 1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double fbm(double x, double y, std::uint32_t seed, int octaves) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    // Each octave has its own seed, half the weight and about twice the detail of the one before.
    sum += amp * valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 1013u);
    norm += amp;
    x *= 2.03;
    y *= 2.03;
    amp *= 0.5;
  }
  // Dividing by the summed weights keeps the result in the range of valueNoise. Three octaves
  // weigh 0.5, 0.25 and 0.125, so norm is 0.875. At least one octave is needed, or norm would be
  // 0.
  return sum / norm;
}

// A xorshift generator: the same starting state repeats the same sequence. Zero maps to zero, so
// the state must not be zero.
std::uint32_t PaintRng::next() {
  s_ ^= s_ << 13;
  s_ ^= s_ >> 17;
  s_ ^= s_ << 5;
  return s_;
}
double PaintRng::real(double lo, double hi) { return lo + (hi - lo) * ((next() & 0xFFFFFF) / double(0x1000000)); }
// Both ends are included: whole(1, 6) adds a remainder of 0 to 5 to 1. hi must not be less than
// lo, as lo - 1 would make the divisor zero.
int PaintRng::whole(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint32_t>(hi - lo + 1)); }

// ----------------------------------------------------------- sprite helper

SpriteBuilder::SpriteBuilder(std::string name, int w, int h) {
  def_.name = std::move(name);
  def_.width = w;
  def_.height = h;
  // The box starts as the full sprite area and stays so unless box or noBox replaces it.
  def_.bbox = {0, 0, double(w), double(h)};
}
SpriteBuilder& SpriteBuilder::origin(double x, double y) {
  def_.originX = x;
  def_.originY = y;
  return *this;
}
// Odd sizes give a half-pixel origin: a width of 15 puts it at 7.5.
SpriteBuilder& SpriteBuilder::centred() { return origin(def_.width / 2.0, def_.height / 2.0); }
SpriteBuilder& SpriteBuilder::frames(int n) {
  // At least one frame, because paintImage takes a remainder by this number.
  def_.frames = std::max(1, n);
  return *this;
}
SpriteBuilder& SpriteBuilder::speed(double s) {
  def_.animSpeed = s;
  return *this;
}
SpriteBuilder& SpriteBuilder::box(double l, double t, double r, double b) {
  def_.bbox = {l, t, r, b};
  boxSet_ = true;
  return *this;
}
SpriteBuilder& SpriteBuilder::noBox() {
  def_.bbox = {};
  boxSet_ = true;
  return *this;
}

// n is fixed at this moment, so frames() has to be called before.
SpriteAsset SpriteBuilder::paintImage(Painter painter) const {
  if (!painter) return {def_, {}};  // no painter: the catalogue paints it blank
  const int n = def_.frames;
  return {def_, [painter = std::move(painter), n](Image& img, int frame) {
            // Wraps any frame number into 0 to n - 1, negatives included: with 4 frames, 5 becomes
            // 1 and -1 becomes 3.
            painter(img, ((frame % n) + n) % n);
          }};
}

SpriteAsset SpriteBuilder::paint(std::function<void(Canvas&, int)> painter) const {
  // Has to be tested here: the lambda below is never empty, so paintImage couldn't tell that the
  // painter inside it is.
  if (!painter) return {def_, {}};
  return paintImage([painter = std::move(painter)](Image& img, int frame) {
    // A new Canvas for each call, so transforms left over from one frame don't reach the next.
    Canvas c(img);
    painter(c, frame);
  });
}

}  // namespace assets
