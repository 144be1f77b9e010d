/*
 * Shows one help-desk conversation as a table of messages and lets the user read, write and delete
 * them, for a technical and a maker channel. Requests go to the service client without waiting:
 * its answers come back as an event code and flags in the shared, lockable screen model. Once a
 * second DoAnimate tries the model's lock, and the mediator turns an unread code into control
 * states, new rows or a follow-up request. DoInitialize must have run before those events are
 * handled, since it gives the mediator its screen. Mediator operations and FillRows expect the
 * model's lock to be held already, while the command methods take it themselves.
 */
#include "Screens/HelpScreens/Desk/CKP4SupportQAConversationScreen.h"
#include "Enumerations/StyleEnumerations.h"

#include <mutex>
#include <utility>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Sliders/CKP4Slider.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Tables/RowObservers.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "GUILIANI_Ex/Controls/CKP4Waiting.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "HelpDesk/help_desk_client/HelpDeskServiceClient.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "Screens/HelpScreens/Desk/DeskControls.h"
#include "Screens/HelpScreens/Desk/MessageCommands.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

namespace {

using Client = HelpDeskServiceClient;
using IdValue = CKP4ModelItemDataValue<std::string>;
using Screen = CKP4SupportQAConversationScreen;

constexpr ImageResource_t kUploadBackgroundImage = IMG_CONTROLS_SUPPORT_HORIZONTALGREYLONG;
constexpr ImageResource_t kUploadBarImage = IMG_CONTROLS_SUPPORT_HORIZONTALBLUELONG;
// FillRows attaches each message's identifier to the cell in this column and the selection
// observer reads it from the same column, so both have to use this constant. Column 0 holds the
// icon.
constexpr int kTextColumn = 1;
constexpr int kUploadLabelFont = 60;

const wchar_t* const kTechnicalContext = L"Conversation";
const wchar_t* const kMakerContext = L"KP4SupportQAKelvoConversationScreen";

using HelpScreens::Inform;
using HelpScreens::SetEnabled;
using HelpScreens::SetShown;

eC_String Text(const wchar_t* text, const wchar_t* context) { return HelpScreens::DeskText(text, context); }

// The maker's screen drops the hints of its texts; the technical one keeps them.
Localization::TranslatedText Caption(const wchar_t* text, const wchar_t* context) {
  // The wstring makes this a comparison of characters; two bare pointers would compare addresses.
  if (std::wstring(context) == kMakerContext) return Localization::TranslatedText(Text(text, context));
  return HelpScreens::DeskCaption(text, context);
}

// A missing device manager counts as offline, as does a counter of zero.
bool InternetReachable() {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  return devices && devices->GetSystemState().GetValue(Screen::kInternetCounter) != 0;
}

// These constants are initialised while the program starts, and their initialisers do the
// registering; the results are kept for ConversationScreenRegistered. Both screens share the
// creation template and differ in class, identifier and name.
const bool registered = RegisterScreen(Screen::kScreenId, L"Conversation", &CreateScreen<Screen>, 8, 0);
const bool makerSideRegistered =
    RegisterScreen(CKP4SupportQAKelvoConversationScreen::kScreenId, L"KP4SupportQAKelvoConversationScreen",
                   &CreateScreen<CKP4SupportQAKelvoConversationScreen>, 8, 0);

// The read flag is text in the message class, "Yes" or "No", not a bool.
NSHelpDeskServiceClasses::CMessage GalleryMessage(const char* id, const char* text, const char* type, bool read) {
  NSHelpDeskServiceClasses::CMessage message;
  message.messageId = id;
  message.text = text;
  message.type = type;
  message.isRead = read ? "Yes" : "No";
  return message;
}

// The gallery's conversation: the device's message, an unread answer, an update record.
void PlantState(CKP4BaseScreen& screen, bool filled, bool busy) {
  auto& conversation = dynamic_cast<Screen&>(screen);
  CKP4HelpDeskScreenModel& model = conversation.GetModel();
  {
    // The braces end this lock before RefreshFromModel, which locks the same model itself.
    std::lock_guard<CKP4HelpDeskScreenModel> lock(model);
    model.messages.clear();
    if (filled) {
      model.messages = {GalleryMessage("m1", "The receiver loses the fix under trees.", "Customer", true),
                        GalleryMessage("m2", "Please send the receiver's log of today.", "Support", false),
                        GalleryMessage("m3", "Software 2.4 installed.", "Update", true)};
    }
    model.isRetrieving = busy;
  }
  // The reload hides the waiting indicator first, and the UpdateState after it brings the
  // indicator back when busy was planted.
  conversation.RefreshFromModel(true);
}

// The screen asks the help desk for the conversation (or reads the stored messages) as it is
// built; the answer is read at the poll's next tick, a second later, and reloads the list, which
// takes a planted state's rows and waiting indicator away. Drawn as the two raced, a state showed
// its rows or the answer's as the machine's load let the poll in. A state is set once the answer
// and the reading it starts have been read.
ShootStates::Prepare& PendingState() {
  // One slot for the whole program: a state set before the previous one was planted replaces it.
  static ShootStates::Prepare pending;
  return pending;
}

void GalleryState(CKP4BaseScreen&, bool filled, bool busy) {
  // The flags are captured by value and the screen is passed in when the state is planted, so no
  // reference to the screen given here outlives this call.
  PendingState() = [filled, busy](CKP4BaseScreen& screen) { PlantState(screen, filled, busy); };
}

const bool galleryStates =
    HelpScreens::RegisterDeskStates(Screen::kScreenId, &GalleryState, L"Can't create message!", kTechnicalContext);

// Called repeatedly until it answers true. A typical run: the client is busy, false; the fetch's
// answer is dispatched and starts the reading of stored messages, false; that answer fills the
// rows, the pending state is planted over them, false; on a later call nothing is pending and the
// waiting indicator decides. A screen of another type has nothing to wait for and is ready at
// once.
const bool galleryReady = ShootStates::RegisterReady(Screen::kScreenId, [](CKP4BaseScreen& base) {
  auto* conversation = dynamic_cast<Screen*>(&base);
  if (conversation == nullptr) return true;
  CKP4HelpDeskScreenModel& model = conversation->GetModel();
  const Client* client = model.GetServiceClient();
  if (client && client->IsBusy()) return false;
  // The answer read now rather than at the poll's next tick; a failed fetch starts the reading of
  // the stored messages, whose answer is waited for in turn.
  conversation->DoAnimate(eC_Value(1));
  if (client && client->IsBusy()) return false;
  // The flag is copied and the lock given back before the tests below, because PlantState locks
  // the model again.
  if (!model.TryLock()) return false;
  const bool read = model.isRead;
  model.Unlock();
  // Still unread when DoAnimate could not get the lock, when the screen is not initialised yet, or
  // when a new event has come in since.
  if (!read) return false;
  if (PendingState()) {
    // The exchange empties the slot before the state runs, so the state is planted once and the
    // next call goes on to the indicator's test.
    std::exchange(PendingState(), nullptr)(base);
    // The picture follows on a later turn, once the state has been drawn.
    return false;
  }
  // The waiting indicator turns from the screen's making on: "busy" is drawn at its first frame,
  // which the picture is taken on straight after this test, whatever the answer's delay.
  const CKP4Waiting* waiting = conversation->GetWaiting();
  return waiting == nullptr || waiting->IsInvisible() || waiting->GetCurrentFrame() == 0;
});

}  // namespace

