#include "platform/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace plat {

// A snapshot by value, which keptPrefix() can compare with that of the frame before. A field added
// here also belongs in sameView(), or a change in it would leave an old composed picture on the
// screen.
View View::of(const eng::Scene& scene) {
  View v;
  v.camera = scene.shownCamera();
  v.viewport = scene.viewport();
  v.background = scene.backgroundColor;
  return v;
}

Renderer::Renderer(SDL_Renderer* sdl, const assets::Catalogue& catalogue, const FontBook& fonts)
    : sdl_(sdl), catalogue_(catalogue), fonts_(fonts) {
  SDL_RendererInfo info;
  const bool software = SDL_GetRendererInfo(sdl_, &info) != 0 || !info.name || std::string(info.name) == "software";
  if (software) turnedScalesOffset_ = turnedCopiesScaleTheOffset();
  // The software renderer scales each copy on its own, rounding its place
  // and size: parts of a picture do not come out as the whole does.
  partsSampleAsWhole_ = !software;
  softwareOutput_ = software;
  // WebGL in a browser without a graphics card rasterises on the processor
  // behind a command stream: each pixel blended and each draw cost it more
  // than the vertices that spare them. A desktop's GL is left as it was.
  sparePixels_ = !software && std::string(info.name) == "opengles2";
}

bool Renderer::turnedCopiesScaleTheOffset() {
  // A white pixel copied mirrored to the top left of a picture that starts
  // two pixels in, at twice the size: it belongs at x 2 and 3, and lands at
  // 4 and 5 where the offset is scaled with it.
  SDL_Texture* target = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 8, 2);
  SDL_Texture* white = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
  bool scaled = false;
  const Uint32 pixel = 0xFFFFFFFF;
  if (target && white && SDL_UpdateTexture(white, nullptr, &pixel, 4) == 0 && SDL_SetRenderTarget(sdl_, target) == 0) {
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    SDL_RenderSetScale(sdl_, 2, 2);
    const SDL_Rect picture{1, 0, 2, 1};
    SDL_RenderSetViewport(sdl_, &picture);
    const SDL_Rect dst{0, 0, 1, 1};
    SDL_RenderCopyEx(sdl_, white, nullptr, &dst, 0, nullptr, SDL_FLIP_HORIZONTAL);
    SDL_RenderSetViewport(sdl_, nullptr);
    SDL_RenderSetScale(sdl_, 1, 1);
    Uint32 row[8] = {};
    const SDL_Rect all{0, 0, 8, 1};
    if (SDL_RenderReadPixels(sdl_, &all, SDL_PIXELFORMAT_ARGB8888, row, sizeof row) == 0)
      scaled = (row[2] & 0xFFFFFF) == 0 && (row[4] & 0xFFFFFF) != 0;
    SDL_SetRenderTarget(sdl_, previous);
  }
  if (white) SDL_DestroyTexture(white);
  if (target) SDL_DestroyTexture(target);
  return scaled;
}

SDL_FPoint Renderer::turnedShift() const {
  if (!turnedScalesOffset_) return {0, 0};
  float sx = 1, sy = 1;
  SDL_RenderGetScale(sdl_, &sx, &sy);
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0 || sx <= 0 || sy <= 0) return {0, 0};
  // The letterbox's offset in pixels, as SDL centres the screen.
  const int left = (w - static_cast<int>(std::floor(eng::kScreenWidth * sx))) / 2;
  const int top = (h - static_cast<int>(std::floor(eng::kScreenHeight * sy))) / 2;
  return {left / sx - left, top / sy - top};
}

// A half-uploaded texture is freed separately because it enters sprites_ only in finishUpload(),
// so no texture is destroyed twice.
Renderer::~Renderer() {
  if (composed_.texture) SDL_DestroyTexture(composed_.texture);
  if (uploading_.texture.texture) SDL_DestroyTexture(uploading_.texture.texture);
  for (auto& [def, frames] : sprites_)
    for (const Texture& t : frames)
      if (t.texture) SDL_DestroyTexture(t.texture);
  for (auto& e : lru_)
    if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
}

