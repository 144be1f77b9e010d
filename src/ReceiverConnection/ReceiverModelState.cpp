/*
 * Translates the text form of the program's settings into typed values and combines the switches
 * into the permissions for sending, commanding and polling. Each permission reads its flags one
 * after another under separate locks, so it is a momentary answer and not a snapshot of them all.
 */
#include "ReceiverConnection/ReceiverModelState.h"

#include "ReceiverConnection/ReceiverLink.h"

#include <boost/lexical_cast.hpp>

#include <limits>

namespace WQRM {
namespace {

// Text that does not convert counts as off: "1" gives true, while "0", "true" and an empty text
// give false.
bool SwitchValue(const std::string& text) {
  bool value = false;
  return boost::conversion::try_lexical_convert(text, value) && value;
}

// "1.8" gives 1.8 and "abc" gives NaN, so a bad height cannot pass for a real height of zero.
double HeightValue(const std::string& text) {
  double value = 0.0;
  if (!boost::conversion::try_lexical_convert(text, value)) return std::numeric_limits<double>::quiet_NaN();
  return value;
}

}  // namespace

// epochSource_ is declared last, so the values behind this are already built when it receives the
// pointer.
ReceiverModelState::ReceiverModelState() : epochSource_(this) {}

bool ReceiverModelState::CanSend() const { return GetOutputUsage() && GetNormalReading(); }

bool ReceiverModelState::CanCommand() const { return GetOutputUsage() && GetNormalReading() && GetInputUsage(); }

bool ReceiverModelState::IsParameterReadable(const ReceiverLink& link) const {
  return link.IsConnected() && !GetReaderFreeze() && CanCommand();
}

void ReceiverModelState::SetModelParameter(const std::string& path, const std::string& value) {
  if (path == "/mpar/ant/height") {
    SetAntennaHeight(HeightValue(value));
  } else if (path == "/mpar/io/indata/usage") {
    SetInputUsage(SwitchValue(value));
  } else if (path == "/mpar/io/outdata/usage") {
    SetOutputUsage(SwitchValue(value));
  } else if (path == "/mpar/pos/orient") {
    SetOrientation(SwitchValue(value));
  } else if (path == "/mpar/par_reader/freeze") {
    SetReaderFreeze(SwitchValue(value));
  }
}

}  // namespace WQRM
