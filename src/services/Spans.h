#pragma once
// The spans a board is read over: all time, the UTC week (from Monday) and
// the UTC day a moment falls in, named by keys the store keeps.
#include <optional>
#include <string>
#include <vector>

namespace services {

enum class Span { All, Week, Day };
std::optional<Span> spanFromName(const std::string& name);
const char* spanName(Span span);

// "all", "w2027-01-04" (the Monday that starts the week), "d2027-01-06".
std::string spanKey(Span span, long long unixSeconds);
// The three keys a run posted at that moment counts in, "all" first.
std::vector<std::string> spanKeys(long long unixSeconds);

}  // namespace services
