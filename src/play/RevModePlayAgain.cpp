/*
 * Restarts a finished run from the end-of-run panel. A press first resets the counters of the
 * current mode in the global state and then restarts the scene; in a scene that is neither Blitz
 * nor Versus it does nothing. The button removes itself once no RevPauseMenu is left.
 */
#include "play/RevModePlayAgain.h"

#include <iterator>

#include "play/RevPauseMenu.h"
#include "play/Scenes.h"

namespace {

struct LabelFit {
  double offset;
  double scale;
};
// Per language: the longer labels start further left and shrink.
constexpr LabelFit kLabelFits[] = {{45, 1}, {15, 0.9}, {15, 0.85}, {45, 1}, {45, 1}, {15, 1}};
constexpr double kLabelY = 55;
constexpr double kLabelWrap = 800;
constexpr double kLabelShadow = 5;

// The language number is used as an index only if it is whole and inside the table: 2 gives offset
// 15 and scale 0.85, while 2.5, -1 or 6 fall back to the first entry.
LabelFit labelFit(double language) {
  const auto i = static_cast<long>(language);
  if (language != static_cast<double>(i) || i < 0 || i >= static_cast<long>(std::size(kLabelFits)))
    return kLabelFits[0];
  return kLabelFits[i];
}

}  // namespace

RevModePlayAgain::RevModePlayAgain() { setSprite("RevModePlayAgain"); }

void RevModePlayAgain::onUpdate() {
  if (!scene().exists<RevPauseMenu>()) destroy();
}

void RevModePlayAgain::onPress(const eng::Touch&) {
  GlobalState& g = gs();
  const std::string& here = game().sceneName();
  if (here == play::kBlitzScene) {
    // The restarted run begins in the four-goat stage, whose set-up un-pauses it.
    g.Lives = 3;
    g.Score = 0;
    g.Stage = 3;
    game().restartScene();
  } else if (here == play::kVersusScene) {
    g.P1Lives = 3;
    g.P2Lives = 3;
    g.Pause = 0;
    game().restartScene();
  }
}

void RevModePlayAgain::onDraw() {
  drawSelf();
  const GlobalState& g = gs();
  const bool versus = game().sceneName() == play::kVersusScene;
  const std::string& label = versus ? g.RematchButtonLabel : g.TryAgainButtonLabel;
  const LabelFit fit = labelFit(g.Language);
  drawShadowedText(x + fit.offset, y + kLabelY, label, "fnt_SignUI_A", eng::kWhite, fit.scale, 0,
                   kLabelShadow, kLabelWrap);
}
