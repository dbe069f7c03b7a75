/*
 * Gives the front end its shared behaviour: one click lock, riding on a host, the eased drop of
 * boards, and text and sprites placed by their measured size. The lock and the host links live in
 * gs(), so separate entities see the same state. followHost records the link that drawnShiftY
 * later reads, which draws a rider along with its board's slide.
 */
#include "frontend/FrontEntity.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"

namespace frontend {

namespace {
constexpr double kVeilOpacity = 0.75;
}

// With room 300, minScale 0.75 and maxScale 1, a width of 200 gives scale 1 and offset 50. A width
// of 500 gives 0.75 and offset -37.5, so the text overhangs both sides alike. Zero width takes
// maxScale and avoids the division.
LabelFit fitLabel(double textWidth, double room, double minScale, double maxScale) {
  LabelFit fit;
  fit.scale = textWidth > 0 ? std::clamp(room / textWidth, minScale, maxScale) : maxScale;
  fit.offset = (room - textWidth * fit.scale) / 2;
  return fit;
}

bool FrontEntity::takeClick() const {
  if (gs().UICanClick != 0) return false;
  gs().UICanClick = 1;
  return true;
}

bool FrontEntity::followHost(const eng::Entity* host, double dx, double dy) {
  // The shorter overload tests for null and may destroy this entity, so x is set only after it
  // succeeds.
  if (!followHost(host, dy)) return false;
  x = host->x + dx;
  return true;
}

bool FrontEntity::followHost(const eng::Entity* host, double dy) {
  if (!host) {
    destroy();
    return false;
  }
  y = host->y + dy;
  gs().effects.follow(id(), host->id());
  return true;
}

// Drawn where its host is drawn: a sign rides its board's eased slide.
double FrontEntity::drawnShiftY() const {
  // The host is looked up by id, so one that has gone gives 0. A host riding on another passes the
  // shift down the chain.
  const std::uint64_t host = gs().effects.hostOf(id());
  if (host == 0) return 0;
  const eng::Entity* h = scene().find(host);
  return h && h->alive() ? h->drawnShiftY() : 0;
}

// How far ahead of a steady slide from `from` to `to` its eased picture is:
// quick at first, settling gently onto the resting line.
double easedSlideShift(double y, double from, double to) {
  // From -10 to 660 at y 325, p is 0.5 and eased 0.875, so the picture runs 251.25 ahead. Both
  // ends give 0, so the slide starts and stops without a jump.
  const double span = to - from;
  if (span <= 0 || y >= to) return 0;
  const double p = std::clamp((y - from) / span, 0.0, 1.0);
  const double eased = 1 - (1 - p) * (1 - p) * (1 - p);
  return (eased - p) * span;
}

double DropBoard::drawnShiftY() const { return easedSlideShift(y, ystart, kRestY); }

void DropBoard::onUpdate() {
  // From -10, the 26th update brings y to 640, the 27th to 665, and the 28th sets it to exactly
  // 660.
  if (y < kRestY)
    y += kDropStep;
  else
    y = kRestY;
  if (!stillOpen()) destroy();
}

void FrontEntity::drawLabel(double px, double py, const std::string& text, eng::Color color, double scale,
                            double wrap, double sep) const {
  drawShadowedText(px, py, text, kLabelFont, color, scale, 0, kLabelShadow, wrap, sep);
}

void FrontEntity::drawFittedLabel(const std::string& text, double left, double top, double room,
                                  double minScale, eng::Color color, double maxScale, const char* font,
                                  double shadow) const {
  if (text.empty()) return;
  const LabelFit fit = fitLabel(textWidth(font, text), room, minScale, maxScale);
  // Shrunk labels stay on the sign's middle line.
  const double drop = lineHeight(font) * (1 - fit.scale) / 2;
  drawShadowedText(left + fit.offset, top + drop, text, font, color, fit.scale, 0, shadow);
}

void FrontEntity::drawAtRightEnd(const std::string& name, int frame, double right, double midY,
                                 double scale) const {
  const eng::SpriteDef* s = game().sprites().find(name);
  if (!s) return;
  drawSprite(name, frame, right - (s->width - s->originX) * scale,
             midY + (s->originY - s->height / 2.0) * scale, scale, scale);
}

void FrontEntity::drawCentred(const std::string& name, int frame, double cx, double cy, double scale) const {
  const eng::SpriteDef* s = game().sprites().find(name);
  if (!s) return;
  drawSprite(name, frame, cx + (s->originX - s->width / 2.0) * scale,
             cy + (s->originY - s->height / 2.0) * scale, scale, scale);
}

void FrontEntity::drawNameUnder(const std::string& name) const {
  constexpr double kScale = 0.75, kGap = 8, kOverhang = 40, kShadow = 3;
  const eng::SpriteDef* s = sprite();
  if (!s || name.empty()) return;
  const double w = textWidth(kLabelFont, name);
  // A sprite 200 wide leaves room for 280, so a name 400 wide is drawn at 0.7. The floor of 1
  // under the width avoids dividing by zero.
  const double scale = std::min(kScale, (s->width + 2 * kOverhang) / std::max(1.0, w));
  const double cx = x - s->originX + s->width / 2.0;
  drawShadowedText(cx - w * scale / 2, y - s->originY + s->height + kGap, name, kLabelFont, eng::kWhite, scale, 0,
                   kShadow);
}

// The veil covers the view wherever the popup over it is drawn.
void FrontEntity::drawVeil() const {
  const eng::Camera& cam = scene().shownCamera();
  const double shift = drawnShiftY();
  // The shift is taken off here because drawing adds it back; otherwise the veil would slide with
  // its popup and bare part of the view.
  drawRect(cam.x, cam.y - shift, cam.x + cam.width, cam.y + cam.height - shift, eng::kDarkGrey, kVeilOpacity);
}

double FrontEntity::lineHeight(const std::string& font) const {
  return game().textMetrics().lineHeight(font);
}

// Greedy, word by word, as the renderer breaks them.
double FrontEntity::wrappedWidth(const std::string& font, const std::string& text, double wrap) const {
  double widest = 0;
  size_t start = 0;
  // Running up to and including size() gives empty text, or a trailing line break, its own empty
  // paragraph.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string para = text.substr(start, end - start);
    start = end + 1;
    if (wrap < 0 || textWidth(font, para) <= wrap) {
      widest = std::max(widest, textWidth(font, para));
      continue;
    }
    std::string line;
    size_t pos = 0;
    while (pos <= para.size()) {
      size_t sp = para.find(' ', pos);
      if (sp == std::string::npos) sp = para.size();
      const std::string word = para.substr(pos, sp - pos);
      const std::string longer = pos == 0 ? word : line + " " + word;
      // The first word is never tested, so a word wider than wrap keeps its own line and the
      // result can exceed wrap. At one unit a letter and wrap 10, "aaa bbbb ccccc" breaks before
      // "ccccc" and gives 8.
      if (pos != 0 && textWidth(font, longer) > wrap) {
        widest = std::max(widest, textWidth(font, line));
        line = word;
      } else {
        line = longer;
      }
      pos = sp + 1;
    }
    widest = std::max(widest, textWidth(font, line));
  }
  return widest;
}

}  // namespace frontend

namespace frontend {

std::string wholeNumberText(double value) {
  // Halves round away from zero: 149.5 becomes "150".
  return std::to_string(static_cast<long long>(std::llround(value)));
}

}  // namespace frontend
