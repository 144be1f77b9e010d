#pragma once
// "Conversation" (384): the messages of the current help-desk conversation, View (the message in
// full, marked read), Delete and New (the keyboard, then the message commands). The screen never
// waits for the service: every second it tries the model's lock and hands the event it has not
// seen yet to its mediator.

#include <memory>
#include <string>

#include "Commands/BasicCommand.h"
#include "Screens/HelpScreens/Desk/ScreenRowCommand.h"
#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/HelpDesk/CKP4HelpDeskScreenModel.h"
#include "Screens/HelpScreens/Desk/ConversationRows.h"
#include "Screens/HelpScreens/Desk/DeskControls.h"

class CGUITableModel;
class CKP4ButtonControl;
class CKP4LabelControl;
class CKP4PanelControl;
class CKP4ProgressBar;
class CKP4Waiting;

class CKP4SupportQAConversationScreen;

// The conversation screens' commands. View and the deletion act on the message whose
// identifier the selected row copies into their text.
class CViewMessageCommand : public SelectedRowCommand<CKP4SupportQAConversationScreen> {
 public:
  using SelectedRowCommand::SelectedRowCommand;
  // The message in full in a message box; marked read.
  void Execute() override;
};

// The current conversation again from the service; nothing while it has no identifier.
class CGetMessagesCommand : public ScreenRowCommand<CKP4SupportQAConversationScreen> {
 public:
  using ScreenRowCommand::ScreenRowCommand;
  void Execute() override;
};

class CDeleteMessageCommand : public SelectedRowCommand<CKP4SupportQAConversationScreen> {
 public:
  using SelectedRowCommand::SelectedRowCommand;
  void Execute() override;
};

// Delete: asks first; "Yes" runs the screen's deletion, "No" fetches the conversation again.
class CDeleteMessageCmd : public Commands::BasicCommand {
 public:
  explicit CDeleteMessageCmd(CKP4SupportQAConversationScreen* screen) : screen_(screen) {}
  void Execute() override;

 private:
  CKP4SupportQAConversationScreen* screen_;
};

// The maker's screen's twins.
class CViewMessageKelvoCommand : public CViewMessageCommand {
 public:
  using CViewMessageCommand::CViewMessageCommand;
};
class CGetMessagesKelvoCommand : public CGetMessagesCommand {
 public:
  using CGetMessagesCommand::CGetMessagesCommand;
};
class CDeleteMessageKelvoCommand : public CDeleteMessageCommand {
 public:
  using CDeleteMessageCommand::CDeleteMessageCommand;
};
class CDeleteMessageKelvoCmd : public CDeleteMessageCmd {
 public:
  using CDeleteMessageCmd::CDeleteMessageCmd;
};

class CKP4SupportQAConversationScreen : public BaseScreenWithModel<CKP4HelpDeskScreenModel, CKP4BaseScreen> {
 public:
  static constexpr int kScreenId = 384;
  static constexpr unsigned kPollPeriodMs = 1000;
  static constexpr int kPollTraceCategory = HelpScreens::kPollTraceCategory;
  static constexpr int kInternetCounter = 27;

  // Turns the model's last event into control states, reloads and follow-up requests. It acts
  // once the screen's initialisation has pointed it at the screen; the operations run with the
  // model's lock held.
  class Mediator {
   public:
    virtual ~Mediator() = default;
    // The waiting indicator, the buttons and the upload bar from the model's flags.
    virtual void UpdateState();
    virtual void ReloadMessages();
    virtual void ShowWaiting();
    // One per entry of the dispatch table, in the order of the codes.
    virtual void ConversationFailed();     // 5: the stored messages
    virtual void ConversationReceived();   // 7: the stored messages
    virtual void NothingToDo() {}          // 8, 11, 12
    virtual void MessageFailed();          // 9
    virtual void CreateMessageFailed();    // 13
    virtual void CreateMessageFinished();  // 15
    virtual void ConversationCreated();    // 19
    virtual void DeleteStarted() {}        // 20
    virtual void DeleteFailed();           // 21
    virtual void MessageDeleted();         // 23
    virtual void MessagesLoaded();         // 28
    virtual void UploadProgress();         // 32
    virtual void UploadDone();             // 33
    // Looks the code up in the table; codes not in it do nothing.
    void Dispatch(int code);
    void SetScreen(CKP4SupportQAConversationScreen* screen) { screen_ = screen; }
    bool HasScreen() const { return screen_ != nullptr; }

