/*
 * Begins a first frame as soon as the configuration is built, and stores new settings before
 * asking the controller for a redraw.
 */
#include "RenderConfig.h"

#include "Controller.h"
#include "ResultGuard.h"

namespace Cartavel {

RenderConfig::RenderConfig(MapControlCore& core, const SecondsSource& clock)
    : CartavelObjectBase(core), bufferedRender_(core), frameState_(core, clock) {
  frameState_.BeginFrame();
}

Dll::Result RenderConfig::ApplySettings(const RenderSettings& settings) {
  return GuardResult([&] {
    settings_ = settings;
    GetController().RequestRedraw();
  });
}

}  // namespace Cartavel
