/*
 * Swaps "#" for newlines in its own copy of a text and leaves number formatting to
 * play::numberText.
 */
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

}  // namespace classic