namespace {

Uint8 alphaByte(double alpha) {
  // Rounded, not cut: 0.999 * 255 = 254.7 becomes 255. Where this code asks for full opacity it
  // means this byte, so an alpha of 0.999 counts as opaque.
  return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

// The colour and alpha stay on the texture, and one texture serves many commands, so this must run
// before each copy.
void modulate(SDL_Texture* t, eng::Color c, double alpha) {
  SDL_SetTextureColorMod(t, static_cast<Uint8>(eng::colorRed(c)), static_cast<Uint8>(eng::colorGreen(c)),
                         static_cast<Uint8>(eng::colorBlue(c)));
  SDL_SetTextureAlphaMod(t, alphaByte(alpha));
}

// Copies a texture so that `anchor` (in texture pixels) lands on (px, py),
// scaled (negative mirrors) and turned counterclockwise about the anchor.
// `turnedShift` moves a turned or mirrored copy (see Renderer::turnedShift).
void place(SDL_Renderer* r, SDL_Texture* t, int w, int h, double anchorX, double anchorY, double px,
           double py, double sx, double sy, double angle, SDL_FPoint turnedShift) {
  const double ax = std::abs(sx), ay = std::abs(sy);
  const double ox = (sx >= 0 ? anchorX : w - anchorX) * ax;
  const double oy = (sy >= 0 ? anchorY : h - anchorY) * ay;
  SDL_FRect dst{static_cast<float>(px - ox), static_cast<float>(py - oy), static_cast<float>(w * ax),
                static_cast<float>(h * ay)};
  int flip = (sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sy < 0 ? SDL_FLIP_VERTICAL : 0);
  if (angle == 0 && flip == 0) {
    SDL_RenderCopyF(r, t, nullptr, &dst);
    return;
  }
  SDL_FPoint centre{static_cast<float>(ox), static_cast<float>(oy)};
  dst.x += turnedShift.x;
  dst.y += turnedShift.y;
  // The game turns counterclockwise, SDL clockwise.
  SDL_RenderCopyExF(r, t, nullptr, &dst, -angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

// Screen bounds of a w x h picture placed as above; a turned one gets the
// circle its corners sweep, which is cheap and never too small.
void bounds(int w, int h, double anchorX, double anchorY, double px, double py, double sx, double sy,
            double angle, double& l, double& t, double& r, double& b) {
  const double ax = std::abs(sx), ay = std::abs(sy);
  // The same anchor arithmetic as in place(). The two must agree, or pictures that are partly on
  // the screen would be left out.
  const double ox = (sx >= 0 ? anchorX : w - anchorX) * ax;
  const double oy = (sy >= 0 ? anchorY : h - anchorY) * ay;
  if (angle == 0) {
    l = px - ox;
    t = py - oy;
    r = l + w * ax;
    b = t + h * ay;
    return;
  }
  // The distance from the anchor to the farthest corner. A 100 x 50 picture anchored in its middle
  // gives hypot(50, 25), about 55.9, at any angle.
  const double rad = std::hypot(std::max(ox, w * ax - ox), std::max(oy, h * ay - oy));
  l = px - rad;
  t = py - rad;
  r = px + rad;
  b = py + rad;
}

}  // namespace

// Tests against the clip set last, so setClip() has to come first, as drawOne() in draw()
// arranges. A picture that merely touches the edge does not count.
bool Renderer::visible(double left, double top, double right, double bottom) const {
  return right > clipLeft_ && left < clipRight_ && bottom > clipTop_ && top < clipBottom_;
}

void Renderer::setClip(bool toView) {
  // Neighbouring commands often share a clip, so an unchanged one costs no SDL call. A caller that
  // must force the call sets clipped_ to the opposite value first.
  if (toView == clipped_) return;
  clipped_ = toView;
  if (toView) {
    // The viewport may reach beyond the screen, so the limits are those of the part they share.
    clipLeft_ = std::max(0.0, view_.x);
    clipTop_ = std::max(0.0, view_.y);
    clipRight_ = std::min<double>(eng::kScreenWidth, view_.x + view_.width);
    clipBottom_ = std::min<double>(eng::kScreenHeight, view_.y + view_.height);
    SDL_Rect rect{static_cast<int>(std::floor(clipLeft_)), static_cast<int>(std::floor(clipTop_)),
                  static_cast<int>(std::ceil(clipRight_ - clipLeft_)),
                  static_cast<int>(std::ceil(clipBottom_ - clipTop_))};
    SDL_RenderSetClipRect(sdl_, &rect);
  } else {
    clipLeft_ = clipTop_ = 0;
    clipRight_ = eng::kScreenWidth;
    clipBottom_ = eng::kScreenHeight;
    SDL_RenderSetClipRect(sdl_, nullptr);
  }
}

bool Renderer::Key::operator==(const Key& o) const {
  // Numbers are compared before the two strings, so differing commands are usually told apart
  // cheaply.
  return kind == o.kind && sprite == o.sprite && frame == o.frame && x == o.x && y == o.y && x2 == o.x2 &&
         y2 == o.y2 && scaleX == o.scaleX && scaleY == o.scaleY && angle == o.angle && alpha == o.alpha &&
         color == o.color && screenSpace == o.screenSpace && outline == o.outline && wrap == o.wrap &&
         lineSep == o.lineSep && halign == o.halign && valign == o.valign && text == o.text && font == o.font;
}

// Copies what decides how a command looks. A new drawing property has to be added here and in
// operator==, or a change in it would not be noticed and the composed picture would go stale.
void Renderer::Key::set(const eng::DrawCmd& c) {
  kind = c.kind;
  sprite = c.sprite;
  frame = c.frame;
  x = c.x;
  y = c.y;
  x2 = c.x2;
  y2 = c.y2;
  scaleX = c.scaleX;
  scaleY = c.scaleY;
  angle = c.angle;
  alpha = c.alpha;
  // Sprites are coloured by their tint, other kinds by their colour; one field holds whichever
  // applies.
  color = c.kind == eng::DrawCmd::Kind::Sprite ? c.tint : c.color;
  screenSpace = c.screenSpace;
  outline = c.outline;
  wrap = c.wrapWidth;
  lineSep = c.lineSep;
  halign = c.halign;
  valign = c.valign;
  // Assigned in place, so a text kept from frame to frame costs no allocation.
  if (c.kind == eng::DrawCmd::Kind::Text) {
    text = c.text;
    font = c.font;
  } else {
    // Keys are reused between frames. Text left from an earlier command would make two equal
    // sprites compare as different.
    text.clear();
    font.clear();
  }
}

bool Renderer::covers(const eng::DrawCmd& c, const Mapping& m, double left, double top, double right,
                      double bottom) {
  // An answer of false merely costs drawing time, while a wrong true would leave a hole in the
  // picture. So doubtful cases, such as turned sprites and texts, count as not covering.
  if (alphaByte(c.alpha) != 255) return false;
  double l, t, r, b;
  if (c.kind == eng::DrawCmd::Kind::Rect) {
    if (c.outline) return false;
    // The corners of a rectangle may come in either order.
    l = m.offX + std::min(c.x, c.x2) * m.scaleX;
    r = m.offX + std::max(c.x, c.x2) * m.scaleX;
    t = m.offY + std::min(c.y, c.y2) * m.scaleY;
    b = m.offY + std::max(c.y, c.y2) * m.scaleY;
  } else if (c.kind == eng::DrawCmd::Kind::Sprite && c.sprite && c.angle == 0) {
    const eng::SpriteDef& d = *c.sprite;
    const int frames = std::max(1, d.frames);
    // Wraps the frame into range, negative ones too: with 4 frames, -1 becomes ((-1 % 4) + 4) % 4
    // = 3. The call can create the texture, since whether it is opaque is known only from its
    // pixels.
    const Texture* tex = spriteTexture(d, ((c.frame % frames) + frames) % frames);
    if (!tex || !tex->opaque) return false;
    bounds(d.width, d.height, d.originX, d.originY, m.offX + c.x * m.scaleX, m.offY + c.y * m.scaleY,
           c.scaleX * m.scaleX, c.scaleY * m.scaleY, 0, l, t, r, b);
  } else {
    return false;
  }
  return l <= left && t <= top && r >= right && b >= bottom;
}

void Renderer::draw(const View& view, const eng::DrawList& list, const eng::DrawList* overlay) {
  drawn_ = 0;
  view_ = view.viewport;
  clipped_ = true;  // force the reset below
  setClip(false);

  // A camera of any size fills its viewport; the scene is cut to it.
  Mapping scene{};
  const double camW = view.camera.width > 0 ? view.camera.width : eng::kScreenWidth;
  const double camH = view.camera.height > 0 ? view.camera.height : eng::kScreenHeight;
  scene.scaleX = view.viewport.width / camW;
  scene.scaleY = view.viewport.height / camH;
  scene.offX = view.viewport.x - view.camera.x * scene.scaleX;
  scene.offY = view.viewport.y - view.camera.y * scene.scaleY;
  const bool viewFillsScreen = view.viewport.x <= 0 && view.viewport.y <= 0 &&
                               view.viewport.x + view.viewport.width >= eng::kScreenWidth &&
                               view.viewport.y + view.viewport.height >= eng::kScreenHeight;
  // A shake moves everything drawn, the overlay with it, and zooms in just
  // enough that no edge of the picture comes into view.
  Mapping screen{0, 0, 1, 1};
  if (const double dx = list.shiftX(), dy = list.shiftY(); dx != 0 || dy != 0) {
    const double cx = eng::kScreenWidth / 2.0, cy = eng::kScreenHeight / 2.0;
    const double zoom = 1 + 2 * std::max(std::abs(dx) / eng::kScreenWidth, std::abs(dy) / eng::kScreenHeight) + 0.004;
    for (Mapping* m : {&scene, &screen}) {
      m->offX = cx + (m->offX - cx) * zoom + dx;
      m->offY = cy + (m->offY - cy) * zoom + dy;
      m->scaleX *= zoom;
      m->scaleY *= zoom;
    }
  }
  auto mappingOf = [&](const eng::DrawCmd& c) -> const Mapping& { return c.screenSpace ? screen : scene; };

  // What an opaque picture over the whole screen (or the whole letterboxed
  // view) hides is never drawn, nor the clear under it: only the bars beside
  // a covered view are filled.
  const double viewLeft = std::max(0.0, view.viewport.x), viewTop = std::max(0.0, view.viewport.y);
  const double viewRight = std::min<double>(eng::kScreenWidth, view.viewport.x + view.viewport.width);
  const double viewBottom = std::min<double>(eng::kScreenHeight, view.viewport.y + view.viewport.height);
  const auto& cmds = list.cmds();
  size_t from = 0;
  bool covered = false, bars = false;
  for (size_t i = cmds.size(); i-- > 0;) {
    const eng::DrawCmd& c = cmds[i];
    const bool whole = c.screenSpace || viewFillsScreen;
    if (whole ? covers(c, mappingOf(c), 0, 0, eng::kScreenWidth, eng::kScreenHeight)
              : covers(c, mappingOf(c), viewLeft, viewTop, viewRight, viewBottom)) {
      from = i;
      covered = true;
      bars = !whole;
      break;
    }
  }

  // A window of another shape than the screen shows bars beside it, which
  // only a clear paints.
  if (covered && letterboxedOutput()) {
    const eng::Color bg = view.background;
    SDL_SetRenderDrawColor(sdl_, static_cast<Uint8>(eng::colorRed(bg)), static_cast<Uint8>(eng::colorGreen(bg)),
                           static_cast<Uint8>(eng::colorBlue(bg)), 255);
    SDL_RenderClear(sdl_);
  }

  // A sprite that lies wholly under the opaque block of a later picture is
  // painted over anyway: it is left out. Only where nothing is clipped.
  hidden_.assign(cmds.size(), 0);
  struct Over {
    double l, t, r, b;
    size_t index;
  };
  Over overs[4];
  int count = 0;
  if (viewFillsScreen) {
    for (size_t i = cmds.size(); i-- > from;) {
      const eng::DrawCmd& c = cmds[i];
      if (c.kind != eng::DrawCmd::Kind::Sprite || !c.sprite) continue;
      if (count > 0) {
        const eng::SpriteDef& d = *c.sprite;
        const Mapping& m = mappingOf(c);
        double l, t, r, b;
        bounds(d.width, d.height, d.originX, d.originY, m.offX + c.x * m.scaleX, m.offY + c.y * m.scaleY,
               c.scaleX * m.scaleX, c.scaleY * m.scaleY, c.angle, l, t, r, b);
        for (int k = 0; k < count; ++k)
          // A pixel's margin, for renderers that round edges outwards.
          if (l >= overs[k].l + 1 && t >= overs[k].t + 1 && r <= overs[k].r - 1 && b <= overs[k].b - 1) {
            hidden_[i] = 1;
            break;
          }
        if (hidden_[i]) continue;
      }
      if (count < 4) {
        Over o{};
        o.index = i;
        if (paintsOver(c, mappingOf(c), o.l, o.t, o.r, o.b)) overs[count++] = o;
      }
    }
  }
  auto drawOne = [&](const eng::DrawCmd& c) {
    setClip(!c.screenSpace && !viewFillsScreen);
    switch (c.kind) {
      case eng::DrawCmd::Kind::Sprite: drawSprite(c, mappingOf(c)); break;
      case eng::DrawCmd::Kind::Text: drawText(c, mappingOf(c)); break;
      case eng::DrawCmd::Kind::Rect: drawRect(c, mappingOf(c)); break;
    }
  };
  // The composed picture is kept while its own commands stay the same, not
  // what lies over them: it is made with all of them.
  auto drawRange = [&](size_t begin, size_t end, bool leaveHidden = true) {
    for (size_t i = begin; i < end; ++i)
      if (!leaveHidden || !hidden_[i]) drawOne(cmds[i]);
    setClip(false);
  };
  auto clear = [&] {
    const eng::Color bg = view.background;
    SDL_SetRenderDrawColor(sdl_, static_cast<Uint8>(eng::colorRed(bg)), static_cast<Uint8>(eng::colorGreen(bg)),
                           static_cast<Uint8>(eng::colorBlue(bg)), 255);
    if (!bars) {
      SDL_RenderClear(sdl_);
      return;
    }
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    const SDL_FRect sides[] = {
        {0, 0, static_cast<float>(viewLeft), static_cast<float>(eng::kScreenHeight)},
        {static_cast<float>(viewRight), 0, static_cast<float>(eng::kScreenWidth - viewRight),
         static_cast<float>(eng::kScreenHeight)},
        {0, 0, static_cast<float>(eng::kScreenWidth), static_cast<float>(viewTop)},
        {0, static_cast<float>(viewBottom), static_cast<float>(eng::kScreenWidth),
         static_cast<float>(eng::kScreenHeight - viewBottom)},
    };
    for (const SDL_FRect& r : sides)
      if (r.w > 0 && r.h > 0) SDL_RenderFillRectF(sdl_, &r);
  };

  // The commands that stay the same from frame to frame at the back of the
  // picture (skies, boards, whole menus) are composed once into a picture of
  // their own, which then stands in for them.
  const size_t kept = keptPrefix(view, list, from, covered, [&](size_t count) {
    if (!covered || bars) clear();
    drawRange(from, from + count, false);
  });
  if (kept > 0) {
    // Where a later picture copies its opaque block over the screen, the
    // composed picture need not be copied first (a copy costs as a blend).
    const Over* over = nullptr;
    double overArea = 0;
    for (int k = 0; k < count; ++k) {
      const Over& o = overs[k];
      const double area = (std::min(o.r, 1.0 * eng::kScreenWidth) - std::max(o.l, 0.0)) *
                          (std::min(o.b, 1.0 * eng::kScreenHeight) - std::max(o.t, 0.0));
      if (o.index >= from + kept && o.r > o.l && o.b > o.t && area > overArea) {
        over = &o;
        overArea = area;
      }
    }
    coveredRows_.clear();
    if (viewFillsScreen) findCoveredRows(list, from + kept, screen, scene);
    double rowsArea = 0;
    for (const auto& [top, bottom] : coveredRows_) rowsArea += static_cast<double>(bottom - top) * eng::kScreenWidth;
    if (over && overArea > 0 && overArea >= rowsArea) {
      copyAround(static_cast<int>(over->l), static_cast<int>(over->t), static_cast<int>(over->r),
                 static_cast<int>(over->b));
    } else {
      // The bands between the rows painted over later.
      int top = 0;
      for (size_t k = 0; k <= coveredRows_.size(); ++k) {
        const int bottom = k < coveredRows_.size() ? coveredRows_[k].first : eng::kScreenHeight;
        if (bottom > top) copyComposed({0, top, eng::kScreenWidth, bottom - top});
        if (k < coveredRows_.size()) top = coveredRows_[k].second;
      }
    }
    ++drawn_;
  } else if (!covered || bars) {
    clear();
  }
  drawRange(from + kept, cmds.size());
  for (const auto& c : list.inFront()) drawOne(c);
  if (overlay)
    for (const auto& c : overlay->cmds()) drawOne(c);
  setClip(false);
}

namespace {
bool sameView(const View& a, const View& b) {
  // Exact comparison is intended: the smallest camera movement shifts the picture, so it must not
  // pass as the same view.
  return a.camera.x == b.camera.x && a.camera.y == b.camera.y && a.camera.width == b.camera.width &&
         a.camera.height == b.camera.height && a.viewport.x == b.viewport.x && a.viewport.y == b.viewport.y &&
         a.viewport.width == b.viewport.width && a.viewport.height == b.viewport.height &&
         a.background == b.background;
}
}  // namespace

size_t Renderer::keptPrefix(const View& view, const eng::DrawList& list, size_t from, bool covered,
                            const std::function<void(size_t)>& drawPrefix) {
  // How many of this frame's commands (from `from`) are those of the last frame.
  const auto& cmds = list.cmds();
  const size_t n = cmds.size() - from;
  if (keys_.size() < n) keys_.resize(n);
  for (size_t i = 0; i < n; ++i) keys_[i].set(cmds[from + i]);
  const bool sameStart = sameView(view, lastView_) && covered == lastCovered_ && list.shiftX() == lastShiftX_ &&
                         list.shiftY() == lastShiftY_;
  size_t stable = 0;
  if (sameStart)
    while (stable < n && stable < lastCount_ && keys_[stable] == last_[stable]) ++stable;
  std::swap(keys_, last_);
  lastCount_ = n;
  lastView_ = view;
  lastCovered_ = covered;
  lastShiftX_ = list.shiftX();
  lastShiftY_ = list.shiftY();

  // The composed picture is as many pixels as the window shows of the screen.
  float sx = 1, sy = 1;
  SDL_RenderGetScale(sdl_, &sx, &sy);
  const int w = static_cast<int>(std::lround(eng::kScreenWidth * sx));
  const int h = static_cast<int>(std::lround(eng::kScreenHeight * sy));

  // The picture holds while what it was made of stays the same every frame.
  if (composed_.count > 0 && (!sameStart || stable < composed_.count || w != composed_.width ||
                              h != composed_.height || composed_.nearest != unscaledOutput()))
    composed_.count = 0;
  // Composed from what has stayed the same a few frames running, so that
  // something changing every other frame does not make it over and over;
  // made again when more has come to rest.
  stableFrames_ = stable >= kMinKept ? stableFrames_ + 1 : 0;
  if (stableFrames_ == 1 || stable < restingRun_) restingRun_ = stable;
  ++framesSinceComposed_;
  const bool compose = stableFrames_ >= kFramesToRest && restingRun_ >= kMinKept &&
                       (composed_.count == 0 || (restingRun_ > composed_.count && framesSinceComposed_ >= kFramesToGrow));
  if (compose) {
    // Where the window shows the screen pixel for pixel, the picture is
    // copied one on one: sampled at its pixels' centres, the nearest pixel
    // is what filtering would give, at a quarter of the reads.
    const bool nearest = unscaledOutput();
    if (!composed_.texture || w != composed_.width || h != composed_.height || nearest != composed_.nearest) {
      if (composed_.texture) SDL_DestroyTexture(composed_.texture);
      composed_.texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
      composed_.width = w;
      composed_.height = h;
      composed_.nearest = nearest;
      if (composed_.texture) {
        SDL_SetTextureBlendMode(composed_.texture, SDL_BLENDMODE_NONE);
        // Set as it is made, before anything is drawn with it.
        SDL_SetTextureScaleMode(composed_.texture, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
      }
    }
    SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
    if (composed_.texture && SDL_SetRenderTarget(sdl_, composed_.texture) == 0) {
      SDL_RenderSetScale(sdl_, sx, sy);
      clipped_ = true;  // the target starts without a clip
      setClip(false);
      drawPrefix(restingRun_);
      SDL_SetRenderTarget(sdl_, previous);
      composed_.count = restingRun_;
      framesSinceComposed_ = 0;
      clipped_ = true;
      setClip(false);
    } else {
      composed_.count = 0;
    }
  }
  return composed_.count;
}

Renderer::Texture Renderer::makeTexture(const assets::Image& img, bool upload) {
  Texture out;
  if (img.width <= 0 || img.height <= 0 || img.pixels.size() < static_cast<size_t>(img.width) * img.height)
    return out;
  out.texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
  if (!out.texture) return out;
  if (upload) SDL_UpdateTexture(out.texture, nullptr, img.pixels.data(), img.width * 4);
  SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
  // A picture without a see-through pixel is copied rather than blended
  // (a rasteriser on the processor pays for every pixel it blends).
  out.opaque = std::all_of(img.pixels.begin(), img.pixels.end(), [](std::uint32_t p) { return (p >> 24) == 0xFF; });
  out.width = img.width;
  out.height = img.height;
  out.shape = out.opaque ? Box{0, 0, img.width, img.height} : shapeOf(img, 0, 0, img.width, img.height);
  for (int y = 0, run = 0; y < img.height; ++y) {
    const std::uint32_t* row = img.pixels.data() + static_cast<size_t>(y) * img.width;
    const bool solid = std::all_of(row, row + img.width, [](std::uint32_t p) { return (p >> 24) == 0xFF; });
    run = solid ? run + 1 : 0;
    if (run > out.solidBottom - out.solidTop) {
      out.solidTop = y + 1 - run;
      out.solidBottom = y + 1;
    }
  }
  if (!out.opaque && img.width * img.height >= kTiledArea) {
    // Only worth it where some tiles need no blending.
    const int cols = (img.width + kTile - 1) / kTile, rows = (img.height + kTile - 1) / kTile;
    out.tiles.assign(static_cast<size_t>(cols * rows), Tile::Mixed);
    out.tileShapes.assign(out.tiles.size(), Box{});
    bool plain = false;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        bool clear = true, opaque = true;
        for (int y = r * kTile; y < std::min(img.height, (r + 1) * kTile) && (clear || opaque); ++y)
          for (int x = c * kTile; x < std::min(img.width, (c + 1) * kTile); ++x) {
            const std::uint32_t a = img.pixels[static_cast<size_t>(y) * img.width + x] >> 24;
            clear = clear && a == 0;
            opaque = opaque && a == 0xFF;
          }
        const Tile t = clear ? Tile::Clear : opaque ? Tile::Opaque : Tile::Mixed;
        out.tiles[static_cast<size_t>(r * cols + c)] = t;
        out.tileShapes[static_cast<size_t>(r * cols + c)] =
            shapeOf(img, c * kTile, r * kTile, std::min(img.width, (c + 1) * kTile), std::min(img.height, (r + 1) * kTile));
        plain = plain || t != Tile::Mixed;
      }
    if (plain) {
      out.tileCols = cols;
      // The opaque block with the most tiles, looked for once per picture.
      int best = 0;
      auto opaqueAt = [&](int r, int c) { return out.tiles[static_cast<size_t>(r * cols + c)] == Tile::Opaque; };
      for (int r0 = 0; r0 < rows; ++r0)
        for (int c0 = 0; c0 < cols; ++c0) {
          if (!opaqueAt(r0, c0)) continue;
          int c1 = cols;  // columns [c0, c1) opaque in every row so far
          for (int r1 = r0; r1 < rows && opaqueAt(r1, c0); ++r1) {
            int c = c0;
            while (c < c1 && opaqueAt(r1, c)) ++c;
            c1 = c;
            const int area = (c1 - c0) * (r1 - r0 + 1);
            if (area > best) {
              best = area;
              out.coreLeft = c0 * kTile;
              out.coreTop = r0 * kTile;
              out.coreRight = std::min(c1 * kTile, img.width);
              out.coreBottom = std::min((r1 + 1) * kTile, img.height);
            }
          }
        }
    } else {
      out.tiles.clear();
      out.tileShapes.clear();
    }
  }
  if (!out.opaque && img.width * img.height >= kScaledPartsArea) {
    findScaledParts(img, out, kScaledTile);
  } else if (sparePixels_ && !out.opaque && img.width * img.height >= kSmallScaledArea) {
    findScaledParts(img, out, kSmallScaledTile);
  }
  ++spriteTextures_;
  return out;
}

const Renderer::Texture* Renderer::spriteTexture(const eng::SpriteDef& def, int frame) {
  auto& frames = sprites_[&def];
  if (frames.empty()) frames.assign(static_cast<size_t>(std::max(1, def.frames)), Texture{});
  if (frame < 0 || static_cast<size_t>(frame) >= frames.size()) return nullptr;
  if (uploading_.def == &def && uploading_.frame == frame) finishUpload();
  Texture& slot = frames[static_cast<size_t>(frame)];
  if (!slot.texture) {
    size_t i = 0;
    const bool listed = pictures_ && pictures_->find(def, frame, i);
    if (listed && pictures_->ready(i)) {
      slot = makeTexture(pictures_->take(i));
    } else {
      if (listed) pictures_->drop(i);  // its job need not paint it again
      ++paintedOnDemand_;
      slot = makeTexture(catalogue_.paint(def.name, frame));
    }
  }
  return slot.texture ? &slot : nullptr;
}

void Renderer::finishUpload() {
  if (!uploading_.texture.texture) return;
  const assets::Image& img = uploading_.image;
  // The rows that uploadPrepared() has not sent yet, which can be the whole picture when it is
  // needed at once.
  const int rows = img.height - uploading_.rowsDone;
  if (rows > 0) {
    const SDL_Rect band{0, uploading_.rowsDone, img.width, rows};
    SDL_UpdateTexture(uploading_.texture.texture, &band, img.pixels.data() + static_cast<size_t>(band.y) * img.width,
                      img.width * 4);
  }
  // Ownership passes to sprites_, and the reset below forgets the handle, so the destructor finds
  // it in one place.
  sprites_[uploading_.def][static_cast<size_t>(uploading_.frame)] = uploading_.texture;
  uploading_ = {};
}

// Returns true once no prepared picture is left, and false when the time is up or the next one is
// not ready. Time is checked between steps, so a call can run over by the length of one step.
bool Renderer::uploadPrepared(double budgetMs) {
  if (!pictures_) return true;
  const Uint64 start = SDL_GetPerformanceCounter();
  const double perMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
  auto timeLeft = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - start) < budgetMs * perMs; };
  while (timeLeft()) {
    // A large picture goes up in bands of rows, a few a frame, so no frame waits for all of it.
    if (uploading_.texture.texture) {
      assets::Image& img = uploading_.image;
      const int rows = std::max(1, kUploadBandPixels / std::max(1, img.width));
      // The last band is left to finishUpload(). A picture of 100 rows in bands of 30 sends 30, 60
      // and 90 here and the last 10 there.
      if (uploading_.rowsDone + rows < img.height) {
        const SDL_Rect band{0, uploading_.rowsDone, img.width, rows};
        SDL_UpdateTexture(uploading_.texture.texture, &band,
                          img.pixels.data() + static_cast<size_t>(band.y) * img.width, img.width * 4);
        uploading_.rowsDone += rows;
        continue;
      }
      finishUpload();
      continue;
    }
    if (uploaded_ >= pictures_->size()) return true;
    // Pictures are taken strictly in order, so one that is not ready holds up those behind it
    // until a later call.
    if (!pictures_->ready(uploaded_)) return false;
    const eng::SpriteDef& def = pictures_->def(uploaded_);
    const int frame = pictures_->frame(uploaded_);
    auto& frames = sprites_[&def];
    if (frames.empty()) frames.assign(static_cast<size_t>(std::max(1, def.frames)), Texture{});
    assets::Image img = pictures_->take(uploaded_);
    // Advanced before either `continue` below, so a picture that is already painted or gets no
    // texture is not met again.
    ++uploaded_;
    if (frames[static_cast<size_t>(frame)].texture) continue;  // painted on first draw already
    // Created without its pixels; the loop sends them in bands from here on.
    Texture t = makeTexture(img, false);
    if (!t.texture) continue;
    uploading_ = Upload{&def, frame, t, std::move(img), 0};
  }
  // The budget can run out just as the last picture is completed, and that still counts as
  // finished.
  return uploaded_ >= pictures_->size() && !uploading_.texture.texture;
}

void Renderer::drawSprite(const eng::DrawCmd& c, const Mapping& m) {
  if (!c.sprite || c.alpha <= 0) return;
  const eng::SpriteDef& d = *c.sprite;
  const int frames = std::max(1, d.frames);
  const int frame = ((c.frame % frames) + frames) % frames;
  const double sx = c.scaleX * m.scaleX, sy = c.scaleY * m.scaleY;
  if (sx == 0 || sy == 0 || d.width <= 0 || d.height <= 0) return;
  const double px = m.offX + c.x * m.scaleX, py = m.offY + c.y * m.scaleY;
  double l, t, r, b;
  bounds(d.width, d.height, d.originX, d.originY, px, py, sx, sy, c.angle, l, t, r, b);
  if (!visible(l, t, r, b)) return;
  Texture* tex = const_cast<Texture*>(spriteTexture(d, frame));
  if (!tex) return;
  modulate(tex->texture, c.tint, c.alpha);
  // Unscaled, upright and on whole pixels, the picture lands one on one.
  const bool oneOnOne = c.angle == 0 && sx == 1 && sy == 1 && l == std::floor(l) && t == std::floor(t) &&
                        tex->width == d.width && tex->height == d.height;
  // Once drawn otherwise, a picture stays filtered: no filter is changed back and forth every frame.
  if (!oneOnOne || !unscaledOutput()) tex->drawnScaled = true;
  sampleNearest(*tex, !tex->drawnScaled);
  // Opaque pixels at full opacity replace what is under them; turned, the
  // software renderer would carry see-through corners along, so those blend.
  const bool copy = tex->opaque && alphaByte(c.alpha) == 255 && c.angle == 0;
  // So, a tiled picture's pixels land one on one wherever it is cut, so it is drawn tile by tile.
  if (tex->tileCols > 0 && oneOnOne && unscaledOutput()) {
    drawTiles(*tex, static_cast<int>(l), static_cast<int>(t), alphaByte(c.alpha) == 255);
    ++drawn_;
    return;
  }
  // Scaled, upright and not mirrored, a see-through picture is drawn in the
  // parts that may show, where a renderer samples the parts as it does the
  // whole; a small one only when magnified enough that the pixels left out
  // outweigh its many corners (else it goes by the box around its pixels below).
  const bool small = tex->scaledTile == kSmallScaledTile;
  if (tex->scaledCols > 0 && partsSampleAsWhole_ && c.angle == 0 && sx > 0 && sy > 0 &&
      tex->width == d.width && tex->height == d.height && (!small || sx * sy >= kSmallPartsMagnified)) {
    drawScaledTiles(*tex, c, l, t, sx, sy);
    ++drawn_;
    return;
  }
  setCopying(*tex, copy);
  // So drawn, a picture needs only the box around its pixels that are not see-through.
  if (oneOnOne && !copy && unscaledOutput()) {
    const Box& b = tex->shape;
    if (!b.empty()) {
      const SDL_Rect src{b.left, b.top, b.right - b.left, b.bottom - b.top};
      const SDL_Rect dst{static_cast<int>(l) + b.left, static_cast<int>(t) + b.top, src.w, src.h};
      SDL_RenderCopy(sdl_, tex->texture, &src, &dst);
    }
    ++drawn_;
    return;
  }
  // Otherwise upright, a see-through picture needs only the box around the
  // pixels that may show: those within one of a pixel that is not see-through,
  // as far as filtering reaches (where a renderer samples a part as the whole).
  if (!copy && sparePixels_ && c.angle == 0 && tex->width == d.width && tex->height == d.height) {
    const Box& shape = tex->shape;
    if (shape.empty()) {
      ++drawn_;
      return;
    }
    const Box b{std::max(0, shape.left - 1), std::max(0, shape.top - 1), std::min(d.width, shape.right + 1),
                std::min(d.height, shape.bottom + 1)};
    const double ax = std::abs(sx), ay = std::abs(sy);
    const double left = px - (sx >= 0 ? d.originX : d.width - d.originX) * ax;
    const double top = py - (sy >= 0 ? d.originY : d.height - d.originY) * ay;
    // Mirrored, the box lands mirrored within the whole.
    const int fromLeft = sx >= 0 ? b.left : d.width - b.right,
              fromTop = sy >= 0 ? b.top : d.height - b.bottom;
    const SDL_Rect src{b.left, b.top, b.right - b.left, b.bottom - b.top};
    const SDL_FRect dst{static_cast<float>(left + fromLeft * ax), static_cast<float>(top + fromTop * ay),
                        static_cast<float>(src.w * ax), static_cast<float>(src.h * ay)};
    const int flip = (sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sy < 0 ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0) {
      SDL_RenderCopyF(sdl_, tex->texture, &src, &dst);
    } else {
      SDL_RenderCopyExF(sdl_, tex->texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    ++drawn_;
    return;
  }
  place(sdl_, tex->texture, d.width, d.height, d.originX, d.originY, px, py, sx, sy, c.angle, turnedShift());
  ++drawn_;
}

Renderer::Box Renderer::shapeOf(const assets::Image& img, int left, int top, int right, int bottom) {
  // Starts inside out, so the first pixel that is not see-through sets all four sides. Right and
  // bottom are one past the last pixel: a single pixel at (3, 5) gives 3, 5, 4, 6. If none is
  // found the box stays inside out and an empty one is returned.
  Box box{right, bottom, left, top};
  for (int y = top; y < bottom; ++y) {
    const std::uint32_t* row = img.pixels.data() + static_cast<size_t>(y) * img.width;
    for (int x = left; x < right; ++x)
      if (row[x] >> 24) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x + 1);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y + 1);
      }
  }
  return box.empty() ? Box{} : box;
}

