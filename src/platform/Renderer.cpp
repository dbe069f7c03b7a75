#include "platform/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace plat {

View View::of(const eng::Scene& scene) {
  View v;
  v.camera = scene.shownCamera();
  v.viewport = scene.viewport();
  v.background = scene.backgroundColor;
  return v;
}

Renderer::Renderer(SDL_Renderer* sdl, const assets::Catalogue& catalogue, const FontBook& fonts)
    : sdl_(sdl), catalogue_(catalogue), fonts_(fonts) {}

Renderer::~Renderer() {
  for (auto& [def, frames] : sprites_)
    for (SDL_Texture* t : frames)
      if (t) SDL_DestroyTexture(t);
  for (auto& e : lru_)
    if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
}

namespace {

Uint8 alphaByte(double alpha) {
  return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

void modulate(SDL_Texture* t, eng::Color c, double alpha) {
  SDL_SetTextureColorMod(t, static_cast<Uint8>(eng::colorRed(c)), static_cast<Uint8>(eng::colorGreen(c)),
                         static_cast<Uint8>(eng::colorBlue(c)));
  SDL_SetTextureAlphaMod(t, alphaByte(alpha));
}

// Copies a texture so that `anchor` (in texture pixels) lands on (px, py),
// scaled (negative mirrors) and turned counterclockwise about the anchor.
void place(SDL_Renderer* r, SDL_Texture* t, int w, int h, double anchorX, double anchorY, double px,
           double py, double sx, double sy, double angle) {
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
  // The game turns counterclockwise, SDL clockwise.
  SDL_RenderCopyExF(r, t, nullptr, &dst, -angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

// Screen bounds of a w x h picture placed as above; a turned one gets the
// circle its corners sweep, which is cheap and never too small.
void bounds(int w, int h, double anchorX, double anchorY, double px, double py, double sx, double sy,
            double angle, double& l, double& t, double& r, double& b) {
  const double ax = std::abs(sx), ay = std::abs(sy);
  const double ox = (sx >= 0 ? anchorX : w - anchorX) * ax;
  const double oy = (sy >= 0 ? anchorY : h - anchorY) * ay;
  if (angle == 0) {
    l = px - ox;
    t = py - oy;
    r = l + w * ax;
    b = t + h * ay;
    return;
  }
  const double rad = std::hypot(std::max(ox, w * ax - ox), std::max(oy, h * ay - oy));
  l = px - rad;
  t = py - rad;
  r = px + rad;
  b = py + rad;
}

}  // namespace

bool Renderer::visible(double left, double top, double right, double bottom) const {
  return right > clipLeft_ && left < clipRight_ && bottom > clipTop_ && top < clipBottom_;
}

void Renderer::setClip(bool toView) {
  if (toView == clipped_) return;
  clipped_ = toView;
  if (toView) {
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

void Renderer::draw(const View& view, const eng::DrawList& list, const eng::DrawList* overlay) {
  drawn_ = 0;
  view_ = view.viewport;
  clipped_ = true;  // force the reset below
  setClip(false);
  const eng::Color bg = view.background;
  SDL_SetRenderDrawColor(sdl_, static_cast<Uint8>(eng::colorRed(bg)), static_cast<Uint8>(eng::colorGreen(bg)),
                         static_cast<Uint8>(eng::colorBlue(bg)), 255);
  SDL_RenderClear(sdl_);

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

  auto run = [&](const std::vector<eng::DrawCmd>& cmds) {
    for (const auto& c : cmds) {
      const Mapping& m = c.screenSpace ? screen : scene;
      setClip(!c.screenSpace && !viewFillsScreen);
      switch (c.kind) {
        case eng::DrawCmd::Kind::Sprite: drawSprite(c, m); break;
        case eng::DrawCmd::Kind::Text: drawText(c, m); break;
        case eng::DrawCmd::Kind::Rect: drawRect(c, m); break;
      }
    }
  };
  run(list.cmds());
  run(list.inFront());
  if (overlay) run(overlay->cmds());
  setClip(false);
}

SDL_Texture* Renderer::makeTexture(const assets::Image& img) {
  if (img.width <= 0 || img.height <= 0 || img.pixels.size() < static_cast<size_t>(img.width) * img.height)
    return nullptr;
  SDL_Texture* t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, img.pixels.data(), img.width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  ++spriteTextures_;
  return t;
}

SDL_Texture* Renderer::spriteTexture(const eng::SpriteDef& def, int frame) {
  auto& frames = sprites_[&def];
  if (frames.empty()) frames.assign(static_cast<size_t>(std::max(1, def.frames)), nullptr);
  if (frame < 0 || static_cast<size_t>(frame) >= frames.size()) return nullptr;
  SDL_Texture*& slot = frames[static_cast<size_t>(frame)];
  if (slot) return slot;
  if (size_t i = 0; pictures_ && pictures_->find(def, frame, i) && pictures_->ready(i)) {
    slot = makeTexture(pictures_->take(i));
    return slot;
  }
  ++paintedOnDemand_;
  slot = makeTexture(catalogue_.paint(def.name, frame));
  return slot;
}

bool Renderer::uploadPrepared(double budgetMs) {
  if (!pictures_) return true;
  const Uint64 start = SDL_GetPerformanceCounter();
  const double perMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
  for (; uploaded_ < pictures_->size(); ++uploaded_) {
    if (!pictures_->ready(uploaded_)) return false;
    if (static_cast<double>(SDL_GetPerformanceCounter() - start) >= budgetMs * perMs) return false;
    spriteTexture(pictures_->def(uploaded_), pictures_->frame(uploaded_));
    pictures_->take(uploaded_);  // painted on first draw already: the copy goes
  }
  return true;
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
  SDL_Texture* tex = spriteTexture(d, frame);
  if (!tex) return;
  modulate(tex, c.tint, c.alpha);
  place(sdl_, tex, d.width, d.height, d.originX, d.originY, px, py, sx, sy, c.angle);
  ++drawn_;
}

const Renderer::TextTexture* Renderer::textTexture(const eng::DrawCmd& c, int multiple) {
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
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->tex.texture ? &it->second->tex : nullptr;
  }

  TextTexture tt;
  tt.multiple = multiple;
  // Lines break where they do at the font's own size, so the layout matches the measurements.
  TTF_Font* base = fonts_.font(c.font);
  TTF_Font* font = multiple == 1 ? base : fonts_.font(c.font, multiple);
  if (base && font) {
    std::vector<std::string> lines = breakLines(base, c.text, c.wrapWidth);
    const int skip = c.lineSep >= 0 ? static_cast<int>(std::lround(c.lineSep * multiple)) : TTF_FontLineSkip(font);
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Surface*> rendered;
    int width = 0;
    for (const auto& line : lines) {
      SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), white);
      rendered.push_back(s);
      if (s) width = std::max(width, s->w);
    }
    const int height = (static_cast<int>(lines.size()) - 1) * skip + TTF_FontHeight(font);
    SDL_Surface* out = nullptr;
    if (rendered.size() == 1 && rendered[0]) {
      out = rendered[0];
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
      tt.anchorX = c.halign == eng::HAlign::Left ? 0 : c.halign == eng::HAlign::Center ? tt.width / 2.0 : tt.width;
      tt.anchorY = c.valign == eng::VAlign::Top ? 0 : c.valign == eng::VAlign::Middle ? tt.height / 2.0 : tt.height;
    }
  }

  lru_.push_front(TextEntry{key, tt});
  texts_[key] = lru_.begin();
  while (lru_.size() > kTextCacheSize) {
    if (lru_.back().tex.texture) SDL_DestroyTexture(lru_.back().tex.texture);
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
  place(sdl_, t->texture, t->width, t->height, t->anchorX, t->anchorY, px, py, sx, sy, c.angle);
  ++drawn_;
}

void Renderer::drawRect(const eng::DrawCmd& c, const Mapping& m) {
  if (c.alpha <= 0) return;
  double x1 = m.offX + c.x * m.scaleX, y1 = m.offY + c.y * m.scaleY;
  double x2 = m.offX + c.x2 * m.scaleX, y2 = m.offY + c.y2 * m.scaleY;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (!visible(x1, y1, x2, y2)) return;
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