// The chosen row's message identifier becomes the screen's.
class CKP4SupportQAConversationScreen::SelectionObserver : public RowSelectionObserver {
 public:
  explicit SelectionObserver(Screen& screen) : screen_(screen) {}
  using RowSelectionObserver::OnNotification;
  void OnNotification(const CGUIValue& value) override {
    // The notification carries a row number; the identifier comes from the data that FillRows put
    // on that row's text cell.
    const std::string id = HelpScreens::RowId(screen_.GetRows(), value.ToInt(), kTextColumn);
    screen_.SelectMessage(id);
  }

 private:
  Screen& screen_;
};

// Builds the controls and commands of either channel; the rows come later, through DoInitialize
// and the poll. The mediator is chosen here as well: the maker's overrides some operations of the
// same dispatch table. The selection observer receives a screen still under construction, which is
// harmless to its constructor as that just stores the reference.
CKP4SupportQAConversationScreen::CKP4SupportQAConversationScreen(const ScreenCreateArgs& args,
                                                                 HelpScreens::Channel channel)
    : BaseScreenWithModel(args),
      channel_(channel),
      rows_(std::make_unique<CGUITableModel>()),
      selection_(std::make_unique<SelectionObserver>(*this)),
      mediator_(channel == HelpScreens::Channel::kTechnical
                    ? std::make_unique<Mediator>()
                    : std::unique_ptr<Mediator>(std::make_unique<CKP4SupportQAKelvoConversationScreen::Mediator>())) {
  bottomLine = BottomLineButtons::MakeBackApply();
  const StylesGen::ILayout listLayout = controlTemplates.GetLayout_List();
  CKP4HelpDeskScreenModel& model = GetModel();
  auto* attachments = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CKP4HelpDeskAttachmentModel>();
  // The keyboard screen opened by New works on the model's newMessageText and runs the command
  // installed here. The technical channel's commands also need the attachment model, which is
  // dereferenced in this branch alone; the maker's gets an empty command for going back.
  if (channel_ == HelpScreens::Channel::kTechnical) {
    HelpScreens::InstallDeskKeyboard(model.newMessageText, std::wstring(),
                                     CGUICommandPtr(new CCreateMessageWithAttachmentCommand(model, *attachments)),
                                     CGUICommandPtr(new CCreateMessageKeyboardBackScreenCommand(model, *attachments)));
  } else {
    HelpScreens::InstallDeskKeyboard(model.newMessageText, std::wstring(),
                                     CGUICommandPtr(new CCreateMessageKelvoCommand(model)), CGUICommandPtr());
  }
  const wchar_t* context = Context();
  const bool technical = channel_ == HelpScreens::Channel::kTechnical;
  // The plain pointers give access to SetText, while the command pointers made from them below
  // keep the objects alive. The plain ones must not be used after the held ones are released.
  viewCommand_ = technical ? new CViewMessageCommand(*this) : new CViewMessageKelvoCommand(*this);
  getCommand_ = technical ? new CGetMessagesCommand(*this) : new CGetMessagesKelvoCommand(*this);
  deleteCommand_ = technical ? new CDeleteMessageCommand(*this) : new CDeleteMessageKelvoCommand(*this);
  viewHeld_ = CGUICommandPtr(viewCommand_);
  getHeld_ = CGUICommandPtr(getCommand_);
  deleteHeld_ = CGUICommandPtr(deleteCommand_);
  // The Delete button gets this asking command, not deleteCommand_, which runs after the question
  // has been answered.
  auto* confirmDelete = technical ? new CDeleteMessageCmd(this) : new CDeleteMessageKelvoCmd(this);

  CKP4TableRow* selectedRow = HelpScreens::AddDeskSelectedRow(*builder, controlTemplates, GetWidth(), GetHeight());
  builder->PushColumnWidth(listLayout.GetButtonWidthQuarter());
  view_ = builder->AddCommandButton(Caption(L"View", context), viewHeld_);
  builder->PushColumnWidth(listLayout.GetButtonWidthOneEighth());
  new_ = builder->AddMenuButton(Caption(L"New", context), HelpScreens::kKeyboardScreen);
  delete_ = builder->AddCommandButton(Caption(L"Delete", context), CGUICommandPtr(confirmDelete));
  // Nothing is known about rows or connection yet; the mediator's UpdateState enables the buttons
  // once it runs.
  for (CKP4ButtonControl* button : {view_, new_, delete_}) SetEnabled(button, false);
  list_ = HelpScreens::AddDeskList(*builder, controlTemplates, selectedRow, selection_.get());

  if (channel_ == HelpScreens::Channel::kTechnical) {
    // On the maker's channel upload_ and uploadLabel_ stay null. They are created together, so
    // UpdateState tests just the bar before using both.
    upload_ = CreateProgressBar(this, 225, 300, 350, 40, static_cast<ImageResource_t>(kUploadBarImage),
                                static_cast<ImageResource_t>(kUploadBackgroundImage), 0, 100, 0);
    upload_->SetInvisible(true);
    // The file's name sits on the bar, in dark grey over its light track.
    uploadLabel_ = new CKP4LabelControl(this, 230, 312, 345, 35, controlTemplates, nullptr, 0);
    // This is a copy of the label's style: the changes reach the label through SetTextStyle.
    TextStyleValues style = uploadLabel_->GetStoredTextStyle();
    style.SetFont(kUploadLabelFont);
    style.SetHorAlignment(0);
    style.SetVerAlignment(0);
    style.SetColor(StyleColor::FromStyle({50, 50, 50, 255}));
    uploadLabel_->SetTextStyle(style);
    uploadLabel_->SetInvisible(true);
  }
  waiting_ = HelpScreens::AddDeskWaiting(*this);
  builder->GetGrid().Arrange();
  // Ticks can arrive before DoInitialize, which DoAnimate handles by leaving the event unread.
  CGUITimer::Instance().AddAnimationCallback(this, kPollPeriodMs);
}