// Fills coveredRows_ with the screen rows that later sprites paint opaquely from edge to edge. The
// caller empties that list first, and hidden_ must already be filled in for this frame.
void Renderer::findCoveredRows(const eng::DrawList& list, size_t begin, const Mapping& screen, const Mapping& scene) {
  solidSpans_.clear();
  if (!unscaledOutput()) return;
  // Rows opaque from side to side of pictures drawn one on one and whole.
  const auto cmds = list.cmds();
  for (size_t i = begin; i < cmds.size(); ++i) {
    const eng::DrawCmd& c = cmds[i];
    // Hidden sprites are not drawn, so they cannot be relied on to cover the composed picture.
    if (c.kind != eng::DrawCmd::Kind::Sprite || !c.sprite || hidden_[i] || c.angle != 0 || alphaByte(c.alpha) != 255)
      continue;
    const eng::SpriteDef& d = *c.sprite;
    const Mapping& m = c.screenSpace ? screen : scene;
    if (c.scaleX * m.scaleX != 1 || c.scaleY * m.scaleY != 1 || d.width <= 0 || d.height <= 0) continue;
    const int frames = std::max(1, d.frames);
    const Texture* tex = spriteTexture(d, ((c.frame % frames) + frames) % frames);
    if (!tex || tex->solidBottom <= tex->solidTop || tex->width != d.width || tex->height != d.height) continue;
    const double l = m.offX + c.x * m.scaleX - d.originX, t = m.offY + c.y * m.scaleY - d.originY;
    // Off whole pixels, edge rows would be mixed with what lies beneath, so such a sprite covers
    // nothing for certain.
    if (l != std::floor(l) || t != std::floor(t)) continue;
    solidSpans_.push_back(Span{static_cast<int>(l), static_cast<int>(t) + tex->solidTop,
                               static_cast<int>(l) + tex->width, static_cast<int>(t) + tex->solidBottom});
  }
  if (solidSpans_.empty()) return;
  // Between two neighbouring tops or bottoms the same spans lie across every row.
  rowBreaks_.clear();
  for (const Span& s : solidSpans_) {
    // Clamped so that the strips between breaks stay on the screen.
    rowBreaks_.push_back(std::clamp(s.top, 0, static_cast<int>(eng::kScreenHeight)));
    rowBreaks_.push_back(std::clamp(s.bottom, 0, static_cast<int>(eng::kScreenHeight)));
  }
  std::sort(rowBreaks_.begin(), rowBreaks_.end());
  rowBreaks_.erase(std::unique(rowBreaks_.begin(), rowBreaks_.end()), rowBreaks_.end());
  // Sorted by left edge, so that one pass per strip can extend the reach from left to right.
  std::sort(solidSpans_.begin(), solidSpans_.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
  // Example on a screen 1280 wide: one span covers x 0 to 700 in rows 0 to 100, another x 600 to
  // 1280 in rows 50 to 150. The breaks are 0, 50, 100 and 150, and only the strip from 50 to 100
  // is reached from side to side.
  for (size_t k = 0; k + 1 < rowBreaks_.size(); ++k) {
    const int top = rowBreaks_[k], bottom = rowBreaks_[k + 1];
    int reach = 0;  // covered from the left edge up to here
    for (const Span& s : solidSpans_)
      if (s.top <= top && s.bottom >= bottom && s.left <= reach) reach = std::max(reach, s.right);
    if (reach < eng::kScreenWidth) continue;
    // Strips that touch are joined, so the composed picture is copied in fewer bands.
    if (!coveredRows_.empty() && coveredRows_.back().second == top) {
      coveredRows_.back().second = bottom;
    } else {
      coveredRows_.emplace_back(top, bottom);
    }
  }
}

void Renderer::copyComposed(const SDL_Rect& part) {
  // The composed picture has as many pixels as the window shows of the
  // screen, so the part is found in it at the window's scale.
  const double kx = static_cast<double>(composed_.width) / eng::kScreenWidth;
  const double ky = static_cast<double>(composed_.height) / eng::kScreenHeight;
  const int left = static_cast<int>(std::lround(part.x * kx)), top = static_cast<int>(std::lround(part.y * ky));
  const SDL_Rect src{left, top, static_cast<int>(std::lround((part.x + part.w) * kx)) - left,
                     static_cast<int>(std::lround((part.y + part.h) * ky)) - top};
  SDL_RenderCopy(sdl_, composed_.texture, &src, &part);
}

void Renderer::copyAround(int left, int top, int right, int bottom) {
  constexpr int w = eng::kScreenWidth, h = eng::kScreenHeight;
  left = std::clamp(left, 0, w);
  right = std::clamp(right, 0, w);
  top = std::clamp(top, 0, h);
  bottom = std::clamp(bottom, 0, h);
  const SDL_Rect around[] = {
      {0, 0, w, top},                         // above
      {0, bottom, w, h - bottom},             // below
      {0, top, left, bottom - top},           // to the left
      {right, top, w - right, bottom - top},  // to the right
  };
  for (const SDL_Rect& r : around)
    if (r.w > 0 && r.h > 0) copyComposed(r);
}

bool Renderer::paintsOver(const eng::DrawCmd& c, const Mapping& m, double& l, double& t, double& r, double& b) {
  // Exactly the tiled way of drawing below, whose opaque tiles are copied.
  if (!c.sprite || c.angle != 0 || alphaByte(c.alpha) != 255) return false;
  const eng::SpriteDef& d = *c.sprite;
  const double sx = c.scaleX * m.scaleX, sy = c.scaleY * m.scaleY;
  if (sx != 1 || sy != 1 || d.width <= 0 || d.height <= 0) return false;
  const int frames = std::max(1, d.frames);
  const Texture* tex = spriteTexture(d, ((c.frame % frames) + frames) % frames);
  // Has to stay at least as strict as the tiled branch of drawSprite(). If a block were reported
  // but then blended or stretched, what was left out beneath it would show.
  if (!tex || tex->tileCols == 0 || tex->coreRight <= tex->coreLeft || tex->width != d.width ||
      tex->height != d.height || !unscaledOutput())
    return false;
  bounds(d.width, d.height, d.originX, d.originY, m.offX + c.x * m.scaleX, m.offY + c.y * m.scaleY, sx, sy, 0, l, t,
         r, b);
  if (l != std::floor(l) || t != std::floor(t)) return false;
  // The right and bottom sides come first, because they are measured from the picture's uncut left
  // and top. With l = 40 and a core from 16 to 80, r becomes 120 and then l becomes 56.
  r = l + tex->coreRight;
  b = t + tex->coreBottom;
  l += tex->coreLeft;
  t += tex->coreTop;
  return true;
}

void Renderer::sampleNearest(Texture& tex, bool nearest) {
  // The software renderer copies one on one without filtering anyway.
  if (nearest == tex.nearest || softwareOutput_) return;
  // SDL sets a texture's filter at once, not in turn with the commands it
  // holds: those are sent before. Setting it binds the texture behind SDL's
  // back, so on GL it is bound through SDL first.
  SDL_RenderFlush(sdl_);
  SDL_GL_BindTexture(tex.texture, nullptr, nullptr);
  SDL_SetTextureScaleMode(tex.texture, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  tex.nearest = nearest;
}

void Renderer::setCopying(Texture& tex, bool copy) {
  // Tiled drawing can switch modes several times per picture, so SDL is called only on a change.
  // The flag must match the texture's real mode.
  if (copy == tex.copying) return;
  SDL_SetTextureBlendMode(tex.texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  tex.copying = copy;
}

bool Renderer::letterboxedOutput() const {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(sdl_, &sx, &sy);
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0) return false;
  return std::floor(eng::kScreenWidth * sx) < w || std::floor(eng::kScreenHeight * sy) < h;
}

// The shortcuts that cut pictures into pieces depend on this: at another scale the cuts could fall
// between output pixels and leave seams.
bool Renderer::unscaledOutput() const {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(sdl_, &sx, &sy);
  return sx == 1 && sy == 1;
}

void Renderer::findScaledParts(const assets::Image& img, Texture& tex, int tile) {
  // Drawn scaled, a window pixel mixes the picture's pixels next to where it
  // samples, so the pixels that may show are those within one of a pixel
  // that is not see-through, and a tile may be copied only where every
  // pixel within one of it is opaque.
  const int w = img.width, h = img.height;
  std::vector<std::uint8_t> seen(static_cast<size_t>(w) * h), solid(seen.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool any = false, all = true;
      for (int k = std::max(0, x - 1); k <= std::min(w - 1, x + 1); ++k) {
        const std::uint32_t a = img.pixels[static_cast<size_t>(y) * w + k] >> 24;
        any = any || a != 0;
        all = all && a == 0xFF;
      }
      seen[static_cast<size_t>(y) * w + x] = any;
      solid[static_cast<size_t>(y) * w + x] = all;
    }
  const int cols = (w + tile - 1) / tile, rows = (h + tile - 1) / tile;
  tex.scaledTile = tile;
  tex.scaledCols = cols;
  tex.scaledOpaqueArea = 0;
  tex.scaledTiles.assign(static_cast<size_t>(cols * rows), Tile::Clear);
  tex.scaledShapes.assign(tex.scaledTiles.size(), Box{});
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const int left = c * tile, right = std::min(w, left + tile);
      const int top = r * tile, bottom = std::min(h, top + tile);
      Box box{right, bottom, left, top};
      bool opaque = true;
      for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
          bool any = false, all = true;
          for (int k = std::max(0, y - 1); k <= std::min(h - 1, y + 1); ++k) {
            any = any || seen[static_cast<size_t>(k) * w + x];
            all = all && solid[static_cast<size_t>(k) * w + x];
          }
          opaque = opaque && all;
          if (any)
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
        }
      const size_t i = static_cast<size_t>(r * cols + c);
      tex.scaledShapes[i] = box.empty() ? Box{} : box;
      tex.scaledTiles[i] = box.empty() ? Tile::Clear : opaque ? Tile::Opaque : Tile::Mixed;
      if (tex.scaledTiles[i] == Tile::Opaque)
        tex.scaledOpaqueArea += static_cast<long>(box.right - box.left) * (box.bottom - box.top);
    }
}

