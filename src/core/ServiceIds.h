#pragma once
// Ids of the game's services account, shipped as data/services.ini:
// key=value lines, "#" starts a comment line.
#include <map>
#include <string>

#include "engine/Game.h"

namespace core {

inline constexpr const char* kServiceIdsFile = "services.ini";

std::map<std::string, std::string> parseServiceIds(const std::string& text);
// The id configured for a key ("leaderboard.blitz", "achievement.100" ...);
// empty when the file or the key is missing.
std::string serviceId(eng::Game& game, const std::string& key);

}  // namespace core
