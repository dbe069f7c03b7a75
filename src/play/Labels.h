#pragma once
// Small helpers for the labels of the summary and the pickups.
#include <cmath>
#include <cstdio>
#include <string>

namespace play {

// A count as the boards show it: whole numbers without a decimal point.
inline std::string numberText(double value) {
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", value);
  return buf;
}

}  // namespace play
