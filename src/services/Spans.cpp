/*
 * Turns a moment in Unix seconds into the text keys of its spans, and maps spans to and from their
 * names. The moment is first floored to a UTC day. A week key goes back to that week's Monday, and
 * the date is written behind a w or d, so moments in the same span share a key.
 */
#include "services/Spans.h"

#include <cstdio>

namespace services {
namespace {

// C++ division truncates toward zero, so one is taken off when a remainder is left and the signs
// differ: second -1 falls in day -1, not day 0.
long long floorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The civil date of a day counted from 1970-01-01 (proleptic Gregorian).
std::string dateOfDay(long long days) {
  // Years run from 1 March here, which puts the leap day last. Day 0 becomes 719468, in era 4, and
  // comes out as 1970-01-01.
  days += 719468;
  const long long era = floorDiv(days, 146097);
  const long long doe = days - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const long long d = doy - (153 * mp + 2) / 5 + 1;
  const long long m = mp < 10 ? mp + 3 : mp - 9;
  const long long y = yoe + era * 400 + (m <= 2);
  char buf[80];
  std::snprintf(buf, sizeof buf, "%04lld-%02lld-%02lld", y, m, d);
  return buf;
}

}  // namespace

std::optional<Span> spanFromName(const std::string& name) {
  if (name == "all") return Span::All;
  if (name == "week") return Span::Week;
  if (name == "day") return Span::Day;
  return std::nullopt;
}

const char* spanName(Span span) {
  switch (span) {
    case Span::All:
      return "all";
    case Span::Week:
      return "week";
    case Span::Day:
      return "day";
  }
  return "all";
}

std::string spanKey(Span span, long long unixSeconds) {
  const long long day = floorDiv(unixSeconds, 86400);
  switch (span) {
    case Span::All:
      return "all";
    case Span::Week: {
      // Day 0 gives 3, so its week starts on day -3, 1969-12-29.
      const long long sinceMonday = day + 3 - floorDiv(day + 3, 7) * 7;  // 1970-01-01 was a Thursday
      return "w" + dateOfDay(day - sinceMonday);
    }
    case Span::Day:
      return "d" + dateOfDay(day);
  }
  return "all";
}

std::vector<std::string> spanKeys(long long unixSeconds) {
  return {spanKey(Span::All, unixSeconds), spanKey(Span::Week, unixSeconds), spanKey(Span::Day, unixSeconds)};
}

}  // namespace services
