#pragma once
// Saves that belong together: the files written while one of these is alive
// reach the disk together or not at all (a purchase takes the Goat Bucks in
// Score.ini and gives the item in Settings.ini; a kill between the two must
// not keep one without the other).
#include "core/Access.h"

namespace core {

class SaveBatch {
 public:
  // A quiet batch's failure is not told to the player among the others: its
  // caller asks for the answer and tells it (a purchase does).
  explicit SaveBatch(eng::Game& game, bool quiet = false)
      : storage_(platformOf(game).storage), quiet_(quiet) {
    storage_.beginBatch();
  }
  ~SaveBatch() { commit(); }
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;

  // Hands the files over now; the ticket to ask the storage how it went.
  plat::SaveTicket commit() {
    if (!committed_) {
      committed_ = true;
      storage_.commitBatch(quiet_);
    }
    return storage_.lastTicket();
  }

 private:
  plat::Storage& storage_;
  bool quiet_ = false;
  bool committed_ = false;
};

}  // namespace core
