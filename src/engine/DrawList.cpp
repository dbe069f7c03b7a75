#include "engine/DrawList.h"

namespace eng {

double ApproxTextMetrics::width(const std::string&, const std::string& text) const {
  // Count code points, not bytes, so accented texts measure like plain ones.
  double n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) n += 1;
  return n * 14;
}

}  // namespace eng