CKP4SupportQAConversationScreen::~CKP4SupportQAConversationScreen() {
  // The list uses rows_ and the selection observer through plain pointers. The destructor's body
  // runs before the members are destroyed, so both still exist while the list lets go of them.
  HelpScreens::ReleaseDeskList(*this, list_, selection_.get());
  Util::Log(channel_ == HelpScreens::Channel::kTechnical ? "Screen CKP4SupportQAConversationScreen DESTRUCTED!"
                                                         : "Screen CKP4SupportQAKelvoConversationScreen DESTRUCTED!",
            true, 0);
}

const wchar_t* CKP4SupportQAConversationScreen::Context() const {
  return channel_ == HelpScreens::Channel::kTechnical ? kTechnicalContext : kMakerContext;
}

eC_String CKP4SupportQAKelvoConversationScreen::GetTitle() const { return Text(L"Conversation", kMakerContext); }

// Sends the first request and connects the table. The conversation is copied under the lock and
// the client is called without it, so a call that itself needs the lock cannot block on this one.
void CKP4SupportQAConversationScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  BaseScreenWithModel::DoInitialize(std::move(dto));
  // The columns are added once; a second initialisation would otherwise append another pair. The
  // maker's headings are looked up in its context, the technical ones stay as written.
  if (rows_->GetNumberOfColumns() == 0) {
    const bool maker = channel_ == HelpScreens::Channel::kMaker;
    rows_->AddColumn(maker ? Text(L"Icon", kMakerContext) : eC_String(L"Icon"));
    rows_->AddColumn(maker ? Text(L"Message", kMakerContext) : eC_String(L"Message"));
  }
  CKP4HelpDeskScreenModel& model = GetModel();
  Client* client = model.GetServiceClient();
  NSHelpDeskServiceClasses::CConversation conversation;
  bool submitting = false;
  {
    std::lock_guard<CKP4HelpDeskScreenModel> lock(model);
    conversation = model.currentConversation;
    submitting = model.isSubmiting;
  }
  // While a message is on its way its end fetches the conversation again.
  if (client && !submitting) {
    // Offline, the messages already stored are read instead of asking the service.
    if (InternetReachable())
      client->GetConversation(conversation);
    else
      client->ReadMessagesFromDB();
  }
  // The model has its two columns by now, which the width settings below refer to by index.
  list_->SetModel(rows_.get());
  list_->SetRowsValue(false);
  list_->GetColumnModel()->SetColumnWidth(0, 24);
  list_->GetColumnModel()->SetColumnWidth(1, 370);
  // From here on DoAnimate dispatches. An answer that came in earlier is still marked unread and
  // is handled at the next tick.
  mediator_->SetScreen(this);
}

