#pragma once
// Shared pieces of the game's art: the goat, the dog doodle and the pixel
// biker in any pose, the ground of the three environments, and the small
// badges and frames of the menus. The sprite families paint their images from
// these, so every goat in the game is the same goat; the entity images of the
// modes may use them too.
#include <cstdint>

#include "assets/Paint.h"

namespace assets::art {

inline constexpr Rgb kInk = 0x2B1E18;  // outline colour of everything cartoon
inline constexpr double kInkWidth = 2.6;  // outline width at runner size (128 px)

// ------------------------------------------------------------------ goat

struct Leg {
  double hip = 0;   // degrees from straight down, positive swings forward (+x)
  double knee = 0;  // bend of the lower leg relative to the upper, positive forward
};

// A goat facing right, drawn in a 128 x 128 frame whose bottom is the ground
// line; the painter scales it for other sizes.
struct GoatPose {
  double bx = 58, by = 80;  // body centre
  double tilt = 0;          // body rotation, degrees clockwise (negative: nose up)
  Leg frontNear, frontFar, backNear, backFar;
  double headTilt = 0;
  double tail = 0;
  double ear = 0;
  bool blink = false;
  bool mouthOpen = false;
  bool scared = false;      // wide eyes (falling)
  bool groundShadow = true;
  bool keepOnGround = true;  // lift or drop the body so the lowest hoof touches the ground
  bool goggles = false;
  bool jetPack = false;
  int flameFrame = -1;  // >= 0: draw the jet pack's flame in this flicker step
};

struct GoatLook {
  Rgb fur = 0xF7F2E8;
  Rgb furLight = 0xFFFFFF;
  Rgb furShade = 0xD9CDB6;
  Rgb horn = 0x8A5A2E;
  Rgb hornLight = 0xB98550;
  Rgb hoof = 0x4A3426;
  Rgb nose = 0xD98C8C;
  Rgb beard = 0xE9E0CE;
  bool sparkles = false;
  static GoatLook white();
  static GoatLook brown();
  static GoatLook grey();
  static GoatLook ginger();
  static GoatLook gold();
};

GoatPose goatWalkPose(int frame, int frames = 8);
GoatPose goatJumpPose(int frame, int frames = 4);
GoatPose goatFlyPose(int frame, int frames = 4);
GoatPose goatStandPose(int frame, int frames = 4);
GoatPose goatFallPose(int frame, int frames = 4);

// Draws the goat into the canvas; the 128 x 128 design is scaled by `scale`
// and placed with its frame's top-left corner at (ox, oy).
void drawGoat(Canvas& c, const GoatPose& pose, const GoatLook& look, double scale = 1, double ox = 0,
              double oy = 0);

// --------------------------------------------------------------- dog doodle

struct DogPose {
  double bx = 60, by = 82;
  double tilt = 0;
  Leg frontNear, frontFar, backNear, backFar;
  double tail = 0;
  double ear = 0;
  double tongue = 0;
  int boil = 0;  // hand-drawn line wobble changes with this
  bool groundShadow = true;
  bool keepOnGround = true;
  bool rocket = false;
  int flameFrame = -1;
};

DogPose dogWalkPose(int frame, int frames = 8);
DogPose dogJumpPose(int frame, int frames = 4);
DogPose dogFlyPose(int frame, int frames = 4);
void drawDog(Canvas& c, const DogPose& pose, double scale = 1, double ox = 0, double oy = 0);

// ------------------------------------------------------------ pixel biker

enum class BikeMove { Running, Jumping, Flying };
// Paints one layer of the biker into a 128 x 128 image: `tintLayer` true is
// the white-and-grey part that the game tints by quadrant; false the
// untinted details drawn on top.
void paintBiker(Image& img, BikeMove move, int frame, bool tintLayer);

// ------------------------------------------------------------------ grounds

enum class Env { Default, Sketchy, PixelCity };
// A land piece (variant 0 = A, 1 = B) or a hole, full size 128 x 112 or
// reduced 128 x 56; `frame` animates land (0..3). The image is cleared first.
void paintLand(Image& img, Env env, int variant, int frame);
void paintHole(Image& img, Env env);

// ------------------------------------------------------------- critters

// A round cartoon bee facing left, centred on (cx, cy), about 52 * scale
// wide; `wing` 0..3 flaps the wings.
void drawBee(Canvas& c, double cx, double cy, double scale, int wing);
// A soft cumulus cloud filling roughly the box (x, y, w, h).
void drawCloud(Canvas& c, double x, double y, double w, double h, std::uint32_t seed, double alpha = 1);

// ------------------------------------------------------------ front end

// A round badge behind an icon; selected badges glow green with a tick.
void drawIconBadge(Canvas& c, double cx, double cy, double r, Rgb face, Rgb rim, bool selected);
void drawSelectedTick(Canvas& c, double cx, double cy, double r);
// The one family of buttons: wood for the ways around the game, the glossy
// green accent for the main action of a screen. Both have the same ink rim,
// the same drop shadow and the same gloss along the top. The box (x, y, w, h)
// is the face; the shadow falls below it within `kButtonShadow`.
enum class ButtonFace { Wood, Accent };
inline constexpr double kButtonShadow = 6;
inline constexpr Rgb kAccentGreen = 0x43A047;
void drawButton(Canvas& c, double x, double y, double w, double h, double radius, ButtonFace face,
                std::uint32_t seed = 7);
void drawButtonDisc(Canvas& c, double cx, double cy, double r, ButtonFace face, std::uint32_t seed = 7);
// The one dialog of the game, for every popup and panel: dark walnut with
// the buttons' ink rim and drop shadow and a gold line inside. White text
// over a black copy reads on it. (x, y, w, h) is the whole picture, shadow
// included.
inline constexpr Rgb kDialogWood = 0x6B4A2E;
inline constexpr Rgb kDialogGold = 0xE9B949;
void drawDialog(Canvas& c, double x, double y, double w, double h, std::uint32_t seed = 5);
// An icon or glyph in white with the ink outline the buttons use.
void drawInkedPolygon(Canvas& c, const std::vector<Pt>& pts, const Fill& fill);
// A wooden plank with rounded ends and grain.
void drawPlank(Canvas& c, double x, double y, double w, double h, Rgb wood, std::uint32_t seed);
// A five-pointed star.
void drawStar(Canvas& c, double cx, double cy, double rOuter, double rInner, const Fill& fill,
              double angle = -90);
// A four-pointed twinkle.
void drawTwinkle(Canvas& c, double cx, double cy, double r, const Fill& fill);
// Flag emblems, painted at any size.
void drawPortugueseArms(Canvas& c, double cx, double cy, double r);
void drawSpanishArms(Canvas& c, double cx, double cy, double shieldW, double shieldH);
// A cartoon heart centred on (cx, cy), about 2r wide.
void drawHeart(Canvas& c, double cx, double cy, double r, const Fill& fill);
std::vector<Pt> heartPoints(double cx, double cy, double r);

}  // namespace assets::art
