#pragma once
// Paints a frame's draw list with an SDL renderer whose logical size is the
// 1280 x 720 screen. Sprite frames are painted from the catalogue on first
// use and kept as textures; texts are rendered once and kept while their
// font, text and layout stay the same.
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/Catalogue.h"
#include "engine/DrawList.h"
#include "engine/Scene.h"
#include "platform/Fonts.h"
#include "platform/SpritePictures.h"

struct SDL_FPoint;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace plat {

// What the shown camera sees and where that lands on the logical screen.
struct View {
  eng::Camera camera;
  eng::Viewport viewport;
  eng::Color background = eng::kBlack;
  static View of(const eng::Scene& scene);
};

class Renderer {
 public:
  // Texts kept as textures at most; the least recently drawn goes first.
  static constexpr size_t kTextCacheSize = 512;

  Renderer(SDL_Renderer* sdl, const assets::Catalogue& catalogue, const FontBook& fonts);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears to the view's background and draws the list, then the overlay
  // (screen-space commands drawn after everything else). Does not present.
  void draw(const View& view, const eng::DrawList& list, const eng::DrawList* overlay = nullptr);

  // Sprite frames painted ahead; uploadPrepared() makes them textures, on
  // the renderer's thread. A frame drawn before its picture is ready is
  // painted then, as without them.
  void usePictures(SpritePictures* pictures) { pictures_ = pictures; }
  // Makes textures of the pictures ready so far, for about `budgetMs`; true once every one is.
  bool uploadPrepared(double budgetMs);
  // How many of the prepared pictures, in their order, are textures (or were painted when first drawn).
  size_t uploadedCount() const { return uploaded_; }

  // For benchmarks and tests.
  size_t cachedTexts() const { return texts_.size(); }
  long paintedOnDemand() const { return paintedOnDemand_; }
  size_t cachedSprites() const { return spriteTextures_; }
  long drawnLastFrame() const { return drawn_; }

