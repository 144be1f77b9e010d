#pragma once
// The parameters of the board's own TCP correction client ("net/tcpcl/a/..."): peer address and
// port, login and password, the on/off switch and the state the board reports.

#include "ParameterTree.h"

#include <vector>

namespace GnssSim {

constexpr const char* kClientAddressKey = "net/tcpcl/a/addr";
constexpr const char* kClientPortKey = "net/tcpcl/a/port";
constexpr const char* kClientLoginKey = "net/tcpcl/a/login";
constexpr const char* kClientPasswordKey = "net/tcpcl/a/pass";
constexpr const char* kClientSwitchKey = "net/tcpcl/a/on";
constexpr const char* kClientStateKey = "net/tcpcl/a/state";

const std::vector<ParameterDefinition>& ReceiverClientParameters();

}  // namespace GnssSim
