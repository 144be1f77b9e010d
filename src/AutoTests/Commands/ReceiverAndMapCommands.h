#pragma once
// The remote commands that reach past the user interface: the GNSS board's parameters through
// the receiver model of its command port, and the list of GIS maps of the map database.

#include <functional>
#include <string>

#include <boost/intrusive_ptr.hpp>

namespace Telvarin {
class IRemoteCommandRequest;
}
namespace WQRM {
class IReceiverModel;
}

namespace AutoTests {

using ReceiverModelSource = std::function<boost::intrusive_ptr<WQRM::IReceiverModel>()>;
// The model of receiver port 0 of the device manager unless a test installs its own.
void SetReceiverModelSource(ReceiverModelSource source);

// False for a parameter text (a path, or a path, a comma and a value, as the board's command
// line holds them) with a line end, or a ";" outside braces and quotes: the board ends its
// command line at CR or LF and runs each ";"-separated command of a line, so what followed would
// reach it as a command of its own.
bool IsSafeBoardText(const std::string& text);

void OnKordaPrintParameter(Telvarin::IRemoteCommandRequest* request);
void OnKordaSetParameter(Telvarin::IRemoteCommandRequest* request);
// Read on the request thread; answered as a serialized YqMaps.
void OnGetGisMaps(Telvarin::IRemoteCommandRequest* request);

}  // namespace AutoTests
