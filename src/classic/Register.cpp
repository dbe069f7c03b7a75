#include "classic/Register.h"

void registerClassic(eng::Registry& /*registry*/) {}
