// The services gate, the five achievements, the high-score tables and the
// ids of our services account (data/services.ini).
#include <string>

#include "core/Access.h"
#include "core/Procedures.h"
#include "core/ServiceIds.h"

namespace {

// Post an achievement once its own condition holds: the flag is set before
// the post, so it goes out at most once per stored flag.
void achievement(eng::Game& game, bool condition, double& flag, const char* key) {
  // With the gate shut the flag stays as it was, so a later call can still post. The flag changes
  // in memory only; nothing here saves it.
  if (!condition || !ServicesGateOpen(game)) return;
  flag = 1;
  core::platformOf(game).services.postAchievement(core::serviceId(game, key), 100);
}

// Enter Score into a top three, best first; a new best goes to the leaderboard.
void sortIntoTable(eng::Game& game, double& first, double& second, double& third,
                   const char* leaderboardKey) {
  GlobalState& gs = core::stateOf(game);
  const double score = gs.Score;
  // A score equal to the third place changes nothing, so 0 never enters an empty table.
  if (!(score > third)) return;
  if (score > first) {
    // Shift from the bottom up, or a place would be overwritten before it is copied: 60 into 50,
    // 30, 10 gives 60, 50, 30.
    third = second;
    second = first;
    first = score;
    // The gate holds back only the post; the local table is updated and saved either way.
    if (ServicesGateOpen(game))
      core::platformOf(game).services.postScore(core::serviceId(game, leaderboardKey), score);
  } else if (score > second) {
    third = second;
    second = score;
  } else {
    // Ties land below the equal score: 30 into 50, 30, 10 gives 50, 30, 30.
    third = score;
  }
  // Nothing marks a score as entered, so a second call with the same Score can list it twice.
  ScoreSave(game);
}

}  // namespace

bool RunsOnAndroid(eng::Game& game) {
  return core::platformOf(game).system.os() == plat::OsKind::Android;
}

bool HasGameServices(eng::Game& game) { return RunsOnAndroid(game) || core::platformOf(game).services.ours(); }

std::string SignInCaption(eng::Game& game) {
  const GlobalState& gs = core::stateOf(game);
  return core::platformOf(game).services.ours() ? gs.programTexts.get("services.signin") : gs.SignInWithGoogle;
}

std::string SignOutCaption(eng::Game& game) {
  const GlobalState& gs = core::stateOf(game);
  return core::platformOf(game).services.ours() ? gs.programTexts.get("services.signout") : gs.SignOutWithGoogle;
}

// Achievements and leaderboard posts both pass through here; a nonzero GoogleSignInPass shuts it
// even while signed in.
bool ServicesGateOpen(eng::Game& game) {
  return core::platformOf(game).services.signedIn() && core::stateOf(game).GoogleSignInPass == 0;
}

// Has no threshold of its own: the call itself is the event, and the flag stops repeats.
void Ach_Customized(eng::Game& game) {
  GlobalState& gs = core::stateOf(game);
  achievement(game, gs.Achievement_Customized == 0, gs.Achievement_Customized, "achievement.customized");
}

void Ach_100(eng::Game& game) {
  GlobalState& gs = core::stateOf(game);
  achievement(game, gs.Score >= 100 && gs.Achievement_100 == 0, gs.Achievement_100, "achievement.100");
}

void Ach_400(eng::Game& game) {
  GlobalState& gs = core::stateOf(game);
  achievement(game, gs.Score >= 400 && gs.Achievement_400 == 0, gs.Achievement_400, "achievement.400");
}

// The count and the earned flag are separate fields. If the gate is shut at the tenth death, a
// call at 12 still qualifies, since the test is >= 10.
void Ach_10Deaths(eng::Game& game) {
  GlobalState& gs = core::stateOf(game);
  achievement(game, gs.Achievement_10Deaths_Earned == 0 && gs.Achievement_10Deaths >= 10,
              gs.Achievement_10Deaths_Earned, "achievement.10deaths");
}

void Ach_GetALife(eng::Game& game) {
  GlobalState& gs = core::stateOf(game);
  achievement(game, gs.Achievement_GetALife == 0, gs.Achievement_GetALife, "achievement.getalife");
}

// Reads the shared Score, so it has to run before that is reset for the next game.
void BlitzHighScoreSort(eng::Game& game) {
  GlobalState& gs = core::stateOf(game);
  sortIntoTable(game, gs.HighScoreBlitz1, gs.HighScoreBlitz2, gs.HighScoreBlitz3, "leaderboard.blitz");
}

void ClassicHighScoreSort(eng::Game& game) {
  GlobalState& gs = core::stateOf(game);
  sortIntoTable(game, gs.HighScoreClassic1, gs.HighScoreClassic2, gs.HighScoreClassic3,
                "leaderboard.classic");
}
