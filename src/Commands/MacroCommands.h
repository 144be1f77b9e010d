#pragma once
// Commands that stand for one of several commands chosen when asked. The dual command picks
// between two by a selector answering bool; the multi command's selector answers the command to
// show and the command to run. Every forwarded question asks the selector anew. The commands
// are BasicCommands by type; a selector that picks none makes the macro refuse to run, hide and
// show nothing.

#include <functional>
#include <utility>

#include "Commands/BasicCommand.h"

namespace Commands {

// What DualMacroCommand and MultiMacroCommand share: the forwarding and the run rule.
class MacroCommandBase : public BasicCommand {
 public:
  bool CanExecute() override;
  bool IsVisible() override;
  int GetImage() override;
  int GetImage2() override;
  int GetImage3() override;
  int GetImage4() override;
  Localization::TranslatedText GetCaption() override;
  // Runs the executed command now (its own guard and refresh) when the run-at-once flag is set,
  // otherwise leaves it as a run-once follow-up of this command, for the queue to run.
  void Execute() override;

  void SetRunAtOnce(bool runAtOnce) { runAtOnce_ = runAtOnce; }
  bool GetRunAtOnce() const { return runAtOnce_; }

 protected:
  virtual BasicCommandPtr SelectShown() = 0;
  virtual BasicCommandPtr SelectExecuted() = 0;

 private:
  bool runAtOnce_ = true;
};

class DualMacroCommand : public MacroCommandBase {
 public:
  using Selector = std::function<bool()>;
  DualMacroCommand(BasicCommandPtr first, BasicCommandPtr second, Selector selector)
      : first_(std::move(first)), second_(std::move(second)), selector_(std::move(selector)) {}

  // The first command when the selector answers true, else the second.
  BasicCommandPtr SelectCommand();

 protected:
  BasicCommandPtr SelectShown() override { return SelectCommand(); }
  BasicCommandPtr SelectExecuted() override { return SelectCommand(); }

 private:
  BasicCommandPtr first_;
  BasicCommandPtr second_;
  Selector selector_;
};

class MultiMacroCommand : public MacroCommandBase {
 public:
  // The command shown (images, caption) and the command executed (guard, visibility, work).
  using Selection = std::pair<BasicCommandPtr, BasicCommandPtr>;
  using Selector = std::function<Selection()>;
  explicit MultiMacroCommand(Selector selector) : selector_(std::move(selector)) {}

  const Selection& GetLastSelection() const { return last_; }

 protected:
  BasicCommandPtr SelectShown() override { return Select().first; }
  BasicCommandPtr SelectExecuted() override { return Select().second; }

 private:
  const Selection& Select();

  Selector selector_;
  Selection last_;
};

}  // namespace Commands
