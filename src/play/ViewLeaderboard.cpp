#include "play/ViewLeaderboard.h"

#include "core/Procedures.h"

ViewLeaderboard::ViewLeaderboard() { setSprite("ViewLeaderboard"); }

void ViewLeaderboard::onPress(const eng::Touch&) {
  GlobalState& g = gs();
  if (g.UICanClick != 0 || g.GoogleSignInPass != 0) return;
  MenuClick(game());
  // Take the press, so the lift frees the lock again (only the lock's keeper does that).
  if (!scene().byTypeName("ClickControler").empty()) g.UICanClick = 1;
  plat::GameServices& services = platform().services;
  if (services.available())
    services.showLeaderboards();
  else if (!services.signedIn())
    services.startSignIn();
}
