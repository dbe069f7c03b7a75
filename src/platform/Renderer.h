#pragma once
// Paints a frame's draw list with an SDL renderer whose logical size is the
// 1280 x 720 screen. Sprite frames are painted from the catalogue on first
// use and kept as textures; texts are rendered once and kept while their
// font, text and layout stay the same.
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/Catalogue.h"
#include "engine/DrawList.h"
#include "engine/Scene.h"
#include "platform/Fonts.h"
#include "platform/SpritePictures.h"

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

  void drawSprite(const eng::DrawCmd& c, const Mapping& m);
  void drawText(const eng::DrawCmd& c, const Mapping& m);
  void drawRect(const eng::DrawCmd& c, const Mapping& m);
  SDL_Texture* spriteTexture(const eng::SpriteDef& def, int frame);
  SDL_Texture* makeTexture(const assets::Image& img);
  const TextTexture* textTexture(const eng::DrawCmd& c, int multiple);
  bool visible(double left, double top, double right, double bottom) const;
  void setClip(bool toView);

  SDL_Renderer* sdl_;
  const assets::Catalogue& catalogue_;
  const FontBook& fonts_;
  std::unordered_map<const eng::SpriteDef*, std::vector<SDL_Texture*>> sprites_;  // by frame
  size_t spriteTextures_ = 0;
  long paintedOnDemand_ = 0;
  SpritePictures* pictures_ = nullptr;
  size_t uploaded_ = 0;  // pictures before this are textures (or were painted when first drawn)
  std::list<TextEntry> lru_;  // most recently drawn first
  std::unordered_map<std::string, std::list<TextEntry>::iterator> texts_;
  // Where drawing may land this command (logical screen).
  double clipLeft_ = 0, clipTop_ = 0, clipRight_ = eng::kScreenWidth, clipBottom_ = eng::kScreenHeight;
  eng::Viewport view_;
  bool clipped_ = false;
  long drawn_ = 0;
};

}  // namespace plat
