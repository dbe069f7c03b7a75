#pragma once
// Players' names: 1 to 16 printable characters once the spaces around them
// are trimmed; no control characters, no invisible ones (zero-width marks,
// direction overrides, fillers, tags) and no spaces but the plain one.
#include <optional>
#include <string>

namespace services {

struct NameCheck {
  std::optional<std::string> name;  // the trimmed name, when it may be used
  std::string reason;               // why not, otherwise
};

NameCheck checkName(const std::string& raw);
// A made-up name such as "SwiftGoat42", for a player who gave none.
std::string madeUpName();

}  // namespace services
