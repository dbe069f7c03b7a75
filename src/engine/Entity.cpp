/*
 * Carries out the parts of an entity that need its game: sprite look-up, timers, removal and
 * drawing. An entity may be built before it has a game, so sprite and mask names are kept for
 * later, while timers in seconds, drawing and measuring need the game already. Running timers and
 * animated sprites are reported to the scene, which keeps lists of them. The drawing helpers turn
 * their arguments into commands in the game's draw list and add nothing while that list is
 * discarding.
 */
#include "engine/Entity.h"

#include <algorithm>
#include <cmath>

#include "engine/Game.h"

namespace eng {

Scene& Entity::scene() const { return game_->scene(); }

void Entity::interestsAdded() { game_->scene().noteInterests(*this); }

void Entity::listTimer() { game_->scene().noteTimer(*this); }

void Entity::setSprite(std::string_view name) {
  spriteName_ = name;
  if (!game_) return;
  const SpriteDef* s = game_->sprites().find(name);
  // The animation restarts only when the sprite really changes, so setting the same one every
  // frame lets it run on.
  if (s != sprite_) imageIndex = 0;
  sprite_ = s;
  if (!animListed_ && animates()) game_->scene().noteAnimated(*this);
}

void Entity::setMask(std::string_view name) {
  maskName_ = name;
  if (game_) mask_ = game_->sprites().find(name);
}

int Entity::wrappedFrame() const {
  // frame() comes here only with more than one frame, so n is not zero. Flooring matters below
  // zero: -0.5 becomes -1 and, with 4 frames, wraps to 3, where truncation would give 0.
  const int n = sprite_->frames;
  int f = static_cast<int>(std::floor(imageIndex)) % n;
  return f < 0 ? f + n : f;
}

void Entity::setTimer(int i, double seconds, TimerRate rate) {
  // Seconds become frames once, at the rate of this moment: 0.5 s at 60 fps is 30 frames, whatever
  // the rate does later.
  const double fps = rate == TimerRate::Measured ? game_->measuredFps() : game_->targetFps();
  setTimerFrames(i, static_cast<int>(std::lround(seconds * fps)));
}

void Entity::setTimerFrames(int i, int frames) {
  // A timer set to nothing still fires, in the next timer step.
  timers_.at(static_cast<size_t>(i)) = std::max(frames, 1);
  timerRunning();
}

bool Entity::overlaps(const Entity& other) const {
  auto a = box();
  auto b = other.box();
  return a && b && a->overlaps(*b);
}

void Entity::destroy() {
  if (removed_) return;
  // Set before onDestroy runs, so a destroy() from within that callback returns at once instead of
  // recursing.
  removed_ = true;
  if (game_) game_->scene().anyRemoved_ = true;
  onDestroy();
}

DrawList& Entity::drawList() const { return game_->drawList(); }

namespace {
constexpr double kPressDrop = 3;
constexpr double kPressShade = 0.85;

Color shaded(Color c, double k) {
  // Each channel is scaled and truncated on its own, 255 * 0.85 = 216.75 becoming 216. k must stay
  // within 0 to 1, or a channel spills into the next.
  auto ch = [&](int shift) { return static_cast<Color>(((c >> shift) & 0xFF) * k) << shift; };
  return (c & 0xFF000000u) | ch(16) | ch(8) | ch(0);
}
}  // namespace

void Entity::drawSelf() const {
  if (!sprite_ || drawList().discarding()) return;
  if (showsPress() && heldDown()) {
    drawSprite(sprite_, frame(), x, y + kPressDrop, scaleX, scaleY, angle, shaded(tint, kPressShade), alpha);
    return;
  }
  drawSprite(sprite_, frame(), x, y, scaleX, scaleY, angle, tint, alpha);
}

bool Entity::heldDown() const {
  for (const auto& [finger, f] : game_->fingers()) {
    double downX = 0, downY = 0, nowX = 0, nowY = 0;
    scene().screenToScene(f.downX, f.downY, downX, downY);
    scene().screenToScene(f.x, f.y, nowX, nowY);
    // Both points must lie on the entity, so a finger that slid on from elsewhere does not count.
    // Both are tested against the box as it is now, not as it was at the press.
    if (containsPoint(downX, downY) && containsPoint(nowX, nowY)) return true;
  }
  return false;
}

void Entity::drawSprite(std::string_view name, int f, double px, double py, double sx, double sy, double ang,
                        Color tintColor, double opacity) const {
  // Most entities draw the same picture frame after frame: the name is
  // compared with the last one's before it is looked up.
  if (!lastDrawn_ || lastDrawn_->name != name) lastDrawn_ = game_->sprites().find(name);
  drawSprite(lastDrawn_, f, px, py, sx, sy, ang, tintColor, opacity);
}

void Entity::drawSprite(const SpriteDef* s, int f, double px, double py, double sx, double sy, double ang,
                        Color tintColor, double opacity) const {
  if (!s || drawList().discarding()) return;
  // The command may still hold an earlier sprite's values, so a field left unset below would show
  // stale data.
  DrawCmd& c = drawList().nextSprite();
  c.kind = DrawCmd::Kind::Sprite;
  c.screenSpace = false;
  c.sprite = s;
  // Wrapped into the sprite's frames; most are in range already (no division then).
  c.frame = f >= 0 && f < s->frames ? f : s->frames > 0 ? ((f % s->frames) + s->frames) % s->frames : 0;
  c.x = px;
  c.y = py + drawnShiftY();
  c.scaleX = sx;
  c.scaleY = sy;
  c.angle = ang;
  c.tint = tintColor;
  c.alpha = opacity;
}

void Entity::drawText(double px, double py, const std::string& text, const std::string& font, Color color,
                      double scale, double ang, double wrap, double sep, HAlign ha, VAlign va,
                      double opacity) const {
  if (drawList().discarding()) return;
  drawList().add(
      textCmd(px, py + drawnShiftY(), text, font, color, scale, scale, ang, wrap, sep, ha, va, opacity));
}

void Entity::drawStretchedText(double px, double py, const std::string& text, const std::string& font,
                               Color color, double sx, double sy, double wrap, double opacity) const {
  if (drawList().discarding()) return;
  drawList().add(textCmd(px, py + drawnShiftY(), text, font, color, sx, sy, 0, wrap, -1, HAlign::Left,
                         VAlign::Top, opacity));
}

DrawCmd Entity::textCmd(double px, double py, const std::string& text, const std::string& font, Color color,
                        double sx, double sy, double ang, double wrap, double sep, HAlign ha, VAlign va,
                        double opacity) {
  DrawCmd c;
  c.kind = DrawCmd::Kind::Text;
  c.x = px;
  c.y = py;
  c.text = text;
  c.font = font;
  c.color = color;
  c.scaleX = sx;
  c.scaleY = sy;
  c.angle = ang;
  c.wrapWidth = wrap;
  c.lineSep = sep;
  c.halign = ha;
  c.valign = va;
  c.alpha = opacity;
  return c;
}

void Entity::drawShadowedText(double px, double py, const std::string& text, const std::string& font,
                              Color color, double scale, double ang, double offset, double wrap, double sep,
                              HAlign ha, VAlign va) const {
  if (drawList().discarding()) return;
  // The shadow is added first so that the text lies over it; drawText shifts both by
  // drawnShiftY().
  drawText(px + offset, py + offset, text, font, kBlack, scale, ang, wrap, sep, ha, va);
  drawText(px, py, text, font, color, scale, ang, wrap, sep, ha, va);
}

void Entity::drawRect(double x1, double y1, double x2, double y2, Color color, double opacity,
                      bool outline) const {
  if (drawList().discarding()) return;
  DrawCmd c;
  c.kind = DrawCmd::Kind::Rect;
  c.x = x1;
  // Both edges take the shift, so the rectangle moves without changing height.
  c.y = y1 + drawnShiftY();
  c.x2 = x2;
  c.y2 = y2 + drawnShiftY();
  c.color = color;
  c.alpha = opacity;
  c.outline = outline;
  drawList().add(std::move(c));
}

double Entity::textWidth(const std::string& font, const std::string& text) const {
  // This is the unscaled width; text drawn larger or smaller needs it multiplied by the horizontal
  // scale.
  return game_->textMetrics().width(font, text);
}

}  // namespace eng
