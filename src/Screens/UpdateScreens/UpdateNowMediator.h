#pragma once
// Turns the update-now model's state into what the update-now screen shows: the software table,
// the status and progress texts, the waiting indicator, the bottom buttons and the manual
// update's questions. It runs on the GUI thread while the screen holds the model's lock, decides
// from the model alone and writes to the model only what it has answered: the list-refresh flag,
// the request code and the stop request.

#include <functional>
#include <optional>
#include <string>

#include "GuiKit/Commands/CGUICommand.h"

class CKP4UpdateNowScreenModel;
class IUpdateNowView;

class UpdateNowMediator {
 public:
  // What the mediator's buttons carry; the screen's controller makes them.
  struct Commands {
    std::function<CGUICommandPtr()> makeUpdate;
    std::function<CGUICommandPtr()> makeCancel;
  };

  UpdateNowMediator(IUpdateNowView& view, CKP4UpdateNowScreenModel& model, Commands commands);
  virtual ~UpdateNowMediator() = default;

  // Rebuilds the software table from the offered applications.
  virtual void FillTable();
  // Refreshes everything else; rebuilds the table first when a new list arrived.
  void Update();
  // The Update button, then the third and the Reset button where present.
  void DisableButtons();
  void LogLabels();

  // The status text of the model's state; none where the state gives no text.
  std::optional<std::wstring> StatusText(bool& insertCardHint);
  // The applications with an update, named or not.
  int CountApplicationsWithUpdate() const;

  static constexpr wchar_t kStopMessage[] = L"Please, stop any activity on your device\n(Stop survey)";
  // The question of a request code, null for a code that asks none.
  static const wchar_t* QuestionOf(int requestCode);

 private:
  std::wstring AvailableText() const;
  std::wstring ApplicationName(const std::wstring& uuid) const;
  void UpdateButtons();
  void HandleQuestions();

  IUpdateNowView& view_;
  CKP4UpdateNowScreenModel& model_;
  Commands commands_;
};