void Renderer::drawScaledTiles(Texture& tex, const eng::DrawCmd& c, double x, double y, double sx, double sy) {
  const auto red = static_cast<std::uint8_t>(eng::colorRed(c.tint));
  const auto green = static_cast<std::uint8_t>(eng::colorGreen(c.tint));
  const auto blue = static_cast<std::uint8_t>(eng::colorBlue(c.tint));
  const std::uint8_t alpha = alphaByte(c.alpha);
  const bool mayCopy =
      alpha == 255 &&
      (!sparePixels_ || static_cast<double>(tex.scaledOpaqueArea) * sx * sy >= kCopyWorthPixels);
  // Corners from these alone, so that parts that meet share their edges exactly.
  auto atX = [&](int px) { return static_cast<float>(x + px * sx); };
  auto atY = [&](int py) { return static_cast<float>(y + py * sy); };
  const int cols = tex.scaledCols, rows = static_cast<int>(tex.scaledTiles.size()) / cols;
  // The parts that are copied and those that are blended, none overlapping
  // another; first those drawn as the picture was last, so that a copy of
  // it just before goes in one draw with them.
  const bool first = sparePixels_ ? tex.copying : true;
  for (const bool copying : {first, !first}) {
    if (copying && !mayCopy) continue;
    partCorners_.clear();
    partIndices_.clear();
    for (int r = 0; r < rows; ++r)
      for (int col = 0; col < cols;) {
        // A run of tiles of one kind whose parts span the same rows goes as one part.
        const size_t at = static_cast<size_t>(r * cols + col);
        const Tile kind = tex.scaledTiles[at];
        const Box& shape = tex.scaledShapes[at];
        int end = col + 1;
        for (; end < cols; ++end) {
          const size_t next = static_cast<size_t>(r * cols + end);
          if (tex.scaledTiles[next] != kind || tex.scaledShapes[next].top != shape.top ||
              tex.scaledShapes[next].bottom != shape.bottom)
            break;
        }
        if (kind != Tile::Clear && (kind == Tile::Opaque && mayCopy) == copying) {
          Box box{tex.width, tex.height, 0, 0};
          for (int k = col; k < end; ++k) {
            const Box& b = tex.scaledShapes[static_cast<size_t>(r * cols + k)];
            box = {std::min(box.left, b.left), std::min(box.top, b.top), std::max(box.right, b.right),
                   std::max(box.bottom, b.bottom)};
          }
          const int first = static_cast<int>(partCorners_.size());
          for (const auto& [px, py] : {std::pair{box.left, box.top}, std::pair{box.right, box.top},
                                       std::pair{box.right, box.bottom}, std::pair{box.left, box.bottom}})
            partCorners_.push_back(Corner{atX(px), atY(py), red, green, blue, alpha, static_cast<float>(px) / tex.width,
                                          static_cast<float>(py) / tex.height});
          for (int k : {0, 1, 2, 0, 2, 3}) partIndices_.push_back(first + k);
        }
        col = end;
      }
    if (partIndices_.empty()) continue;
    setCopying(tex, copying);
    const Corner& first = partCorners_.front();
    SDL_RenderGeometryRaw(sdl_, tex.texture, &first.x, sizeof(Corner), reinterpret_cast<const SDL_Color*>(&first.r),
                          sizeof(Corner), &first.u, sizeof(Corner), static_cast<int>(partCorners_.size()),
                          partIndices_.data(), static_cast<int>(partIndices_.size()), sizeof(int));
  }
}

