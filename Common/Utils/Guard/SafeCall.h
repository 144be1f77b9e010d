#pragma once
// Runs one piece of work on the caller's thread and answers whether it ran to its end. A thrown
// exception does not leave the call: it is reported to the thread-statistics dump first as a fault
// under the thrown-exception code, then by its text, and turns into false. (A processor fault ends the process through the crash handler instead.)

#include <boost/function.hpp>

namespace Util {

// False for an empty function (nothing is reported) and for a function that threw.
bool SafeCall(const boost::function<void()>& work);

}  // namespace Util
