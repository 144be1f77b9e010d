/*
 * Hands the check on to the command language's IsSafeInCommandLine.
 */
#include "ReceiverServices/CommandText.h"

#include "ReceiverConnection/CommandLanguage.h"

namespace WQRM {

bool IsSafeCommandText(const std::string& text) { return IsSafeInCommandLine(text); }

}  // namespace WQRM
