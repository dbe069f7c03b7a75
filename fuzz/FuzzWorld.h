/*
 * Gives the fuzz targets a game whose files live in maps and whose device answers are fixed. A
 * target puts its input into the storage or data map, runs a reader on the game, and checks the
 * GlobalState or the written files through require. World ties these together and provides the
 * state and the platform to the game. A World may be kept across inputs, so a target that does so
 * must reset gs and the files it uses before each one.
 */
#pragma once
// The least of a game the readers need: an engine with no pictures or
// sounds, a GlobalState, and the device as plain stand-ins, storage in memory.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/GlobalState.h"
#include "engine/Game.h"
#include "engine/Sound.h"
#include "engine/Sprite.h"
#include "platform/Interfaces.h"

namespace fuzzing {

// A broken promise of the code under test: libFuzzer keeps the input.
inline void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

// A missing name reads as nullopt, while an empty file reads as an empty string. A write replaces
// the whole contents and always reports success. The map is public so that targets can plant files
// and compare what was saved.
class MemoryStorage final : public plat::Storage {
 public:
  std::optional<std::string> read(const std::string& name) const override {
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  bool write(const std::string& name, const std::string& contents) override {
    files[name] = contents;
    return true;
  }
  std::map<std::string, std::string> files;
};

class MemoryData final : public plat::GameData {
 public:
  std::optional<std::string> read(const std::string& name) const override {
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  std::map<std::string, std::string> files;
};

class Desktop final : public plat::SystemInfo {
 public:
  plat::OsKind os() const override { return plat::OsKind::Windows; }
};

class Offline final : public plat::Network {
 public:
  bool connected() const override { return false; }
};

class NoServices final : public plat::GameServices {
 public:
  bool signedIn() const override { return false; }
  void startSignIn() override {}
  void signOut() override {}
  bool available() const override { return false; }
  void postAchievement(const std::string&, double) override {}
  void postScore(const std::string&, double) override {}
  void showAchievements() override {}
  void showLeaderboards() override {}
};

struct World {
  World() : platform{system, network, storage, data, services}, game(sprites, sounds, 1) {
    game.provide(gs);
    game.provide(platform);
  }
  eng::SpriteLibrary sprites;
  eng::SoundLibrary sounds;
  Desktop system;
  Offline network;
  MemoryStorage storage;
  MemoryData data;
  NoServices services;
  plat::Platform platform;
  GlobalState gs;
  eng::Game game;
};

}  // namespace fuzzing
