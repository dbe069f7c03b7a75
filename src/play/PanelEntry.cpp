#include "play/PanelEntry.h"

#include <algorithm>

namespace play {

double panelEntryShift(Effects& fx, std::uint64_t panel, double frame) {
  const double t = std::clamp(fx.shownFor(panel, frame) / kPanelEntryFrames, 0.0, 1.0);
  // Ease out with a small overshoot ("back"), resting exactly at 1.
  constexpr double c = 1.4;
  const double u = t - 1;
  const double eased = 1 + (c + 1) * u * u * u + c * u * u;
  return -(1 - eased) * kPanelEntryDrop;
}

double pieceEntryShift(Effects& fx, std::uint64_t piece, double frame) {
  const std::uint64_t host = fx.hostOf(piece);
  return host == 0 ? 0 : panelEntryShift(fx, host, frame);
}

}  // namespace play