// Handles at most one event per tick. The model holds a single code, not a queue: if 8 is followed
// by 9 before the tick, the code dispatched is 9. The lock is taken by hand, so each return after
// a successful TryLock has to unlock; a new early return needs the same.
void CKP4SupportQAConversationScreen::DoAnimate(const eC_Value&) {
  CKP4HelpDeskScreenModel& model = GetModel();
  // The client's thread may hold the lock while it records an event: never wait for it.
  const bool locked = model.TryLock();
  Util::Log(channel_ == HelpScreens::Channel::kTechnical ? "CKP4SupportQAConversationScreen::DoAnimate"
                                                         : "CKP4SupportQAKelvoConversationScreen::DoAnimate",
            true, kPollTraceCategory);
  if (!locked) {
    // The event is not lost: isRead is untouched, so a later tick finds it.
    ++busyTicks_;
    return;
  }
  if (!mediator_->HasScreen()) {
    // Not initialised yet: the event waits for the first tick after it.
    model.Unlock();
    return;
  }
  if (!model.isRead) {
    // The controls follow the model's flags before the code is handled, so codes without an action
    // of their own still update the indicator and buttons.
    mediator_->UpdateState();
    mediator_->Dispatch(model.lastEventCode);
    // Only the technical channel traces the code it dispatched.
    if (channel_ == HelpScreens::Channel::kTechnical)
      Util::Log(" +++++++++++++++  : " + std::to_string(model.lastEventCode), true, kPollTraceCategory);
    // Set after the dispatch and under the same lock, so another thread that takes the lock cannot
    // record an event between the two and have it marked as read.
    model.isRead = true;
  } else {
    Util::Log("isRead TRUE", true, kPollTraceCategory);
  }
  model.Unlock();
}