   protected:
    CKP4SupportQAConversationScreen* screen_ = nullptr;
  };

  explicit CKP4SupportQAConversationScreen(const ScreenCreateArgs& args,
                                           HelpScreens::Channel channel = HelpScreens::Channel::kTechnical);
  ~CKP4SupportQAConversationScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void DoAnimate(const eC_Value& tickFactor) override;

  // The selected row's message (its identifier) into the texts of View and the deletion.
  void SelectMessage(const std::string& id);
  // Runs View, the deletion (without the question) and the fetch, as their buttons do.
  void ViewSelected();
  void DeleteSelected();
  void RefetchConversation();
  // The work of the commands.
  void ViewMessage(const std::string& id);
  void DeleteMessage(const std::string& id);
  void FetchCurrentConversation();
  void ConfirmDelete();
  // The controls and, when asked, the rows from the model as it is now (the gallery's states).
  void RefreshFromModel(bool reloadRows);
  // The rows from the model's messages of the screen's channel; the status text; the buttons.
  void FillRows();
  // The current conversation again from the service, its subject in the status bar.
  void ShowConversationAgain();

  CKP4ButtonControl* GetViewButton() const { return view_; }
  CKP4ButtonControl* GetNewButton() const { return new_; }
  CKP4ButtonControl* GetDeleteButton() const { return delete_; }
  CKP4Waiting* GetWaiting() const { return waiting_; }
  CKP4ProgressBar* GetUploadBar() const { return upload_; }
  CKP4LabelControl* GetUploadLabel() const { return uploadLabel_; }
  const CGUITableModel& GetRows() const { return *rows_; }
  HelpScreens::Channel GetChannel() const { return channel_; }
  // The translation context of the screen's texts.
  const wchar_t* Context() const;
  int GetBusyTicks() const { return busyTicks_; }

 private:
  class SelectionObserver;

  HelpScreens::Channel channel_;
  std::unique_ptr<CGUITableModel> rows_;
  std::unique_ptr<SelectionObserver> selection_;
  std::unique_ptr<Mediator> mediator_;
  CViewMessageCommand* viewCommand_ = nullptr;
  CGetMessagesCommand* getCommand_ = nullptr;
  CDeleteMessageCommand* deleteCommand_ = nullptr;
  CGUICommandPtr viewHeld_;
  CGUICommandPtr getHeld_;
  CGUICommandPtr deleteHeld_;
  CKP4ButtonControl* view_ = nullptr;
  CKP4ButtonControl* new_ = nullptr;
  CKP4ButtonControl* delete_ = nullptr;
  CKP4PanelControl* list_ = nullptr;
  CKP4ProgressBar* upload_ = nullptr;
  CKP4LabelControl* uploadLabel_ = nullptr;
  CKP4Waiting* waiting_ = nullptr;
  int busyTicks_ = 0;
};

// The private channel to the maker (385): only "ToKelvo" and "FromKelvo" messages, no
// attachments and no upload bar; its texts use its own context.
class CKP4SupportQAKelvoConversationScreen : public CKP4SupportQAConversationScreen {
 public:
  static constexpr int kScreenId = 385;
  // The technical screen's table, but no message on a failed send, no upload, and its own
  // reload and creation end without their trace lines.
  class Mediator : public CKP4SupportQAConversationScreen::Mediator {
   public:
    void ReloadMessages() override;
    void CreateMessageFailed() override {}
    void CreateMessageFinished() override;
    void UploadProgress() override {}
    void UploadDone() override {}
  };

  explicit CKP4SupportQAKelvoConversationScreen(const ScreenCreateArgs& args)
      : CKP4SupportQAConversationScreen(args, HelpScreens::Channel::kMaker) {}
  eC_String GetTitle() const override;
};
