#include "core/GameEntity.h"

#include <algorithm>

namespace {
constexpr const char* kBadgeEnd = "fx_BadgeEnd";
constexpr double kBadgeEndHeight = 64;
constexpr double kPadX = 14, kPadY = 2;
constexpr const char* kPuff = "fx_Puff";
constexpr const char* kSpark = "fx_Spark";
}  // namespace

void GameEntity::drawBadge(double left, double top, double width, double height, double opacity) const {
  // Round ends of half the height each, a plain middle between them.
  const double endScale = height / kBadgeEndHeight;
  const double endW = height / 2;
  const double middle = std::max(0.0, width - 2 * endW);
  drawSprite(kBadgeEnd, 0, left, top, endScale, endScale, 0, kBadgeColor, opacity);
  if (middle > 0) drawRect(left + endW, top, left + endW + middle, top + height, kBadgeColor, opacity);
  drawSprite(kBadgeEnd, 1, left + endW + middle, top, endScale, endScale, 0, kBadgeColor, opacity);
}

void GameEntity::drawBadgeBehind(double px, double py, const std::string& text, const std::string& font,
                                 double scale, double opacity) const {
  if (text.empty()) return;
  const double w = textWidth(font, text) * scale;
  const double h = game().textMetrics().lineHeight(font) * scale;
  drawBadge(px - kPadX, py - kPadY, w + 2 * kPadX, h + 2 * kPadY, opacity);
}

void GameEntity::drawParticles() const {
  Effects& fx = gs().effects;
  for (const Particle& p : fx.particles) {
    if (p.kind == Particle::Kind::None || p.owner != id()) continue;
    const double t = p.age / p.life;
    const double ease = 1 - (1 - t) * (1 - t);
    if (p.kind == Particle::Kind::Puff) {
      const double s = p.size * (0.6 + 0.8 * ease);
      drawSprite(kPuff, 0, p.x, p.y, s, s, 0, p.tint, 0.8 * (1 - t));
    } else {
      const double s = p.size * (1 - 0.5 * t);
      drawSprite(kSpark, 0, p.x, p.y, s, s, t * 90, p.tint, 1 - t * t);
    }
  }
  fx.age(id());
}
