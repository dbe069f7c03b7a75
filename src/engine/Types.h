#pragma once
#include <cstdint>

namespace eng {

// Colours are 24-bit numbers with blue in the high byte and red in the low byte.
using Color = std::uint32_t;
inline constexpr Color kWhite = 16777215;
inline constexpr Color kBlack = 0;
inline constexpr Color kYellow = 65535;
inline constexpr Color kRed = 255;
inline constexpr Color kGreen = 32768;
inline constexpr Color kBrightGreen = 65280;
inline constexpr Color kPurple = 8388736;
inline constexpr Color kDarkGrey = 4210752;

inline constexpr int colorRed(Color c) { return static_cast<int>(c & 0xFF); }
inline constexpr int colorGreen(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
inline constexpr int colorBlue(Color c) { return static_cast<int>((c >> 16) & 0xFF); }
inline constexpr Color makeColor(int r, int g, int b) {
  return static_cast<Color>((b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF));
}

// An axis-aligned box; right and bottom are exclusive edges.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool contains(double x, double y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool overlaps(const Box& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

// The logical screen every platform presents.
inline constexpr int kScreenWidth = 1280;
inline constexpr int kScreenHeight = 720;
inline constexpr double kTargetFps = 60;

}  // namespace eng
