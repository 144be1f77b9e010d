#pragma once
// The GSM modems of modem ports "b" and "c" as the board runs their data calls
// ("modem/<port>/..."): mode, state, SIM holder and the call profile.

#include "ParameterTree.h"

#include <vector>

namespace GnssSim {

const std::vector<ParameterDefinition>& GsmModemParameters();

}  // namespace GnssSim
