/*
 * Spawns the clip picture at the origin when the fade calls onFadedOut.
 */
#include "blitz/TransitionKestrunRevClip.h"

#include "blitz/BlitzScene.h"
#include "blitz/RevClip.h"

void TransitionKestrunRevClip::onFadedOut() { scene().spawn<RevClip>(0, 0, blitz::kLayerClip); }