 private:
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    double anchorX = 0, anchorY = 0;  // the draw position within the texture
    int multiple = 1;                 // rendered at this many times the font's size
  };
  struct TextEntry {
    std::string key;
    TextTexture tex;
  };
  struct Mapping {
    double offX, offY, scaleX, scaleY;
  };
  // A large picture's square tiles: wholly see-through ones need not be
  // drawn, wholly opaque ones are copied; only the rest are blended.
  static constexpr int kTile = 64;
  static constexpr int kTiledArea = 256 * 256;  // pictures smaller than this are drawn whole
  static constexpr int kScaledTile = 32;
  static constexpr int kScaledPartsArea = kTiledArea;  // smaller pictures go in the smaller tiles below
  static constexpr int kSmallScaledTile = 16;
  static constexpr int kSmallScaledArea =
      2 * kSmallScaledTile * kSmallScaledTile;  // smaller ones are drawn whole
  // Opaque parts are copied apart from the rest where they cover at least
  // this many screen pixels: a copy is cheaper than a blend by about this
  // many pixels' worth of the extra draw.
  static constexpr double kCopyWorthPixels = 32 * 1024;
  static constexpr double kSmallPartsMagnified =
      2;  // in area: a small picture is drawn in parts from this on
  enum class Tile : std::uint8_t { Clear, Opaque, Mixed };
  // A rectangle of a picture's pixels.
  struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
  };
  struct Texture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;   // no see-through pixel
    bool copying = false;  // its blend mode is "none" right now
    bool nearest = false;  // sampled at the nearest pixel right now (drawn one on one)
    bool drawnScaled = false;  // drawn other than one on one at least once
    int width = 0, height = 0;
    int tileCols = 0;         // 0: drawn whole
    std::vector<Tile> tiles;  // row by row
    std::vector<Box> tileShapes;  // each tile's pixels not see-through, in the picture's pixels
    Box shape;                    // all its pixels not see-through
    // Drawn scaled, in tiles of scaledTile (0 columns: drawn whole): each
    // tile's kind and the box around its pixels that may show.
    int scaledTile = kScaledTile;
    int scaledCols = 0;
    long scaledOpaqueArea = 0;  // the picture's pixels in opaque tiles
    std::vector<Tile> scaledTiles;
    std::vector<Box> scaledShapes;
    int solidTop = 0, solidBottom = 0;  // the most rows running in which every pixel is opaque
    // The largest block of opaque tiles, in the picture's pixels (empty if none).
    int coreLeft = 0, coreTop = 0, coreRight = 0, coreBottom = 0;
  };
  // The screen pixels a command is sure to paint over whole, if any.
  bool paintsOver(const eng::DrawCmd& c, const Mapping& m, double& l, double& t, double& r, double& b);
  std::vector<char> hidden_;  // this frame's commands that a later one paints over
  // Draws a tiled picture unscaled with its top left at (x, y), whole pixels.
  void drawTiles(Texture& tex, int x, int y, bool mayCopy);
  // Draws a tiled picture scaled by (sx, sy) with its top left at (x, y), in
  // the parts that may show: clear tiles are left out, opaque ones copied.
  void drawScaledTiles(Texture& tex, const eng::DrawCmd& c, double x, double y, double sx, double sy);
  static void findScaledParts(const assets::Image& img, Texture& tex, int tile);
  bool partsSampleAsWhole_ = false;
  bool sparePixels_ = false;  // pixels and draws cost more than vertices: the browser's WebGL
  struct Corner {
    float x, y;                    // on the logical screen
    std::uint8_t r, g, b, a;       // tint and opacity
    float u, v;                    // in the picture, 0 to 1
  };
  std::vector<Corner> partCorners_;
  std::vector<int> partIndices_;
  // The smallest box around the pixels of the given part that are not see-through.
  static Box shapeOf(const assets::Image& img, int left, int top, int right, int bottom);
  // Screen rows that later commands are sure to paint over from edge to
  // edge, as bands [top, bottom) in order; the composed back is not copied there.
  void findCoveredRows(const eng::DrawList& list, size_t begin, const Mapping& screen, const Mapping& scene);
  std::vector<std::pair<int, int>> coveredRows_;
  struct Span {
    int left, top, right, bottom;
  };
  std::vector<Span> solidSpans_;
  std::vector<int> rowBreaks_;
  // Copies the composed picture except within the given rectangle.
  void copyAround(int left, int top, int right, int bottom);
  // Copies the given part of the logical screen from the composed picture.
  void copyComposed(const SDL_Rect& part);
  void setCopying(Texture& tex, bool copy);
  // Drawn one on one, a picture is sampled at its nearest pixel: the very
  // pixels filtering gives there, for a quarter of the reads.
  void sampleNearest(Texture& tex, bool nearest);
  bool softwareOutput_ = false;  // SDL's software renderer, not a GL one
  bool unscaledOutput() const;  // the window shows the screen pixel for pixel
  bool letterboxedOutput() const;  // the window has bars beside the screen
  // What a command draws, to tell whether it is the same as last frame's.
  struct Key {
    eng::DrawCmd::Kind kind = eng::DrawCmd::Kind::Sprite;
    const eng::SpriteDef* sprite = nullptr;
    int frame = 0;
    double x = 0, y = 0, x2 = 0, y2 = 0, scaleX = 1, scaleY = 1, angle = 0, alpha = 1;
    eng::Color color = 0;
    bool screenSpace = false, outline = false;
    double wrap = -1, lineSep = -1;
    eng::HAlign halign = eng::HAlign::Left;
    eng::VAlign valign = eng::VAlign::Top;
    std::string text, font;
    void set(const eng::DrawCmd& c);
    bool operator==(const Key& o) const;
  };
  // Commands at the back that have stayed the same are drawn once into this.
  static constexpr size_t kMinKept = 2;       // fewer are not worth a picture of their own
  static constexpr int kFramesToRest = 3;     // frames they must have stayed the same
  static constexpr int kFramesToGrow = 30;    // at most this often made again to hold more
  struct Composed {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool nearest = false;  // sampled at the nearest pixel (copied one on one)
    size_t count = 0;  // commands it stands in for; 0 when it stands in for none
  };

  void drawSprite(const eng::DrawCmd& c, const Mapping& m);
  void drawText(const eng::DrawCmd& c, const Mapping& m);
  void drawRect(const eng::DrawCmd& c, const Mapping& m);
  const Texture* spriteTexture(const eng::SpriteDef& def, int frame);
  // Without `upload` the texture is made but its pixels are left to the caller.
  Texture makeTexture(const assets::Image& img, bool upload = true);
  void finishUpload();
  // Whether the command paints every pixel of the given part of the logical screen opaquely.
  bool covers(const eng::DrawCmd& c, const Mapping& m, double left, double top, double right, double bottom);
  // How many commands from `from` the composed picture stands in for (0: none);
  // composes it anew, through `drawPrefix(count)`, when it is due.
  size_t keptPrefix(const View& view, const eng::DrawList& list, size_t from, bool covered,
                    const std::function<void(size_t)>& drawPrefix);
  const TextTexture* textTexture(const eng::DrawCmd& c, int multiple);
  bool visible(double left, double top, double right, double bottom) const;
  void setClip(bool toView);

  // SDL's software renderer (2.26) scales the offset of a letterboxed
  // picture along with a turned or mirrored copy, so such copies are moved
  // back by what it adds; found out once, by drawing one.
  bool turnedCopiesScaleTheOffset();
  SDL_FPoint turnedShift() const;
  bool turnedScalesOffset_ = false;

  SDL_Renderer* sdl_;
  const assets::Catalogue& catalogue_;
  const FontBook& fonts_;
  std::unordered_map<const eng::SpriteDef*, std::vector<Texture>> sprites_;  // by frame
  Composed composed_;
  std::vector<Key> keys_, last_;  // this frame's and last frame's commands
  size_t lastCount_ = 0;
  View lastView_;
  bool lastCovered_ = false;
  double lastShiftX_ = 0, lastShiftY_ = 0;  // the shake of last frame's picture
  int stableFrames_ = 0;     // frames running in which at least kMinKept stayed the same
  size_t restingRun_ = 0;    // the fewest that stayed the same over those frames
  int framesSinceComposed_ = 0;
  size_t spriteTextures_ = 0;
  long paintedOnDemand_ = 0;
  SpritePictures* pictures_ = nullptr;
  size_t uploaded_ = 0;  // pictures before this are textures (or were painted when first drawn)
  // A prepared picture going up in bands of rows.
  static constexpr int kUploadBandPixels = 32 * 1024;
  struct Upload {
    const eng::SpriteDef* def = nullptr;
    int frame = 0;
    Texture texture;
    assets::Image image;
    int rowsDone = 0;
  } uploading_;
  std::list<TextEntry> lru_;  // most recently drawn first
  std::unordered_map<std::string, std::list<TextEntry>::iterator> texts_;
  // Where drawing may land this command (logical screen).
  double clipLeft_ = 0, clipTop_ = 0, clipRight_ = eng::kScreenWidth, clipBottom_ = eng::kScreenHeight;
  eng::Viewport view_;
  bool clipped_ = false;
  long drawn_ = 0;
};

}  // namespace plat
