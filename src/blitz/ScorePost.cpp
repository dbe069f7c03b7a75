/*
 * Picks the post's collision mask from the row its y lies in.
 */
#include "blitz/ScorePost.h"

#include "blitz/BlitzScene.h"

void ScorePost::onCreate() { setMask(blitz::isReducedRow(y) ? "mask_ScorePost_4s" : "mask_ScorePost"); }
