#pragma once
// The command layer's answer to what the widget set asks of it: exceptions reported on the
// message screen, callbacks run guarded, screen switches made as Commands::SwitchToScreen. The
// screen manager installs one (SetCommandSink) for its lifetime.

#include "Controls/Base/ICommandSink.h"

namespace Commands {

class CommandSink : public ICommandSink {
 public:
  void ReportException(const std::exception& e) override;
  void RunGuarded(const std::function<void()>& work) override;
  CGUICommandPtr MakeScreenSwitch(int screenId, int mode) override;
};

}  // namespace Commands
