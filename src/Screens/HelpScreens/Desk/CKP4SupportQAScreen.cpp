#include "Screens/HelpScreens/Desk/CKP4SupportQAScreen.h"

#include <mutex>
#include <utility>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Tables/RowObservers.h"
#include "Controls/Window/CKP4MessageBox.h"
#include "Controls/Window/CKP4Window.h"
#include "GUILIANI_Ex/Controls/CKP4Waiting.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "HelpDesk/help_desk_client/HelpDeskServiceClient.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/HelpScreens/Desk/DeskControls.h"
#include "Screens/HelpScreens/Desk/MessageCommands.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

namespace {

using Client = HelpDeskServiceClient;
using Screen = CKP4SupportQAScreen;
using HelpScreens::DeskCaption;
using HelpScreens::Inform;
using HelpScreens::SetEnabled;
using HelpScreens::SetShown;

const wchar_t* const kContext = L"Subjects";
const wchar_t* const kNoService = L"No Service Available. \n Check Internet Connection.";

const bool registered = RegisterScreen(Screen::kScreenId, L"Subjects", &CreateScreen<Screen>, 8, 0);

NSHelpDeskServiceClasses::CConversation GalleryConversation(const char* id, const char* subject) {
  NSHelpDeskServiceClasses::CConversation conversation;
  conversation.id = id;
  conversation.subject = subject;
  return conversation;
}

void PlantState(CKP4BaseScreen& screen, bool filled, bool busy) {
  auto& subjects = dynamic_cast<Screen&>(screen);
  CKP4HelpDeskScreenModel& model = subjects.GetModel();
  {
    std::lock_guard<CKP4HelpDeskScreenModel> lock(model);
    model.conversations.clear();
    if (filled) {
      model.conversations = {GalleryConversation("c1", "No fix under trees"),
                             GalleryConversation("c2", "Radio link drops at 3 km"),
                             GalleryConversation("c3", "Licence of the tilt option")};
    }
    model.isRetrieving = busy;
  }
  subjects.RefreshFromModel(true);
}

// The screen asks the service for the subjects as it is built; the gallery's refusing service
// answers at once with a failure, which the screen's poll turns into "No Service Available" a
// quarter second later, and which also ends a planted "busy". Drawn as the two raced, the first
// look had the box or not as the machine's load let the poll in. A state is set, and a picture
// taken, once the screen has read that answer and the box it put up is closed, as a user's OK
// closes it: the first look is the empty list the unanswered request leaves, the failure is
// "failed"'s own.
ShootStates::Prepare& PendingState() {
  static ShootStates::Prepare pending;
  return pending;
}

// Whether the pending state has been set on this picture's screen: the box "failed" puts up is
// its own and stays.
bool& StatePlanted() {
  static bool planted = false;
  return planted;
}

void GalleryState(CKP4BaseScreen&, bool filled, bool busy) {
  StatePlanted() = false;
  PendingState() = [filled, busy](CKP4BaseScreen& screen) {
    PlantState(screen, filled, busy);
    // "failed" (the only state without rows and without a request) told its failure before the
    // answer came; that box went with the answer's, so it is told again.
    if (!filled && !busy) Inform(kNoService, kContext);
  };
}

const bool galleryStates = HelpScreens::RegisterDeskStates(Screen::kScreenId, &GalleryState, kNoService, kContext);

const bool galleryReady = ShootStates::RegisterReady(Screen::kScreenId, [](CKP4BaseScreen& base) {
  auto* subjects = dynamic_cast<Screen*>(&base);
  if (subjects == nullptr) return true;
  CKP4HelpDeskScreenModel& model = subjects->GetModel();
  if (const Client* client = model.GetServiceClient(); client && client->IsBusy()) return false;
  // The answer read now rather than at the poll's next tick.
  subjects->DoAnimate(eC_Value(1));
  if (!model.TryLock()) return false;
  const bool read = model.isRead;
  model.Unlock();
  if (!read) return false;
  if (!StatePlanted()) {
    if (CKP4Window* window = GetMainWindow()) {
      for (int index = 0; index < 2; ++index)
        if (CKP4MessageBox* box = window->GetMessageBox(index); box && box->IsShown()) CKP4Window::HideMessageBox(*box);
    }
    if (PendingState()) {
      std::exchange(PendingState(), nullptr)(base);
      StatePlanted() = true;
      // The picture follows on a later turn, once the state has been drawn.
      return false;
    }
  }
  // The waiting indicator turns from the screen's making on: "busy" is drawn at its first frame,
  // which the picture is taken on straight after this test, whatever the answer's delay.
  const CKP4Waiting* waiting = subjects->GetWaiting();
  if (waiting != nullptr && !waiting->IsInvisible() && waiting->GetCurrentFrame() != 0) return false;
  StatePlanted() = false;
  return true;
});

}  // namespace

