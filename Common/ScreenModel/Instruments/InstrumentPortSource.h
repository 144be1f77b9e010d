#pragma once
// Where an instrument worker gets its port: the shared virtual serial port by default.

#include <functional>

class BasicPort;

namespace SCREEN_MODEL {

using InstrumentPortSource = std::function<BasicPort*()>;

}  // namespace SCREEN_MODEL
