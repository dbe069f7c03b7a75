/*
 * Drawing helpers shared by the game's entities: badges behind text, the celebration ribbon,
 * particles, the tap hint and a runner's squash, dust and shake. What must last from one frame to
 * the next is kept in the Effects of the global state under the entity's id, so the methods here
 * can be const. Several of them also move that state on by a frame as they draw, so each belongs
 * once in an entity's drawing of a frame. runnerJuice merely starts dust; it shows when the same
 * entity calls drawParticles.
 */
#include "core/GameEntity.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* kBadge = "fx_Badge";
constexpr double kBadgeHeight = 64;
constexpr int kBadgeFrames = 15;
constexpr double kPadX = 14, kPadY = 2;
constexpr const char* kPuff = "fx_Puff";
constexpr const char* kSpark = "fx_Spark";
// A runner's squash and stretch, and the shake of a loss.
constexpr double kSquashFrames = 8, kSquash = 0.16;
constexpr double kShakeTurns = 40, kShakePixels = 7, kFlashOpacity = 0.25;
// The tap hint: shown fully this long, then faded over the rest.
constexpr double kHintHold = 50, kHintFade = 25;
constexpr double kHintTint = 0.22, kHintInset = 10;
// Beside the middle of the zone, where its goat usually is.
constexpr double kFingerDx = 130;
constexpr eng::Color kHintColors[] = {0xFFE9B0, 0xB0F0FF};  // pale blue, pale gold
}  // namespace

void GameEntity::findGs() const { gs_ = &game().service<GlobalState>(); }

void GameEntity::findPlatform() const { platform_ = &game().service<plat::Platform>(); }

void GameEntity::drawBadge(double left, double top, double width, double height, double opacity,
                           eng::Color color) const {
  // The pill of the nearest shape, stretched the rest of the way.
  const double ratio = width / std::max(1.0, height);
  // Frame n is 1 + n/2 times as wide as high. A 200 by 50 badge has ratio 4 and takes frame 6, 256
  // wide, so both scales come to 0.78 and the round ends keep their shape.
  const int frame = std::clamp(static_cast<int>(std::lround((ratio - 1) * 2)), 0, kBadgeFrames - 1);
  const double frameW = kBadgeHeight * (1 + frame * 0.5);
  drawSprite(kBadge, frame, left, top, width / frameW, height / kBadgeHeight, 0, color, opacity);
}

void GameEntity::drawBadgeBehind(double px, double py, const std::string& text, const std::string& font,
                                 double scale, double opacity, eng::Color color) const {
  if (text.empty()) return;
  const double w = textWidth(font, text) * scale;
  const double h = game().textMetrics().lineHeight(font) * scale;
  // px and py are the text's own corner; the badge grows outwards from it and the text need not
  // move.
  drawBadge(px - kPadX, py - kPadY, w + 2 * kPadX, h + 2 * kPadY, opacity, color);
}

namespace {
constexpr const char* kCelebrationFont = "fnt_SignUI_A";
constexpr double kCelebrationPadX = 22;
}  // namespace

double GameEntity::celebrationWidth(const std::string& text, double scale) const {
  // The settled width, padding scaled along with the text as in drawCelebration: 100 wide at scale
  // 0.75 gives 108. PlayButton places its ribbon by it. The pop and the breathing go slightly
  // beyond.
  return (textWidth(kCelebrationFont, text) + 2 * kCelebrationPadX) * scale;
}