class CKP4SupportQAScreen::SelectionObserver : public RowSelectionObserver {
 public:
  explicit SelectionObserver(Screen& screen) : screen_(screen) {}
  using RowSelectionObserver::OnNotification;
  void OnNotification(const CGUIValue& value) override {
    screen_.SelectConversation(HelpScreens::RowId(screen_.GetRows(), value.ToInt(), 0));
  }

 private:
  Screen& screen_;
};

CKP4SupportQAScreen::CKP4SupportQAScreen(const ScreenCreateArgs& args)
    : BaseScreenWithModel(args),
      rows_(std::make_unique<CGUITableModel>()),
      selection_(std::make_unique<SelectionObserver>(*this)),
      viewCommand_(new CViewConversationCommand(*this)),
      deleteCommand_(new CDeleteConversationCommand(*this)),
      viewHeld_(viewCommand_),
      getHeld_(new CGetConversationsCommand(*this)),
      deleteHeld_(deleteCommand_) {
  bottomLine = BottomLineButtons::MakeBackApply();
  const StylesGen::ILayout listLayout = controlTemplates.GetLayout_List();
  CKP4TableRow* selectedRow = HelpScreens::AddDeskSelectedRow(*builder, controlTemplates, GetWidth(), GetHeight());
  builder->PushColumnWidth(listLayout.GetButtonWidthQuarter());
  view_ = builder->AddCommandButton(DeskCaption(L"View", kContext), viewHeld_);

  CKP4HelpDeskScreenModel& model = GetModel();
  HelpScreens::InstallDeskKeyboard(model.newConversationText, L"Subject/Message",
                                   CGUICommandPtr(new CCreateConversationCommand(model)), CGUICommandPtr());

  builder->PushColumnWidth(listLayout.GetButtonWidthOneEighth());
  new_ = builder->AddMenuButton(DeskCaption(L"New", kContext), HelpScreens::kKeyboardScreen);
  delete_ = builder->AddCommandButton(DeskCaption(L"Delete", kContext),
                                      CGUICommandPtr(new CDeleteConversationCmd(*this)));
  for (CKP4ButtonControl* button : {view_, new_, delete_}) SetEnabled(button, false);
  list_ = HelpScreens::AddDeskList(*builder, controlTemplates, selectedRow, selection_.get());

  waiting_ = HelpScreens::AddDeskWaiting(*this);
  builder->GetGrid().Arrange();
  CGUITimer::Instance().AddAnimationCallback(this, kPollPeriodMs);
}

CKP4SupportQAScreen::~CKP4SupportQAScreen() {
  HelpScreens::ReleaseDeskList(*this, list_, selection_.get());
}

void CKP4SupportQAScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  BaseScreenWithModel::DoInitialize(std::move(dto));
  if (rows_->GetNumberOfColumns() == 0) rows_->AddColumn(eC_String(L"Q&A"));
  // Asked whether or not the Internet is reachable: the failure tells the user why.
  RequestConversations();
  list_->SetModel(rows_.get());
  mediator_.SetScreen(this);
}

void CKP4SupportQAScreen::DoAnimate(const eC_Value&) {
  CKP4HelpDeskScreenModel& model = GetModel();
  // The client's thread may hold the lock while it records an event: never wait for it.
  const bool locked = model.TryLock();
  Util::Log("CKP4SupportQAScreen::DoAnimate", true, HelpScreens::kPollTraceCategory);
  if (!locked) {
    ++busyTicks_;
    return;
  }
  if (!mediator_.HasScreen()) {
    // Not initialised yet: the event waits for the first tick after it.
    model.Unlock();
    return;
  }
  if (!model.isRead) {
    mediator_.UpdateState();
    mediator_.Dispatch(model.lastEventCode);
    Util::Log(" +++++++++++++++  : " + std::to_string(model.lastEventCode), true, HelpScreens::kPollTraceCategory);
    model.isRead = true;
  } else {
    Util::Log("isRead TRUE", true, HelpScreens::kPollTraceCategory);
  }
  model.Unlock();
}

void CViewConversationCommand::Execute() { screen_.ViewConversation(id_); }
void CGetConversationsCommand::Execute() { screen_.RequestConversations(); }
void CDeleteConversationCommand::Execute() { screen_.DeleteConversation(id_); }
void CDeleteConversationCmd::Execute() { screen_.ConfirmDelete(); }

void CKP4SupportQAScreen::SelectConversation(const std::string& id) {
  viewCommand_->SetText(id);
  deleteCommand_->SetText(id);
}

void CKP4SupportQAScreen::ViewSelected() { viewHeld_->Do(); }
void CKP4SupportQAScreen::DeleteSelected() { deleteHeld_->Do(); }
void CKP4SupportQAScreen::FetchConversations() { getHeld_->Do(); }

