/*
 * Creates the one session on the first Instance call, with its engine over the shared field, frame
 * and parameters.
 */
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"

#include "Guidance/EngineParameters.h"
#include "Guidance/GuidanceField.h"
#include "Guidance/LocalFrame.h"

namespace Guidance {

// coverage_ is declared before engine_, so it is already constructed when the engine receives it.
GuidanceSession::GuidanceSession()
    : engine_(GuidanceField::Instance(), coverage_, LocalFrame::Instance(), EngineParameters::Instance()) {}

GuidanceSession& GuidanceSession::Instance() {
  static GuidanceSession session;
  return session;
}

}  // namespace Guidance
