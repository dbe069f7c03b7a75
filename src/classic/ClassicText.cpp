#include "classic/ClassicText.h"

#include <algorithm>

#include "engine/DrawList.h"
#include "play/Labels.h"

namespace classic {

std::string withLineBreaks(std::string text) {
  std::replace(text.begin(), text.end(), '#', '\n');
  return text;
}

std::string scoreText(double value) { return play::numberText(value); }

LabelPlace startLabelPlace(double language) {
  // French and Italian words run long, Spanish and Portuguese a little less.
  if (language == 1) return {300, 210, 0.5, 0.9};
  if (language == 3) return {300, 210, 0.75, 0.9};
  if (language == 4) return {298, 210, 0.5, 0.9};
  if (language == 5) return {300, 210, 0.75, 0.9};
  return {307, 210, 0.9, 0.9};
}

}  // namespace classic