void CKP4SupportQAScreen::ViewConversation(const std::string& id) {
  Util::Log(id, true, 0);
  CKP4HelpDeskScreenModel& model = GetModel();
  {
    // The listed conversation whole: a message sent before the service's copy of it arrives
    // (its fetch failed) names this conversation's subject, not the one opened before.
    std::lock_guard<CKP4HelpDeskScreenModel> lock(model);
    model.currentConversation.id = id;
    for (const auto& listed : model.conversations)
      if (listed.id == id) model.currentConversation = listed;
  }
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new Commands::SwitchToScreen(HelpScreens::kConversationScreen, ScreenArgsPtr(), 1)));
}

void CKP4SupportQAScreen::ConfirmDelete() {
  ShowMessageBoxWithCommands(eC_String(L"The Subject will be deleted permanently,\n are You sure about deleting?."),
                             getHeld_, deleteHeld_);
}

void CKP4SupportQAScreen::DeleteConversation(const std::string& id) {
  Util::Log("Delete Conversation #" + id, true, 0);
  CKP4HelpDeskScreenModel& model = GetModel();
  NSHelpDeskServiceClasses::CConversation conversation;
  {
    std::lock_guard<CKP4HelpDeskScreenModel> lock(model);
    model.currentConversation.id = id;
    conversation = model.currentConversation;
  }
  // A busy client refuses the deletion without a word; the row stays for a later try.
  if (Client* client = model.GetServiceClient()) client->DeleteConversation(conversation);
}

void CKP4SupportQAScreen::RequestConversations() {
  if (Client* client = GetModel().GetServiceClient()) client->GetConversations();
}

void CKP4SupportQAScreen::RefreshFromModel(bool reloadRows) {
  std::lock_guard<CKP4HelpDeskScreenModel> lock(GetModel());
  mediator_.SetScreen(this);
  if (reloadRows) mediator_.ReloadConversations();
  mediator_.UpdateState();
}

void CKP4SupportQAScreen::Mediator::UpdateState() {
  if (!screen_) return;
  CKP4HelpDeskScreenModel& model = screen_->GetModel();
  const bool busy = model.isRetrieving || model.isSubmiting;
  Util::Log(model.isRetrieving ? "---isRetrieving---" : model.isSubmiting ? "---isSubmiting---" : "---isDefault---",
            true, HelpScreens::kPollTraceCategory);
  SetShown(screen_->waiting_, busy);
  const bool listed = !model.conversations.empty();
  SetEnabled(screen_->view_, !busy && listed);
  SetEnabled(screen_->new_, !busy);
  SetEnabled(screen_->delete_, !busy && listed);
}

void CKP4SupportQAScreen::Mediator::ReloadConversations() {
  if (!screen_) return;
  SetShown(screen_->waiting_, false);
  CGUITableModel& rows = *screen_->rows_;
  rows.RemoveAllRows();
  for (const auto& conversation : screen_->GetModel().conversations) {
    // A subject is the user's own text: shown as typed, never looked up as a language key.
    auto* text = new CKP4ModelItemText(eC_String(Util::Utf8ToWide(conversation.subject)));
    text->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(new CKP4ModelItemDataValue<std::string>(conversation.id)));
    rows.SetItem(rows.AddRow(), 0, text);
  }
  screen_->list_->SetModel(&rows);
}

void CKP4SupportQAScreen::Mediator::ListRequested() {
  if (screen_) SetShown(screen_->waiting_, true);
}

void CKP4SupportQAScreen::Mediator::ListFailed() {
  if (screen_) Inform(kNoService, kContext);
}

void CKP4SupportQAScreen::Mediator::ConversationFailed() { ListFailed(); }
void CKP4SupportQAScreen::Mediator::DeleteFailed() { ListFailed(); }

void CKP4SupportQAScreen::Mediator::ConversationDeleted() {
  if (!screen_) return;
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new Commands::SwitchToScreen(Screen::kScreenId, ScreenArgsPtr(), 1)));
}

void CKP4SupportQAScreen::Mediator::Dispatch(int code) {
  switch (code) {
    case Client::Traits::kSTART_RETRIEVING_CONVERSATIONS:
      return ListRequested();
    case Client::Traits::kERROR_RETRIEVING_CONVERSATIONS:
      return ListFailed();
    case Client::Traits::kFINISH_RETRIEVING_CONVERSATIONS:
      return ReloadConversations();
    case Client::Traits::kERROR_RETRIEVING_CONVERSATION:
      return ConversationFailed();
    case 7: case 8: case 9: case 11: case 12: case 13: case 15: case 16: case 17: case 19: case 20: case 21:
    case 23: case 24:
      return NothingToDo();
    case Client::Traits::kERROR_DELETE_CONVERSATION:
      return DeleteFailed();
    case Client::Traits::kFINISH_DELETE_CONVERSATION:
      return ConversationDeleted();
    default:
      return;
  }
}

bool SubjectsScreenRegistered() { return registered && galleryStates && galleryReady; }
