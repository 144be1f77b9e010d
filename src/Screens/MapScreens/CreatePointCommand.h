#pragma once
// "Create" of the add point and average point screens: the typed name follows the map's rule for
// point names first (a taken name continues its series, as a survey's does), then the screen is
// applied, which stores the point, and the follow-up runs.

#include "Commands/BasicCommand.h"

namespace MapScreenStuff {

class CreatePointCommand : public Commands::BasicCommand {
 public:
  explicit CreatePointCommand(CGUICommandPtr followUp);
  void ExecuteAndRefresh() override { Execute(); }
  void Execute() override;

 private:
  CGUICommandPtr apply_;
};

}  // namespace MapScreenStuff
