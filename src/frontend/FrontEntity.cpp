#include "frontend/FrontEntity.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"

namespace frontend {

namespace {
constexpr double kVeilOpacity = 0.75;
}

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
  drawSprite(name, frame, right - (s->width - s->originX) * scale, midY + (s->originY - s->height / 2.0) * scale,
             scale, scale);
}

void FrontEntity::drawCentred(const std::string& name, int frame, double cx, double cy, double scale) const {
  const eng::SpriteDef* s = game().sprites().find(name);
  if (!s) return;
  drawSprite(name, frame, cx + (s->originX - s->width / 2.0) * scale,
             cy + (s->originY - s->height / 2.0) * scale, scale, scale);
}

void FrontEntity::drawVeil() const {
  const eng::Camera& cam = scene().shownCamera();
  drawRect(cam.x, cam.y, cam.x + cam.width, cam.y + cam.height, eng::kDarkGrey, kVeilOpacity);
}

double FrontEntity::lineHeight(const std::string& font) const { return game().textMetrics().lineHeight(font); }

}  // namespace frontend

namespace frontend {

std::string wholeNumberText(double value) { return std::to_string(static_cast<long long>(std::llround(value))); }

}  // namespace frontend
