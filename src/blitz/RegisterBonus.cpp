#include "blitz/Register.h"

void registerBlitzBonus(eng::Registry& /*registry*/) {}