void GameEntity::drawCelebration(double cx, double cy, const std::string& text, double age, double scale) const {
  constexpr const char* kFont = kCelebrationFont;
  constexpr eng::Color kGold = 0x3AC5F4, kInk = 0x08223A;  // blue, green, red
  constexpr double kPopFrames = 12;
  Effects& fx = gs().effects;
  // An exact test, so the sparks go off on the frame whose age is 0. A caller may start below 0 to
  // delay them, as PlayButton does until its panel is in.
  if (age == 0) {
    fx.burst(id(), cx, cy, 26, kGold);
    fx.burst(id(), cx, cy, 12, eng::kWhite);
  }
  // Ahead of the return below, so sparks already out keep moving when there are no words to show.
  drawParticles();
  if (age < 0 || text.empty()) return;
  // Pops in past its size and settles, then breathes a little.
  const double t = std::min(1.0, age / kPopFrames);
  const double u = t - 1;
  // Runs from 0 at age 0 through about 1.09 at age 6 back to 1 at age 12.
  const double pop = 1 + 2.7 * u * u * u + 1.7 * u * u;
  // The sine starts from 0 at age 12, so the breathing takes over without a jump.
  const double s = scale * (t < 1 ? pop : 1 + 0.04 * std::sin((age - kPopFrames) * 0.12));
  const double w = textWidth(kFont, text) * s;
  const double h = game().textMetrics().lineHeight(kFont) * s;
  const double padX = kCelebrationPadX * s, padY = 6 * s;
  drawBadge(cx - w / 2 - padX + 4, cy - h / 2 - padY + 5, w + 2 * padX, h + 2 * padY, 0.35, kInk);
  drawBadge(cx - w / 2 - padX, cy - h / 2 - padY, w + 2 * padX, h + 2 * padY, 1, kGold);
  drawText(cx - w / 2, cy - h / 2, text, kFont, kInk, s);
}

// Ages this entity's particles as well as drawing them; a second call in the same frame would run
// them at double speed. drawCelebration already makes the call.
void GameEntity::drawParticles() const {
  gs().effects.drawAndAge(id(), [this](const Particle& p) {
    const double t = p.age / p.life;
    const double ease = 1 - (1 - t) * (1 - t);
    if (p.kind == Particle::Kind::Puff) {
      const double s = p.size * (0.6 + 0.8 * ease);
      drawSprite(kPuff, 0, p.x, p.y, s, s, 0, p.tint, 0.8 * (1 - t));
    } else {
      const double s = p.size * (1 - 0.5 * t);
      drawSprite(kSpark, 0, p.x, p.y, s, s, t * 90, p.tint, 1 - t * t);
    }
  });
}

void GameEntity::drawTapHint(bool live, double flipFinger) const {
  HintLook& h = gs().effects.hint(id());
  const double now = static_cast<double>(game().frame());
  if (!live) {
    // Forgetting the start lets the hint play afresh when the zone is live again; otherwise it
    // stays gone after 75 frames.
    h.since = -1;
    return;
  }
  if (h.since < 0) h.since = now;
  const double age = now - h.since;
  if (age >= kHintHold + kHintFade) return;
  const auto b = box();
  if (!b) return;
  // At age 60 fade is 0.6, which the easing below turns into an opacity of about 0.65.
  const double fade = age < kHintHold ? 1 : 1 - (age - kHintHold) / kHintFade;
  const double opacity = fade * fade * (3 - 2 * fade);  // eased out
  const eng::Color tint = kHintColors[(static_cast<long>(b->left) / 64 + static_cast<long>(b->top) / 64) % 2];
  auto rect = [&](eng::Color color, double a, bool outline) {
    eng::DrawCmd c;
    c.kind = eng::DrawCmd::Kind::Rect;
    c.x = b->left + kHintInset;
    c.y = b->top + kHintInset;
    c.x2 = b->right - kHintInset;
    c.y2 = b->bottom - kHintInset;
    c.color = color;
    c.alpha = a;
    c.outline = outline;
    drawList().addInFront(c);
  };
  auto picture = [&](const char* name, double px, double py, double sx, double sy, double a) {
    eng::DrawCmd c;
    c.sprite = game().sprites().find(name);
    // A missing picture is left out and the rest of the hint still shows.
    if (!c.sprite) return;
    c.x = px;
    c.y = py;
    c.scaleX = sx;
    c.scaleY = sy;
    c.alpha = a;
    drawList().addInFront(c);
  };
  rect(tint, kHintTint * opacity, false);
  rect(0xFFFFFF, 0.5 * opacity, true);
  // The finger taps twice a second; a ring spreads from each tap.
  const double cx = (b->left + b->right) / 2, cy = (b->top + b->bottom) / 2;
  const double beat = std::fmod(age, 30) / 30;
  // One dip, down and back, in the first quarter of the beat, then rest. A flipFinger of -1
  // mirrors the finger and turns the dip upwards.
  const double press = beat < 0.25 ? std::sin(beat / 0.25 * 3.14159265) : 0;
  const double ring = 0.5 + beat;
  const double fx = cx + kFingerDx;
  picture("fx_TapRing", fx, cy, ring, ring, opacity * (1 - beat));
  picture("fx_Finger", fx + 10, cy + 6 + 10 * press * flipFinger, 1, flipFinger, opacity);
}

