#pragma once
// How an end-of-run panel and the pieces on it come in: they drop from above
// their places and settle with a little overshoot over a third of a second.
// Drawing only: their boxes stand where the rules put them from the start,
// so a tap lands as it always did.
#include <cstdint>

#include "core/Effects.h"

namespace play {

inline constexpr double kPanelEntryFrames = 20;
inline constexpr double kPanelEntryDrop = 280;

// How far below its place the panel `panel` is drawn at `frame` (negative: above).
double panelEntryShift(Effects& fx, std::uint64_t panel, double frame);
// The same for a piece riding a panel (`fx.follow(piece, panel)`); 0 for one on none.
double pieceEntryShift(Effects& fx, std::uint64_t piece, double frame);

}  // namespace play