void Renderer::drawTiles(Texture& tex, int x, int y, bool mayCopy) {
  const int cols = tex.tileCols;
  const int rows = static_cast<int>(tex.tiles.size()) / cols;
  // Each run of tiles of one kind in a row goes as one copy, of the box
  // around the run's pixels that are not see-through.
  auto eachRun = [&](auto&& draw) {
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols;) {
        const Tile kind = tex.tiles[static_cast<size_t>(r * cols + c)];
        int end = c + 1;
        while (end < cols && tex.tiles[static_cast<size_t>(r * cols + end)] == kind) ++end;
        if (kind != Tile::Clear) {
          Box box{tex.width, tex.height, 0, 0};
          for (int k = c; k < end; ++k) {
            const Box& b = tex.tileShapes[static_cast<size_t>(r * cols + k)];
            box = {std::min(box.left, b.left), std::min(box.top, b.top), std::max(box.right, b.right),
                   std::max(box.bottom, b.bottom)};
          }
          draw(kind, box);
        }
        c = end;
      }
  };
  auto copy = [&](const Box& box) {
    const SDL_Rect src{box.left, box.top, box.right - box.left, box.bottom - box.top};
    const SDL_Rect dst{x + box.left, y + box.top, src.w, src.h};
    SDL_RenderCopy(sdl_, tex.texture, &src, &dst);
  };
  if (!sparePixels_) {
    eachRun([&](Tile kind, const Box& box) {
      setCopying(tex, kind == Tile::Opaque && mayCopy);
      copy(box);
    });
    return;
  }
  // The runs that are copied and those that are blended, none overlapping
  // another: first those drawn as the picture was last, so that a copy of it
  // just before goes in one draw with them, then the others in one more.
  const bool first = tex.copying;
  for (const bool copying : {first, !first}) {
    if (copying && !mayCopy) continue;
    eachRun([&](Tile kind, const Box& box) {
      if ((kind == Tile::Opaque && mayCopy) != copying) return;
      setCopying(tex, copying);
      copy(box);
    });
  }
}

