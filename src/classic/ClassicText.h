#pragma once
// The way Classic mode writes its texts: "#" marks a line break, some labels
// are stretched differently per language.
#include <string>

#include "engine/Entity.h"

namespace classic {

// "#" in a text is a line break.
std::string withLineBreaks(std::string text);

// A count as the boards show it.
std::string scoreText(double value);

}  // namespace classic
