#pragma once
// Saves that belong together: the files written while one of these is alive
// reach the disk together or not at all (a purchase takes the Goat Bucks in
// Score.ini and gives the item in Settings.ini; a kill between the two must
// not keep one without the other).
#include "core/Access.h"

namespace core {

class SaveBatch {
 public:
  explicit SaveBatch(eng::Game& game) : storage_(platformOf(game).storage) { storage_.beginBatch(); }
  ~SaveBatch() { storage_.commitBatch(); }
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;

 private:
  plat::Storage& storage_;
};

}  // namespace core