const Renderer::TextTexture* Renderer::textTexture(const eng::DrawCmd& c, int multiple) {
  // The key holds what shapes the rendered pixels. Colour, alpha, position and angle are applied
  // while drawing and stay out, so a fading text reuses one texture. The separators keep font "ab"
  // with text "c" apart from font "a" with text "bc".
  std::string key;
  key.reserve(c.font.size() + c.text.size() + 48);
  key += c.font;
  key += '\x1f';
  key += c.text;
  key += '\x1f';
  key += std::to_string(c.wrapWidth);
  key += '\x1f';
  key += std::to_string(c.lineSep);
  key += static_cast<char>('0' + static_cast<int>(c.halign));
  key += static_cast<char>('0' + static_cast<int>(c.valign));
  key += static_cast<char>('0' + multiple);
  if (auto it = texts_.find(key); it != texts_.end()) {
    // Moves the entry to the front as the most recently used. A splice keeps list iterators valid,
    // so texts_ needs no update.
    lru_.splice(lru_.begin(), lru_, it->second);
    // Failed renderings are cached as well, so they are not attempted again in each frame.
    return it->second->tex.texture ? &it->second->tex : nullptr;
  }

  TextTexture tt;
  tt.multiple = multiple;
  // Lines break where they do at the font's own size, so the layout matches the measurements.
  TTF_Font* base = fonts_.font(c.font);
  TTF_Font* font = multiple == 1 ? base : fonts_.font(c.font, multiple);
  if (base && font) {
    std::vector<std::string> lines = breakLines(base, c.text, c.wrapWidth);
    // A negative separation asks for the font's own line distance. A given one is in units of the
    // base size, so 20 becomes 40 at twice the size.
    const int skip = c.lineSep >= 0 ? static_cast<int>(std::lround(c.lineSep * multiple)) : TTF_FontLineSkip(font);
    // Rendered in white, so that modulate() can give it any colour later.
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Surface*> rendered;
    int width = 0;
    for (const auto& line : lines) {
      // An empty line gets a null entry instead of none, so the lines after it keep their row.
      SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), white);
      rendered.push_back(s);
      if (s) width = std::max(width, s->w);
    }
    // The last line needs its full height and the others only the distance to the next: three
    // lines at distance 40 with a font height of 36 take 2 * 40 + 36 = 116.
    const int height = (static_cast<int>(lines.size()) - 1) * skip + TTF_FontHeight(font);
    SDL_Surface* out = nullptr;
    if (rendered.size() == 1 && rendered[0]) {
      out = rendered[0];
      // The surface now belongs to `out`. Without this reset the loop below would free it before
      // it is made into a texture.
      rendered[0] = nullptr;
    } else if (width > 0 && height > 0) {
      // Transparent white underneath keeps the glyph edges white when lines overlap.
      out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
      if (out) {
        SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
        for (size_t i = 0; i < rendered.size(); ++i) {
          SDL_Surface* s = rendered[i];
          if (!s) continue;
          int x = 0;
          if (c.halign == eng::HAlign::Center) x = (width - s->w) / 2;
          if (c.halign == eng::HAlign::Right) x = width - s->w;
          SDL_Rect dst{x, static_cast<int>(i) * skip, s->w, s->h};
          SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
          SDL_BlitSurface(s, nullptr, out, &dst);
        }
      }
    }
    for (SDL_Surface* s : rendered)
      if (s) SDL_FreeSurface(s);
    if (out) {
      tt.texture = SDL_CreateTextureFromSurface(sdl_, out);
      tt.width = out->w;
      tt.height = out->h;
      SDL_FreeSurface(out);
      if (tt.texture) SDL_SetTextureBlendMode(tt.texture, SDL_BLENDMODE_BLEND);
      // The alignment also decides which point of the whole block lands on the command's position:
      // its left edge, middle or right edge.
      tt.anchorX = c.halign == eng::HAlign::Left ? 0 : c.halign == eng::HAlign::Center ? tt.width / 2.0 : tt.width;
      tt.anchorY = c.valign == eng::VAlign::Top ? 0 : c.valign == eng::VAlign::Middle ? tt.height / 2.0 : tt.height;
    }
  }

  lru_.push_front(TextEntry{key, tt});
  texts_[key] = lru_.begin();
  while (lru_.size() > kTextCacheSize) {
    if (lru_.back().tex.texture) SDL_DestroyTexture(lru_.back().tex.texture);
    // The key is read from the list entry, so the map entry has to go before pop_back() destroys
    // it.
    texts_.erase(lru_.back().key);
    lru_.pop_back();
  }
  return tt.texture ? &lru_.front().tex : nullptr;
}

