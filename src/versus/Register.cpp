#include "versus/Register.h"

void registerVersus(eng::Registry& /*registry*/) {}
