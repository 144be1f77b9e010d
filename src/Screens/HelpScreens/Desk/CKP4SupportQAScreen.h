#pragma once
// "Subjects" (386): the device's help-desk conversations, one row per subject. View opens the
// chosen one on 384, Delete removes it after asking, New types a new subject on the keyboard.
// Like the conversation screen it never waits for the service: four times a second it tries the
// model's lock and hands the event it has not seen yet to its mediator.

#include <memory>
#include <string>

#include "Commands/BasicCommand.h"
#include "Screens/HelpScreens/Desk/ScreenRowCommand.h"
#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/HelpDesk/CKP4HelpDeskScreenModel.h"

class CGUITableModel;
class CKP4ButtonControl;
class CKP4PanelControl;
class CKP4Waiting;

class CKP4SupportQAScreen;

// The subjects screen's commands. View and the deletion act on the conversation whose
// identifier the selected row copies into their text.
class CViewConversationCommand : public SelectedRowCommand<CKP4SupportQAScreen> {
 public:
  using SelectedRowCommand::SelectedRowCommand;
  // The conversation becomes the current one, then 384.
  void Execute() override;
};

class CGetConversationsCommand : public ScreenRowCommand<CKP4SupportQAScreen> {
 public:
  using ScreenRowCommand::ScreenRowCommand;
  void Execute() override;
};

class CDeleteConversationCommand : public SelectedRowCommand<CKP4SupportQAScreen> {
 public:
  using SelectedRowCommand::SelectedRowCommand;
  void Execute() override;
};

// Delete: asks first; "Yes" deletes, "No" fetches the list again.
class CDeleteConversationCmd : public ScreenRowCommand<CKP4SupportQAScreen> {
 public:
  using ScreenRowCommand::ScreenRowCommand;
  void Execute() override;
};

class CKP4SupportQAScreen : public BaseScreenWithModel<CKP4HelpDeskScreenModel, CKP4BaseScreen> {
 public:
  static constexpr int kScreenId = 386;
  static constexpr unsigned kPollPeriodMs = 250;

  // Turns the model's last event into control states and list reloads. It acts once the
  // screen's initialisation has pointed it at the screen; the operations run with the model's
  // lock held.
  class Mediator {
   public:
    virtual ~Mediator() = default;
    // The waiting indicator and the buttons from the model's flags and its conversation list.
    virtual void UpdateState();
    // One per entry of the dispatch table, in the order of the codes.
    virtual void ListRequested();          // 0: the waiting indicator
    virtual void ListFailed();             // 1
    virtual void ReloadConversations();    // 3
    virtual void ConversationFailed();     // 5
    virtual void NothingToDo() {}          // 7, 8, 9, 11, 12, 13, 15, 16, 17, 19, 20, 21, 23, 24
    virtual void DeleteFailed();           // 25
    virtual void ConversationDeleted();    // 27: the screen anew
    // Looks the code up in the table; codes not in it do nothing.
    void Dispatch(int code);
    void SetScreen(CKP4SupportQAScreen* screen) { screen_ = screen; }
    bool HasScreen() const { return screen_ != nullptr; }

   private:
    CKP4SupportQAScreen* screen_ = nullptr;
  };

  explicit CKP4SupportQAScreen(const ScreenCreateArgs& args);
  ~CKP4SupportQAScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void DoAnimate(const eC_Value& tickFactor) override;

  // The selected row's conversation (its identifier) into the texts of View and the deletion.
  void SelectConversation(const std::string& id);
  const std::string& GetSelected() const { return viewCommand_->GetText(); }
  // Run View, the deletion (without the question) and the fetch, as their buttons do.
  void ViewSelected();
  void DeleteSelected();
  void FetchConversations();
  // The work of the commands.
  void ViewConversation(const std::string& id);
  // Asks before deleting: "No" fetches the list again.
  void ConfirmDelete();
  void DeleteConversation(const std::string& id);
  void RequestConversations();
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
  CViewConversationCommand* viewCommand_ = nullptr;
  CDeleteConversationCommand* deleteCommand_ = nullptr;
  CGUICommandPtr viewHeld_;
  CGUICommandPtr getHeld_;
  CGUICommandPtr deleteHeld_;
  CKP4ButtonControl* view_ = nullptr;
  CKP4ButtonControl* new_ = nullptr;
  CKP4ButtonControl* delete_ = nullptr;
  CKP4PanelControl* list_ = nullptr;
  CKP4Waiting* waiting_ = nullptr;
  int busyTicks_ = 0;
};