// Changes sx and sy in place, so it has to run before the caller draws its picture with them.
void GameEntity::runnerJuice(bool onGround, double lossMark, double& sx, double& sy, double up, double drift,
                             const eng::Box* ownArea) const {
  Effects& fx = gs().effects;
  const double now = static_cast<double>(game().frame());
  // An entity not seen before is remembered with its present values, so appearing in mid-air or
  // already lost sets nothing off.
  BodyLook& look = fx.body(id(), onGround ? 0 : 1, lossMark);
  const double size = std::abs(sy);
  const bool wasDown = look.lastJump == 0;
  // A mark that rises is a new loss; one that stays the same does not restart the shake. A loss
  // also takes the place of a take-off or landing in the same frame.
  if (lossMark > look.lastDead) {
    fx.shake(id(), now);
    fx.dust(id(), x, y, 8, 30 * size, drift, up);
  } else if (wasDown && !onGround) {
    look.squashFrames = -kSquashFrames;
    fx.dust(id(), x, y, 4, 18 * size, drift, up);
  } else if (!wasDown && onGround) {
    look.squashFrames = kSquashFrames;
    fx.dust(id(), x, y, 6, 24 * size, drift, up);
  }
  // Stored after the comparisons above, which need the values of the frame before.
  look.lastJump = onGround ? 0 : 1;
  look.lastDead = lossMark;

  // The whole picture shakes and reddens for a moment; the touches do not move.
  if (fx.shakeOwner == id()) {
    if (const double left = fx.shakeLeft(now); left > 0) {
      const double wobble = std::sin(left * kShakeTurns) * kShakePixels * left;
      eng::DrawCmd flash;
      flash.kind = eng::DrawCmd::Kind::Rect;
      flash.screenSpace = true;
      flash.x2 = eng::kScreenWidth;
      flash.y2 = eng::kScreenHeight;
      flash.color = eng::kRed;
      flash.alpha = kFlashOpacity * left;
      // A runner with its own area reddens just that part, and the picture is not shifted, since
      // the shift would move the other areas too.
      if (ownArea) {
        flash.x = ownArea->left;
        flash.y = ownArea->top;
        flash.x2 = ownArea->right;
        flash.y2 = ownArea->bottom;
        drawList().addInFront(flash);
      } else {
        drawList().shiftPicture(wobble, wobble * 0.5);
        drawList().add(flash);
      }
    }
  }

  if (look.squashFrames == 0) return;
  // Springs back with an ease: strongest at the change.
  const double t = std::abs(look.squashFrames) / kSquashFrames;
  // With 8 frames left the amount is 0.16, with 4 left 0.04.
  const double amount = kSquash * t * t;
  if (look.squashFrames > 0) {  // landing: wider and lower
    // Factors rather than sums, so a negative scale stays flipped.
    sx *= 1 + amount;
    sy *= 1 - amount;
    --look.squashFrames;
  } else {  // take-off: narrower and taller
    sx *= 1 - amount * 0.7;
    sy *= 1 + amount;
    ++look.squashFrames;
  }
}
