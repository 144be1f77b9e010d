/*
 * Holds one process-wide pointer to the command sink and sends exception reports, guarded work and
 * screen switches through it, each with its own fallback while the pointer is null.
 */
#include "Controls/Base/ICommandSink.h"

#include <stdexcept>
#include <string>

#include "Utils/Logging/Log.h"

namespace {

ICommandSink*& SinkSlot() {
  static ICommandSink* sink = nullptr;
  return sink;
}

}  // namespace

void SetCommandSink(ICommandSink* sink) { SinkSlot() = sink; }

ICommandSink* GetCommandSink() { return SinkSlot(); }

void ReportControlException(const std::exception& e) {
  if (ICommandSink* sink = SinkSlot()) {
    sink->ReportException(e);
  } else {
    Util::Log(std::string("Unhandled exception in a control: ") + e.what());
  }
}

void RunControlGuarded(const std::function<void()>& work) {
  if (ICommandSink* sink = SinkSlot()) {
    sink->RunGuarded(work);
    return;
  }
  try {
    work();
  } catch (const std::exception& e) {
    // The report looks at the slot again, so a sink installed by the work itself would receive it.
    ReportControlException(e);
  } catch (...) {
    ReportControlException(std::runtime_error("Unknown exception"));
  }
}

CGUICommandPtr MakeScreenSwitch(int screenId, int mode) {
  ICommandSink* sink = SinkSlot();
  return sink ? sink->MakeScreenSwitch(screenId, mode) : CGUICommandPtr();
}