void Renderer::drawText(const eng::DrawCmd& c, const Mapping& m) {
  if (c.text.empty() || c.alpha <= 0) return;
  double sx = c.scaleX * m.scaleX, sy = c.scaleY * m.scaleY;
  if (sx == 0 || sy == 0) return;
  // A text drawn much larger than its font is rendered from a larger font, not stretched.
  const double larger = std::max(std::abs(sx), std::abs(sy));
  const int multiple = std::clamp(static_cast<int>(std::ceil(larger - 0.25)), 1, 4);
  const TextTexture* t = textTexture(c, multiple);
  if (!t) return;
  sx /= t->multiple;
  sy /= t->multiple;
  const double px = m.offX + c.x * m.scaleX, py = m.offY + c.y * m.scaleY;
  double l, tp, r, b;
  bounds(t->width, t->height, t->anchorX, t->anchorY, px, py, sx, sy, c.angle, l, tp, r, b);
  if (!visible(l, tp, r, b)) return;
  modulate(t->texture, c.color, c.alpha);
  place(sdl_, t->texture, t->width, t->height, t->anchorX, t->anchorY, px, py, sx, sy, c.angle, turnedShift());
  ++drawn_;
}

void Renderer::drawRect(const eng::DrawCmd& c, const Mapping& m) {
  if (c.alpha <= 0) return;
  double x1 = m.offX + c.x * m.scaleX, y1 = m.offY + c.y * m.scaleY;
  double x2 = m.offX + c.x2 * m.scaleX, y2 = m.offY + c.y2 * m.scaleY;
  // The corners may come in any order, while visible() and SDL's rectangle need the smaller one
  // first.
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (!visible(x1, y1, x2, y2)) return;
  // Set each time because clear() can leave the renderer in the mode without blending, and a
  // translucent rectangle would then be drawn solid.
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(sdl_, static_cast<Uint8>(eng::colorRed(c.color)),
                         static_cast<Uint8>(eng::colorGreen(c.color)), static_cast<Uint8>(eng::colorBlue(c.color)),
                         alphaByte(c.alpha));
  SDL_FRect rect{static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2 - x1),
                 static_cast<float>(y2 - y1)};
  if (c.outline) {
    SDL_RenderDrawRectF(sdl_, &rect);
  } else {
    SDL_RenderFillRectF(sdl_, &rect);
  }
  ++drawn_;
}

}  // namespace plat
