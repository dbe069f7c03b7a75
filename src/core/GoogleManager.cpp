/*
 * Hands the sign-in request straight to the platform's services, checking nothing first.
 */
#include "core/GoogleManager.h"

void GoogleManager::onCreate() { platform().services.startSignIn(); }