void CViewMessageCommand::Execute() { screen_.ViewMessage(id_); }
void CGetMessagesCommand::Execute() { screen_.FetchCurrentConversation(); }
void CDeleteMessageCommand::Execute() { screen_.DeleteMessage(id_); }
void CDeleteMessageCmd::Execute() {
  if (screen_) screen_->ConfirmDelete();
}

// Both commands change together, so View and Delete refer to the same row.
void CKP4SupportQAConversationScreen::SelectMessage(const std::string& id) {
  viewCommand_->SetText(id);
  deleteCommand_->SetText(id);
}

// These three run the held commands, so View and the deletion act on the identifier last given to
// SelectMessage.
void CKP4SupportQAConversationScreen::ViewSelected() { viewHeld_->Do(); }
void CKP4SupportQAConversationScreen::DeleteSelected() { deleteHeld_->Do(); }
void CKP4SupportQAConversationScreen::RefetchConversation() { getHeld_->Do(); }

void CKP4SupportQAConversationScreen::ConfirmDelete() {
  // The order of the commands matters: the first belongs to "No", the second to "Yes". Swapped,
  // declining would delete the message.
  ShowMessageBoxWithCommands(Text(L"The Message will be DELETED permanently,\n Are You sure?", Context()), getHeld_,
                             deleteHeld_);
}

// Copies the message out under the lock, then formats it, reports it as read and shows it without
// the lock. An identifier that is not in the list still becomes the current message's, but nothing
// is marked read and the box has an empty text.
void CKP4SupportQAConversationScreen::ViewMessage(const std::string& id) {
  CKP4HelpDeskScreenModel& model = GetModel();
  std::string text;
  bool found = false;
  NSHelpDeskServiceClasses::CMessage message;
  {
    std::lock_guard<CKP4HelpDeskScreenModel> lock(model);
    model.currentMessage.messageId = id;
    for (const auto& listed : model.messages) {
      // The first message with the identifier is taken; a later duplicate is not looked at.
      if (listed.messageId != id) continue;
      message = listed;
      found = true;
      break;
    }
  }
  if (found) {
    text = HelpScreens::ViewText(message, channel_);
    if (Client* client = model.GetServiceClient()) client->SetMessageIsRead(message);
  }
  // Shown as it came: a lookup would turn each "\n" of a typed path into a line break and a
  // text that is also a language item ("Delete") into that item's translation.
  ShowMessageBox(eC_String(Util::Utf8ToWide(text)), 0, 1);
}

