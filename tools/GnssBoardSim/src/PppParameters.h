#pragma once
// The board's own GPRS connection: the PPP parameters ("net/ppp/...") and, on modem ports "b"
// and "c", the modem's hot start and its cell information.

#include "ParameterTree.h"

#include <vector>

namespace GnssSim {

const std::vector<ParameterDefinition>& PppParameters();

}  // namespace GnssSim
