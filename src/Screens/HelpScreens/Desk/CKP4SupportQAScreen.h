#pragma once
// "Subjects" (386): the device's help-desk conversations, one row per subject. View opens the
// chosen one on 384, Delete removes it after asking, New types a new subject on the keyboard.
// Like the conversation screen it never waits for the service: four times a second it tries the
// model's lock and hands the event it has not seen yet to its mediator.

#include <memory>
#include <string>

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/HelpDesk/CKP4HelpDeskScreenModel.h"

class CGUITableModel;
class CKP4ButtonControl;
class CKP4PanelControl;
class CKP4Waiting;

class CKP4SupportQAScreen : public BaseScreenWithModel<CKP4HelpDeskScreenModel, CKP4BaseScreen> {
 public:
  static constexpr int kScreenId = 386;
  static constexpr unsigned kPollPeriodMs = 250;

  class Mediator {
   public:
    explicit Mediator(CKP4SupportQAScreen& screen) : screen_(screen) {}
    // The waiting indicator and the buttons from the model's flags and its conversation list.
    void UpdateState();
    void ReloadConversations();
    // One event; the model's lock is held.
    void Dispatch(int code);

   private:
    CKP4SupportQAScreen& screen_;
  };

  explicit CKP4SupportQAScreen(const ScreenCreateArgs& args);
  ~CKP4SupportQAScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void DoAnimate(const eC_Value& tickFactor) override;

  // The selected row's conversation (its identifier), as View and Delete use it.
  void SelectConversation(const std::string& id) { selected_ = id; }
  const std::string& GetSelected() const { return selected_; }
  void ViewSelected();
  // Asks before deleting: "No" fetches the list again.
  void ConfirmDelete();
  void DeleteSelected();
  void FetchConversations();
  // The controls and, when asked, the rows from the model as it is now (the gallery's states).
  void RefreshFromModel(bool reloadRows);

  CKP4ButtonControl* GetViewButton() const { return view_; }
  CKP4ButtonControl* GetNewButton() const { return new_; }
  CKP4ButtonControl* GetDeleteButton() const { return delete_; }
  CKP4Waiting* GetWaiting() const { return waiting_; }
  const CGUITableModel& GetRows() const { return *rows_; }
  int GetBusyTicks() const { return busyTicks_; }

 private:
  class SelectionObserver;

  std::unique_ptr<CGUITableModel> rows_;
  std::unique_ptr<SelectionObserver> selection_;
  Mediator mediator_;
  std::string selected_;
  CKP4ButtonControl* view_ = nullptr;
  CKP4ButtonControl* new_ = nullptr;
  CKP4ButtonControl* delete_ = nullptr;
  CKP4PanelControl* list_ = nullptr;
  CKP4Waiting* waiting_ = nullptr;
  int busyTicks_ = 0;
};