// Marks the model as submitting before the request goes out, so an UpdateState in between already
// disables the buttons. The request carries a copy of currentMessage with its identifier replaced.
void CKP4SupportQAConversationScreen::DeleteMessage(const std::string& id) {
  CKP4HelpDeskScreenModel& model = GetModel();
  NSHelpDeskServiceClasses::CMessage message;
  bool wasSubmitting = false;
  {
    std::lock_guard<CKP4HelpDeskScreenModel> lock(model);
    model.currentMessage.messageId = id;
    message = model.currentMessage;
    // The maker's channel names the conversation and the message first, then traces the
    // deletion as the technical one does.
    if (channel_ == HelpScreens::Channel::kMaker) {
      Util::Log(model.currentConversation.id, true, 0);
      Util::Log("Delete Message #" + id, true, 0);
    }
    Util::Log("++++++++++++++++DELETE MESSAGE+++++++++++++++++", true, 0);
    Util::Log("++++++++++++++++++CONV ID++++++++++++++++++++++", true, 0);
    Util::Log(model.currentConversation.id, true, 0);
    Util::Log(std::string(47, '+'), true, 0);
    Util::Log("Delete Message #" + id, true, 0);
    // Remembered so that a refusal restores the earlier state instead of just clearing it: if
    // another submission had already set the flag, it stays true.
    wasSubmitting = model.isSubmiting;
    model.isSubmiting = true;
  }
  Client* client = model.GetServiceClient();
  // Zero means the request was accepted, and the submitting flag then stays set for the deletion's
  // end. A missing client falls through to the same restoring as a refusal.
  if (client && client->DeleteMessage(message) == 0) return;
  // Refused without a word: nothing runs that would end the submitting state, so it is given
  // back, or every button of the help-desk screens would stay disabled.
  std::lock_guard<CKP4HelpDeskScreenModel> lock(model);
  model.isSubmiting = wasSubmitting;
}

void CKP4SupportQAConversationScreen::FetchCurrentConversation() {
  CKP4HelpDeskScreenModel& model = GetModel();
  NSHelpDeskServiceClasses::CConversation conversation;
  {
    std::lock_guard<CKP4HelpDeskScreenModel> lock(model);
    conversation = model.currentConversation;
  }
  // Without an identifier there is no conversation to ask for, so the request is left out.
  if (conversation.id.empty()) return;
  if (Client* client = model.GetServiceClient()) client->GetConversation(conversation);
}

void CKP4SupportQAConversationScreen::RefreshFromModel(bool reloadRows) {
  // Stands in for the lock that DoAnimate holds around the mediator's work; a caller must not hold
  // it already.
  std::lock_guard<CKP4HelpDeskScreenModel> lock(GetModel());
  // Lets the mediator act even if DoInitialize has not connected it yet.
  mediator_->SetScreen(this);
  if (reloadRows) mediator_->ReloadMessages();
  mediator_->UpdateState();
}

// Derives the controls from the model's flags and the table. With three rows, nothing running and
// no internet, View is enabled while New and Delete are not; with internet and no rows, just New
// is.
void CKP4SupportQAConversationScreen::Mediator::UpdateState() {
  if (!screen_) return;
  CKP4HelpDeskScreenModel& model = screen_->GetModel();
  const bool busy = model.isRetrieving || model.isSubmiting;
  Util::Log(model.isRetrieving ? "---isRetrieving---" : model.isSubmiting ? "---isSubmiting---" : "---isDefault---",
            true, kPollTraceCategory);
  SetShown(screen_->waiting_, busy);
  // Counts the table's rows, not model.messages, which can hold messages of the other channel that
  // this screen leaves out.
  const bool listed = screen_->rows_->GetNumberOfRows() > 0;
  const bool online = InternetReachable();
  SetEnabled(screen_->view_, !busy && listed);
  SetEnabled(screen_->new_, !busy && online);
  SetEnabled(screen_->delete_, !busy && listed && online);
  if (!screen_->upload_) return;
  SetShown(screen_->upload_, model.isUploading);
  SetShown(screen_->uploadLabel_, model.isUploading);
  // Falls back to 0 when no upload runs: a bar left at 80 is reset, so the next upload does not
  // start from the old value.
  const int percent = model.isUploading ? model.uploadProgress : 0;
  if (screen_->upload_->GetValue() != percent) SetBarValue(*screen_->upload_, percent);
  screen_->uploadLabel_->SetTextAndHint(
      model.isUploading ? eC_String(Util::Utf8ToWide(model.uploadFileName)) : eC_String(), eC_String());
}

