#include "core/Register.h"

void registerCore(eng::Registry& /*registry*/) {}
