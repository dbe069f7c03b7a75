#include "play/SaveNotice.h"

#include "core/GlobalState.h"

namespace play {

namespace {

// The dialog's box on the screen, and the room its words have inside its gold line.
constexpr double kLeft = 220, kTop = 8, kWidth = 836, kHeight = 122, kInset = 40;
constexpr const char* kFont = "fnt_SignUI_A";
constexpr double kTextScale = 0.6;
constexpr eng::Color kShadow = eng::makeColor(40, 24, 12);

// A folder as the note names it: a long one by its start and its end, so
// that it keeps to the dialog (stderr has the whole of it).
constexpr size_t kFolderHead = 16, kFolderTail = 32;

std::string shownFolder(const std::string& folder) {
  if (folder.size() <= kFolderHead + kFolderTail + 3) return folder;
  auto continues = [&](size_t at) { return (static_cast<unsigned char>(folder[at]) & 0xC0) == 0x80; };
  size_t head = kFolderHead;
  while (head > 0 && continues(head)) --head;
  size_t tail = folder.size() - kFolderTail;
  while (tail < folder.size() && continues(tail)) ++tail;
  return folder.substr(0, head) + "..." + folder.substr(tail);
}

}  // namespace

void SaveNotice::show(std::string key, std::string folder) {
  // The same words twice in a row are one note.
  for (const Note& n : notes_)
    if (n.key == key && n.folder == folder) return;
  notes_.push_back({std::move(key), std::move(folder)});
}

void SaveNotice::tick() {
  if (!notes_.empty() && --notes_.front().slotsLeft <= 0) notes_.pop_front();
}

std::string SaveNotice::text(const GlobalState& gs) const {
  if (notes_.empty()) return {};
  const Note& n = notes_.front();
  std::string out = gs.programTexts.get(n.key);
  if (!n.folder.empty()) {
    std::string line = gs.programTexts.get("saves.folder");
    const size_t at = line.find("{folder}");
    const std::string folder = shownFolder(n.folder);
    line = at == std::string::npos ? line + " " + folder : line.replace(at, 8, folder);
    out += "\n" + line;
  }
  return out;
}

// The game's one dialog, the words in white over their dark copy, as the
// game's own labels are.
void SaveNotice::draw(eng::DrawList& out, const GlobalState& gs) const {
  if (notes_.empty()) return;
  if (board_) out.add(eng::screenSprite(board_, kLeft + board_->originX, kTop + board_->originY));
  eng::DrawCmd words = eng::screenText(kLeft + kWidth / 2, kTop + kHeight / 2, text(gs), kFont, eng::kWhite);
  words.halign = eng::HAlign::Center;
  words.valign = eng::VAlign::Middle;
  words.scaleX = words.scaleY = kTextScale;
  words.wrapWidth = (kWidth - 2 * kInset) / kTextScale;
  eng::DrawCmd shadow = words;
  shadow.x += 2;
  shadow.y += 2;
  shadow.color = kShadow;
  out.add(shadow);
  out.add(words);
}

}  // namespace play
