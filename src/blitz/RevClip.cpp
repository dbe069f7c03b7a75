#include "blitz/RevClip.h"

RevClip::RevClip() { setSprite("RevClip"); }

void RevClip::onUpdate() {
  // The Blitz sign belongs to the menu's mode picker; it is looked up by its name.
  if (scene().byTypeName("KestrunsRev").empty()) destroy();
}
