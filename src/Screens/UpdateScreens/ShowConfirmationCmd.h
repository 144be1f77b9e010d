#pragma once
// The manual update's yes-or-no question: a two-button box whose answer goes to the running
// manual update. The box answers exactly once: "Yes" true, "No" false, and a box dismissed or
// replaced before an answer false.

#include <functional>

#include "GuiKit/Commands/CGUICommand.h"
#include "GuiKit/Core/eC_String.h"

class CoreEventHub;

// Fires the core hub's answer event to the manual update; with no receiver nothing happens.
void AnswerManualUpdate(CoreEventHub& hub, bool answer);
// Over the program's core registry (nothing without one).
void AnswerManualUpdate(bool answer);

class ShowConfirmationCmd : public CGUICommand {
 public:
  using Answer = std::function<void(bool)>;

  explicit ShowConfirmationCmd(const eC_String& question, Answer answer = Answer());
  void Do() override;

  const eC_String& GetQuestion() const { return question_; }

 private:
  eC_String question_;
  Answer answer_;
};
