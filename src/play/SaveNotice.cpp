#include "play/SaveNotice.h"

#include "core/GlobalState.h"

namespace play {

namespace {

constexpr double kLeft = 240, kRight = 1040, kTop = 18, kBottom = 118;
constexpr double kRim = 4, kPad = 22;
constexpr const char* kFont = "fnt_SignUI_A";
constexpr double kTextScale = 0.6;
constexpr eng::Color kWood = eng::makeColor(122, 74, 36);
constexpr eng::Color kInk = eng::makeColor(40, 24, 12);
constexpr eng::Color kShadow = eng::makeColor(60, 30, 10);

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
    line = at == std::string::npos ? line + " " + n.folder : line.replace(at, 8, n.folder);
    out += "\n" + line;
  }
  return out;
}

// A plank of the game's wood with an ink rim, the words in white over their
// dark copy, as the game's own labels are.
void SaveNotice::draw(eng::DrawList& out, const GlobalState& gs) const {
  if (notes_.empty()) return;
  out.add(eng::screenRect(kLeft - kRim, kTop - kRim, kRight + kRim, kBottom + kRim, kInk, 0.9));
  out.add(eng::screenRect(kLeft, kTop, kRight, kBottom, kWood, 0.95));
  eng::DrawCmd words =
      eng::screenText((kLeft + kRight) / 2, (kTop + kBottom) / 2, text(gs), kFont, eng::kWhite);
  words.halign = eng::HAlign::Center;
  words.valign = eng::VAlign::Middle;
  words.scaleX = words.scaleY = kTextScale;
  words.wrapWidth = (kRight - kLeft - 2 * kPad) / kTextScale;
  eng::DrawCmd shadow = words;
  shadow.x += 2;
  shadow.y += 2;
  shadow.color = kShadow;
  out.add(shadow);
  out.add(words);
}

}  // namespace play