void CKP4SupportQAConversationScreen::Mediator::ReloadMessages() {
  if (!screen_) return;
  Util::Log("--ReloadMessages()-begin-", true, 0);
  screen_->FillRows();
}

// Fills the rows as the technical mediator does, without its trace line.
void CKP4SupportQAKelvoConversationScreen::Mediator::ReloadMessages() {
  if (screen_) screen_->FillRows();
}

// Rebuilds the table from the model. It reads the messages without locking, so the caller must
// hold the model's lock, as DoAnimate and RefreshFromModel do.
void CKP4SupportQAConversationScreen::FillRows() {
  CKP4HelpDeskScreenModel& model = GetModel();
  // Hidden for now; the UpdateState at the end shows it again if a request is still running.
  SetShown(waiting_, false);
  CGUITableModel& rows = *rows_;
  // Without this, each reload would append the messages to the rows of the previous one.
  rows.RemoveAllRows();
  for (const auto& message : model.messages) {
    // The model's list is shared by both channels; skipped messages get no row, so a row number is
    // not an index into model.messages.
    if (!HelpScreens::BelongsTo(message, channel_)) continue;
    const auto image = static_cast<ImageResource_t>(HelpScreens::MessageImage(message, channel_));
    const int row = rows.AddRow();
    rows.SetItem(row, 0, new CKP4ModelItemImage(image, image, image));
    // Green marks an unread message, grey the others.
    const StyleColor colour = HelpScreens::IsUnread(message) ? StyleColor::FromStyle({10, 200, 10, 255})
                                                             : StyleColor::FromStyle({128, 128, 128, 255});
    // Shown as it came: a lookup would turn each "\n" of a typed path into a line break and a
    // text that is also a language item ("Delete") into that item's translation.
    auto* text = new CKP4ModelItemText(eC_String(Util::Utf8ToWide(message.text)), colour);
    // The cell carries the identifier along with the text, which is how a selected row leads back
    // to its message even though rows and messages are numbered differently.
    text->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(new IdValue(message.messageId)));
    rows.SetItem(row, kTextColumn, text);
  }
  list_->SetModel(&rows);
  ShowStatusMessage(Text(L"Conversation", Context()));
  // Has to follow the filling, because View and Delete depend on the number of rows.
  mediator_->UpdateState();
}

void CKP4SupportQAConversationScreen::Mediator::CreateMessageFinished() {
  if (!screen_) return;
  const CKP4HelpDeskScreenModel& model = screen_->GetModel();
  Util::Log("------ CreateMessageFinished() -----", true, 0);
  Util::Log(model.currentConversation.id, true, 0);
  Util::Log("------------------------------------", true, 0);
  screen_->ShowConversationAgain();
}

void CKP4SupportQAKelvoConversationScreen::Mediator::CreateMessageFinished() {
  if (screen_) screen_->ShowConversationAgain();
}

// Reached from the dispatch after a message was created, with the lock held, so the current
// conversation is passed without a copy of its own. The new message appears in the table once the
// answer has been fetched and the stored messages read.
void CKP4SupportQAConversationScreen::ShowConversationAgain() {
  CKP4HelpDeskScreenModel& model = GetModel();
  if (Client* client = model.GetServiceClient()) client->GetConversation(model.currentConversation);
  // A subject is the user's own text: shown as typed.
  ShowStatusMessage(eC_String(Util::Utf8ToWide(model.currentConversation.subject)));
}

void CKP4SupportQAConversationScreen::Mediator::ShowWaiting() {
  if (screen_) SetShown(screen_->waiting_, true);
}

// A failed fetch still leaves the stored messages to show. The rows are not touched here; they are
// filled when the reading ends with code 28.
void CKP4SupportQAConversationScreen::Mediator::ConversationFailed() {
  if (!screen_) return;
  if (Client* client = screen_->GetModel().GetServiceClient()) client->ReadMessagesFromDB();
}

// A successful fetch takes the same way: the table is filled from the stored messages, not from
// the answer directly.
void CKP4SupportQAConversationScreen::Mediator::ConversationReceived() { ConversationFailed(); }

