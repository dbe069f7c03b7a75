#include "frontend/Register.h"

void registerFrontend(eng::Registry& /*registry*/) {}
