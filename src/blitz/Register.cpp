#include "blitz/Register.h"

void registerBlitzRun(eng::Registry& /*registry*/) {}
