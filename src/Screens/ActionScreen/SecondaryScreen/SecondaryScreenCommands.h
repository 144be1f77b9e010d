#pragma once
// The buttons and keys of the secondary action screen: the survey's Start, Stop, End and Clear
// with this screen's captions, the stop-and-go switches, the stake-out view cycle and a command
// that does nothing for keys the screen keeps to itself.

#include "Commands/BasicCommand.h"
#include "Commands/EmptyCommand.h"

// Captions are translated each time they are asked for, so a language changed while the layout
// stands shows in the next layout's buttons without a stale text.

namespace Commands {

// Start and Stop run the same smart commands as the action screen's own tiles, so that with
// lift-and-tilt on a Start here arms the tilt starter and a Stop disarms it.
class StartSurvey : public BasicCommand {
 public:
  StartSurvey();
  bool CanExecute() override;
  void Execute() override;
  Localization::TranslatedText GetCaption() override;
};

class StopSurvey : public BasicCommand {
 public:
  StopSurvey();
  bool CanExecute() override;
  void Execute() override;
  Localization::TranslatedText GetCaption() override;
};

class EndSurvey : public BasicCommand {
 public:
  EndSurvey();
  bool CanExecute() override;
  void Execute() override;
  Localization::TranslatedText GetCaption() override;
};

class ClearSurveyCommand : public BasicCommand {
 public:
  ClearSurveyCommand();
  bool CanExecute() override;
  void Execute() override;
  Localization::TranslatedText GetCaption() override;
};

class MovingCommand : public BasicCommand {
 public:
  MovingCommand();
  bool CanExecute() override;
  void Execute() override;
};

class StationaryCommand : public BasicCommand {
 public:
  StationaryCommand();
  bool CanExecute() override;
  void Execute() override;
};

// 0 to 1, 1 to 2, 2 to 0, only during a stake-out survey.
class SwitchStakeOutMode : public BasicCommand {
 public:
  bool CanExecute() override;
  void Execute() override;
};

}  // namespace Commands
