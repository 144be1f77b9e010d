#pragma once
// "Conversation" (384): the messages of the current help-desk conversation, View (the message in
// full, marked read), Delete and New (the keyboard, then the message commands). The screen never
// waits for the service: every second it tries the model's lock and hands the event it has not
// seen yet to its mediator.

#include <memory>
#include <string>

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

class CKP4SupportQAConversationScreen : public BaseScreenWithModel<CKP4HelpDeskScreenModel, CKP4BaseScreen> {
 public:
  static constexpr int kScreenId = 384;
  static constexpr unsigned kPollPeriodMs = 1000;
  static constexpr int kPollTraceCategory = HelpScreens::kPollTraceCategory;
  static constexpr int kInternetCounter = 27;

  // Turns the model's last event into control states, reloads and follow-up requests.
  class Mediator {
   public:
    explicit Mediator(CKP4SupportQAConversationScreen& screen) : screen_(screen) {}
    // The waiting indicator, the buttons and the upload bar from the model's flags.
    void UpdateState();
    void ReloadMessages();
    // One event; the model's lock is held.
    void Dispatch(int code);

   private:
    void CreateMessageFinished();
    CKP4SupportQAConversationScreen& screen_;
  };

  explicit CKP4SupportQAConversationScreen(const ScreenCreateArgs& args,
                                           HelpScreens::Channel channel = HelpScreens::Channel::kTechnical);
  ~CKP4SupportQAConversationScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void DoAnimate(const eC_Value& tickFactor) override;

  // The selected row's message (its identifier), as View and Delete use it.
  void SelectMessage(const std::string& id) { selected_ = id; }
  void ViewSelected();
  void DeleteSelected();
  void RefetchConversation();
  // The controls and, when asked, the rows from the model as it is now (the gallery's states).
  void RefreshFromModel(bool reloadRows);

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
  Mediator mediator_;
  std::string selected_;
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
  explicit CKP4SupportQAKelvoConversationScreen(const ScreenCreateArgs& args)
      : CKP4SupportQAConversationScreen(args, HelpScreens::Channel::kMaker) {}
  eC_String GetTitle() const override;
};
