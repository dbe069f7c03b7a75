#include "frontend/ThankYouTexts.h"

namespace frontend {

// One line, never wrapped: a text wider than the screen runs off both edges.
void CentredText::onDraw() {
  const std::string& t = text();
  if (t.empty()) return;
  drawText(kCentreX - textWidth(font(), t) / 2, y, t, font(), eng::kWhite);
}

}  // namespace frontend