void CKP4SupportQAConversationScreen::Mediator::MessageFailed() {
  if (screen_) Inform(L"No Service Available. \n Check Internet Connection.", screen_->Context());
}

void CKP4SupportQAConversationScreen::Mediator::CreateMessageFailed() {
  if (screen_) Inform(L"Can't create message!", screen_->Context());
}

void CKP4SupportQAConversationScreen::Mediator::ConversationCreated() {
  // The model keeps the conversation opened before: a message typed next would go into that
  // one, so the new subject's conversation is read, and that read (7) makes it current.
  if (!screen_) return;
  CKP4HelpDeskScreenModel& model = screen_->GetModel();
  if (Client* client = model.GetServiceClient()) client->GetConversation(model.currentConversation);
}

// A failed deletion shows the same notice as a failed message retrieval.
void CKP4SupportQAConversationScreen::Mediator::DeleteFailed() { MessageFailed(); }

void CKP4SupportQAConversationScreen::Mediator::MessageDeleted() {
  if (!screen_) return;
  // Switches to the screen's own identifier, so the screen is set up anew and its initialisation
  // requests the conversation without the deleted message. GetScreenId keeps each channel on its
  // own screen. The switch goes through the command handler because DoAnimate still has to mark
  // the event as read and unlock the model after this returns.
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new Commands::SwitchToScreen(screen_->GetScreenId(), ScreenArgsPtr(), 1)));
}

void CKP4SupportQAConversationScreen::Mediator::MessagesLoaded() {
  Util::Log("retrieving... [kFINISH_MESSAGES_LOADING]", true, kPollTraceCategory);
  ReloadMessages();
}

// Both upload events just bring the bar and label in line with the model's upload flags.
void CKP4SupportQAConversationScreen::Mediator::UploadProgress() { UpdateState(); }
void CKP4SupportQAConversationScreen::Mediator::UploadDone() { UpdateState(); }

// The table is common to both channels; a channel differs by overriding the operations called from
// it. Sending a message runs through it several times: 15 fetches the conversation, 7 reads the
// stored messages, 28 fills the rows, each handled at a poll of its own.
void CKP4SupportQAConversationScreen::Mediator::Dispatch(int code) {
  switch (code) {
    case Client::Traits::kERROR_RETRIEVING_CONVERSATION:
      return ConversationFailed();
    case Client::Traits::kFINISH_RETRIEVING_CONVERSATION:
      return ConversationReceived();
    // These need no action here: DoAnimate has already run UpdateState, which shows or hides the
    // waiting indicator.
    case Client::Traits::kSTART_RETRIEVING_MESSAGE:
    case Client::Traits::kFINISH_RETRIEVING_MESSAGE:
    case Client::Traits::kSTART_CREATE_MESSAGE:
      return NothingToDo();
    case Client::Traits::kERROR_RETRIEVING_MESSAGE:
      return MessageFailed();
    case Client::Traits::kERROR_CREATE_MESSAGE:
      return CreateMessageFailed();
    case Client::Traits::kFINISH_CREATE_MESSAGE:
      return CreateMessageFinished();
    case Client::Traits::kFINISH_CREATE_CONVERSATION:
      return ConversationCreated();
    case Client::Traits::kSTART_DELETE_MESSAGE:
      return DeleteStarted();
    case Client::Traits::kERROR_DELETE_MESSAGE:
      return DeleteFailed();
    case Client::Traits::kFINISH_DELETE_MESSAGE:
      return MessageDeleted();
    case Client::Traits::kFINISH_MESSAGES_LOADING:
      return MessagesLoaded();
    case Client::Traits::kPROGRESS_UPLOAD_ATTACHMENT:
      return UploadProgress();
    case Client::Traits::kFINISH_UPLOAD_ATTACHMENT:
      return UploadDone();
    // An unlisted code is dropped, and DoAnimate still marks it as read, so it is not dispatched
    // again at the next tick.
    default:
      return;
  }
}

// True when both screens, the gallery's states and its readiness test were registered. The values
// are set during static initialisation, so asking before that has finished can give false.
bool ConversationScreenRegistered() {
  return registered && makerSideRegistered && galleryStates && galleryReady;
}
