#pragma once
// The parameters a fresh board reports, with the values a production board of type "ZK_YQ"
// gives (identity, versions, memory, power and temperatures, output and tracking settings).

#include "ParameterTree.h"

#include <vector>

namespace GnssSim {

const std::vector<ParameterDefinition>& DefaultParameters();
// What a healthy board answers to "print,/par/pwr:on": its power group as named entries.
extern const char* const kPowerReport;
// The UHF radio's per-protocol link settings ("modem/a/uhf/link/protst/<group>/...").
const std::vector<ParameterDefinition>& UhfProtocolParameters();
// Baud rates the board's serial ports accept.
const std::vector<std::string>& SerialRates();

}  // namespace GnssSim
