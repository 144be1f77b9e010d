/*
 * Lets the user choose the files of a help-desk message on two screens that pass their state
 * through the attachment model. A button of the type selector stores its kind in the model and
 * queues the switch to the file list, which asks the desk client for the stored files as it
 * initialises. The answer is not handed to the list directly: a timer polls the model for an
 * unread event code, and a finished listing rebuilds the rows. Selecting a row gives its path to
 * the attach and detach commands, which change the choice in the model. Commands, polling and
 * rebuilding work under the model's lock.
 */
#include "Screens/HelpScreens/Desk/AttachmentScreens.h"
#include "Enumerations/StyleEnumerations.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Tables/RowObservers.h"
#include "GUILIANI_Ex/Controls/CKP4Waiting.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "HelpDesk/help_desk_client/HelpDeskServiceClient.h"
#include "Utils/Paths/PathHelpers.h"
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

using AttachmentModel = SCREEN_MODEL::CKP4HelpDeskAttachmentModel;
using Client = HelpDeskServiceClient;
using Files = CKP4SupportQAAttachmentsScreen;
using NSHelpDeskServiceClasses::CAttachment;

constexpr ImageResource_t kClipImage = IMG_CONTROLS_SUPPORT_CLIP;
constexpr ImageResource_t kNoClipImage = IMG_CONTROLS_SUPPORT_TRANSPARENT;
// The item in this column carries the file's path as its data: ReloadAvailableAttachments writes
// it there and the selection observer reads it back, so both must use the same column.
constexpr int kFileColumn = 1;
// Codes that DoAnimate compares with the model's lastEventCode: 29 refreshes just the buttons and
// the waiting indicator, 30 also shows the message.
constexpr int kListRequested = 29;
constexpr int kListFailed = 30;

const wchar_t* const kTypeContext = L"Attachments type";
const wchar_t* const kFilesContext = L"Attachments";
const wchar_t* const kNoService = L"No Service Available. \n Check Internet Connection.";

AttachmentModel& Attachments() { return *SCREEN_MODEL::GetProgramScreenModel<AttachmentModel>(); }
CKP4HelpDeskScreenModel& Desk() { return *SCREEN_MODEL::GetProgramScreenModel<CKP4HelpDeskScreenModel>(); }

// Files are matched by path, not by name, so two files of the same name in different folders stay
// distinct.
bool Contains(const std::vector<CAttachment>& files, const std::string& path) {
  return std::any_of(files.begin(), files.end(), [&](const CAttachment& a) { return a.path == path; });
}

// The kind's caption with the number already chosen of it ("Images(2)"), looked up as a whole.
Localization::TranslatedText KindCaption(const CSwitchToAttachmentsScreenCommand& command, int chosen) {
  std::wstring caption = command.GetKindCaption();
  // With nothing chosen the caption stays bare, "Images" and not "Images(0)".
  if (chosen > 0) caption += L"(" + std::to_wstring(chosen) + L")";
  return Localization::Translate(eC_String(caption.c_str()), eC_String(kTypeContext));
}

// These constants are initialised with the program's statics, so both screens are registered as a
// side effect, without an explicit call.
const bool typeSelectorRegistered =
    RegisterScreen(CKP4SupportQAAttachmentTypeSelectorScreen::kScreenId, L"Attachments type",
                   &CreateScreen<CKP4SupportQAAttachmentTypeSelectorScreen>, 8, 0);
const bool filesRegistered = RegisterScreen(Files::kScreenId, L"Attachments", &CreateScreen<Files>, 8, 0);

CAttachment GalleryFile(const char* path, const char* name) {
  CAttachment file;
  file.path = path;
  file.name = name;
  return file;
}

// Overwrites the model's lists and busy flag with fixed values and redraws the list from them. The
// screen must be the attachments screen: the reference cast throws std::bad_cast for another one.
void PlantState(CKP4BaseScreen& screen, bool filled, bool busy) {
  auto& files = dynamic_cast<Files&>(screen);
  AttachmentModel& model = files.GetModel();
  {
    std::lock_guard<AttachmentModel> lock(model);
    model.availableAttachments.clear();
    model.attachedAttachments.clear();
    if (filled) {
      model.availableAttachments = {GalleryFile("/media/IMG_0001.jpg", "IMG_0001.jpg"),
                                    GalleryFile("/media/IMG_0002.jpg", "IMG_0002.jpg"),
                                    GalleryFile("/media/IMG_0003.jpg", "IMG_0003.jpg")};
      // A copy of the second listed file: its path matches, so of the three rows the one for
      // IMG_0002.jpg gets the clip image.
      model.attachedAttachments = {model.availableAttachments[1]};
    }
    model.isBusy = busy;
  }
  files.ReloadAvailableAttachments();
}

// The screen asks the desk's service for the files as it is built, and the answer replaces the
// list: a state planted before the answer came would be drawn or not as the two raced. A state is
// set once the service has served the screen's request.
ShootStates::Prepare& PendingState() {
  // Being local to the function, the slot is constructed on first use and does not depend on the
  // order in which statics are initialised. It holds one state, so a newer one replaces one not
  // yet planted.
  static ShootStates::Prepare pending;
  return pending;
}

// Touches no screen yet: it stores the wanted state, and the ready test below plants it into the
// screen that it is given.
void GalleryState(CKP4BaseScreen&, bool filled, bool busy) {
  PendingState() = [filled, busy](CKP4BaseScreen& screen) { PlantState(screen, filled, busy); };
}

const bool galleryStates = HelpScreens::RegisterDeskStates(Files::kScreenId, &GalleryState, kNoService, kFilesContext);

// Answers whether the picture may be taken, and is asked again after a false. While a state is
// pending it answers false, first until the client is idle and once more on the turn that plants
// the state; later calls look at the waiting indicator alone.
const bool galleryReady = ShootStates::RegisterReady(Files::kScreenId, [](CKP4BaseScreen& screen) {
  if (PendingState()) {
    // Without a client there is no answer to wait for, so the state is planted at once.
    if (const Client* client = Desk().GetServiceClient(); client && client->IsBusy()) return false;
    // The exchange empties the slot before the state runs, so each state is planted once and the
    // next call goes on to the indicator test.
    std::exchange(PendingState(), nullptr)(screen);
    // The picture follows on a later turn, once the reload has been drawn.
    return false;
  }
  // The waiting indicator turns from the screen's making on, and the service's answer comes when
  // the machine lets it: the frame the busy look caught moved with the load. It is drawn at the
  // indicator's first frame, which the picture is taken on straight after this test.
  const auto* files = dynamic_cast<const Files*>(&screen);
  const CKP4Waiting* waiting = files ? files->GetWaiting() : nullptr;
  return waiting == nullptr || waiting->IsInvisible() || waiting->GetCurrentFrame() == 0;
});

}  // namespace

void CSwitchToAttachmentsScreenCommand::Execute() {
  {
    // The kind has to be in the model before the switch is queued, because the list screen reads
    // it in DoInitialize to ask for the right files. The inner scope releases the lock before the
    // command is added.
    std::lock_guard<AttachmentModel> lock(model_);
    model_.attachmentKind = kind_;
  }
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new Commands::SwitchToScreen(Files::kScreenId, ScreenArgsPtr(), 1)));
}

// Adds the file to the choice in three steps: the file must exist on disk, must not be chosen
// already, and must be among the listed files. Only a missing file is reported to the user; the
// other two cases end without a change. The disk is checked before the lock is taken, so the
// client's thread is not held up by it.
void CAttachCommand::Execute() {
  if (!Util::FileExists(Util::Utf8ToWide(path_).c_str())) {
    Util::Log("CAttachCommand::Do - file does not exist", true, 0);
    HelpScreens::Inform(L"Can't attach  - file does not exist!", L"No name group");
    return;
  }
  std::lock_guard<AttachmentModel> lock(model_);
  if (Contains(model_.attachedAttachments, path_)) return;
  for (const CAttachment& listed : model_.availableAttachments) {
    if (listed.path != path_) continue;
    model_.SetAttached(listed, true);
    return;
  }
}

void CDetachCommand::Execute() {
  std::lock_guard<AttachmentModel> lock(model_);
  for (const CAttachment& chosen : model_.attachedAttachments) {
    if (chosen.path != path_) continue;
    // SetAttached gets a copy, since a reference into attachedAttachments would dangle once the
    // element is taken out of that list. For the same reason the loop is left right after the
    // call.
    const CAttachment leaving = chosen;
    model_.SetAttached(leaving, false);
    return;
  }
}

CKP4SupportQAAttachmentTypeSelectorScreen::CKP4SupportQAAttachmentTypeSelectorScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  GridLayout& grid = builder->GetGrid();
  const StylesGen::ILayout listLayout = controlTemplates.GetLayout_List();
  grid.Init(listLayout, GetWidth(), GetHeight());
  builder->PushColumnWidth(listLayout.GetButtonWidthWhole());
  grid.defaultAlignment = 2;
  const StylesGen::ILabel bold = controlTemplates.GetLabelBold_Center();
  builder->AddLabelSized(Localization::TranslatedText(eC_String(L"Please select data type of the attachment")),
                         &bold.Storage(), false);
  grid.SetRowGapSmall();
  grid.NextRow();
  AttachmentModel& model = Attachments();
  auto* images = new CSwitchToAttachmentsScreenCommand(model, NSHelpDeskServiceClasses::kUserImage, L"Images");
  auto* audio = new CSwitchToAttachmentsScreenCommand(model, NSHelpDeskServiceClasses::kUserAudio, L"Audio");
  builder->PushColumnWidth(listLayout.GetButtonWidthQuarter());
  // The number is counted once, as the screen is built. The button takes over the command through
  // the CGUICommandPtr.
  images_ = builder->AddCommandButton(KindCaption(*images, model.CountAttachments(images->GetKind())),
                                      CGUICommandPtr(images));
  audio_ = builder->AddCommandButton(KindCaption(*audio, model.CountAttachments(audio->GetKind())), CGUICommandPtr(audio));
  grid.Arrange();
}

// Turns the number of the selected row into the path stored in that row and passes it to the
// screen. It holds a plain reference, so it must not outlive the screen, which owns it.
class CKP4SupportQAAttachmentsScreen::SelectionObserver : public RowSelectionObserver {
 public:
  explicit SelectionObserver(Files& screen) : screen_(screen) {}
  using RowSelectionObserver::OnNotification;
  void OnNotification(const CGUIValue& value) override {
    screen_.SelectFile(HelpScreens::RowId(screen_.GetRows(), value.ToInt(), kFileColumn));
  }

 private:
  Files& screen_;
};

CKP4SupportQAAttachmentsScreen::CKP4SupportQAAttachmentsScreen(const ScreenCreateArgs& args)
    : BaseScreenWithModel(args),
      rows_(std::make_unique<CGUITableModel>()),
      selection_(std::make_unique<SelectionObserver>(*this)) {
  bottomLine = BottomLineButtons::MakeBackApplyVariant1();
  bottomLine.right.SetCommand(CGUICommandPtr(new CCreateMessageCommand(Desk(), GetModel())));
  const StylesGen::ILayout listLayout = controlTemplates.GetLayout_List();
  CKP4TableRow* selectedRow = HelpScreens::AddDeskSelectedRow(*builder, controlTemplates, GetWidth(), GetHeight());
  builder->PushColumnWidth(listLayout.GetButtonWidthQuarter());
  // The buttons receive these commands as CGUICommandPtr; the screen keeps plain pointers so that
  // SelectFile can set the path later. They are valid only as long as the buttons' commands live,
  // and the screen must not delete them.
  attachCommand_ = new CAttachCommand(GetModel());
  detachCommand_ = new CDetachCommand(GetModel());
  attach_ = builder->AddCommandButton(HelpScreens::DeskCaption(L"Attach", kFilesContext), CGUICommandPtr(attachCommand_));
  detach_ = builder->AddCommandButton(HelpScreens::DeskCaption(L"Detach", kFilesContext), CGUICommandPtr(detachCommand_));
  list_ = HelpScreens::AddDeskList(*builder, controlTemplates, selectedRow, selection_.get());

  waiting_ = HelpScreens::AddDeskWaiting(*this);
  builder->GetGrid().Arrange();
  // Starts the polling: DoAnimate is called about once every 1000 ms, so an answer of the client
  // can take up to about a second to show.
  CGUITimer::Instance().AddAnimationCallback(this, kPollPeriodMs);
}

CKP4SupportQAAttachmentsScreen::~CKP4SupportQAAttachmentsScreen() {
  // The destructor's body runs before the members are destroyed, so the list and its observer can
  // be separated while selection_ and rows_ still exist.
  HelpScreens::ReleaseDeskList(*this, list_, selection_.get());
}

void CKP4SupportQAAttachmentsScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  BaseScreenWithModel::DoInitialize(std::move(dto));
  // The columns are added just once, so initialising again does not widen the table.
  if (rows_->GetNumberOfColumns() == 0) {
    rows_->AddColumn(eC_String(L"Icon"));
    rows_->AddColumn(eC_String(L"File"));
  }
  NSHelpDeskServiceClasses::AttachmentType kind = NSHelpDeskServiceClasses::kUserImage;
  std::vector<NSHelpDeskServiceClasses::CAttachment> available;
  {
    // Kind and list are copied under the lock and the client is called after its release, so the
    // request does not run while this thread holds the model.
    std::lock_guard<AttachmentModel> lock(GetModel());
    kind = GetModel().attachmentKind;
    available = GetModel().availableAttachments;
  }
  if (Client* client = Desk().GetServiceClient()) client->GetAvailableAttachments(available, kind);
  // The rows come later, when DoAnimate sees the finish event and calls
  // ReloadAvailableAttachments.
  list_->SetModel(rows_.get());
  list_->SetRowsValue(false);
  list_->GetColumnModel()->SetColumnWidth(0, 24);
  list_->GetColumnModel()->SetColumnWidth(1, 370);
}

void CKP4SupportQAAttachmentsScreen::DoAnimate(const eC_Value&) {
  AttachmentModel& model = GetModel();
  // The client's thread may hold the lock while it records an event: never wait for it.
  const bool locked = model.TryLock();
  Util::Log("CKP4SupportQAAttachmentsScreen::DoAnimate", true, HelpScreens::kPollTraceCategory);
  // A missed lock loses nothing: isRead stays false and the next tick tries again.
  if (!locked) return;
  if (!model.isRead) {
    switch (model.lastEventCode) {
      case kListRequested:
        UpdateAttachmentButtons();
        break;
      case kListFailed:
        HelpScreens::Inform(kNoService, kFilesContext);
        UpdateAttachmentButtons();
        break;
      case Client::Traits::kFINISH_GET_AVAILABLE_ATTACHMENTS:
        ReloadAvailableAttachments();
        break;
      default:
        break;
    }
    // Set for unknown codes too, so each event is handled once; otherwise the failure message
    // would come back on every tick.
    model.isRead = true;
  }
  // The lock is released by hand, so every path after a successful TryLock has to reach this line.
  // A return added inside the switch would leave the model locked and block the client's thread.
  model.Unlock();
}

// Both commands get the same path, and the button pressed decides which of them uses it.
void CKP4SupportQAAttachmentsScreen::SelectFile(const std::string& path) {
  attachCommand_->SetText(path);
  detachCommand_->SetText(path);
}

void CKP4SupportQAAttachmentsScreen::ReloadAvailableAttachments() {
  Util::Log("--ReloadAvailableAttachments()-begin-", true, 0);
  AttachmentModel& model = GetModel();
  // DoAnimate calls this with the lock already held, so the model's lock must let the same thread
  // take it a second time.
  std::lock_guard<AttachmentModel> lock(model);
  rows_->RemoveAllRows();
  for (const CAttachment& file : model.availableAttachments) {
    const auto image =
        static_cast<ImageResource_t>(Contains(model.attachedAttachments, file.path) ? kClipImage : kNoClipImage);
    const int row = rows_->AddRow();
    rows_->SetItem(row, 0, new CKP4ModelItemImage(image, image, image));
    auto* name =
        new CKP4ModelItemText(HelpScreens::DeskText(Util::Utf8ToWide(file.name).c_str(), kFilesContext),
                              StyleColor::FromStyle({0, 0, 0, 255}));
    // The row shows the name but carries the path, which is what the commands and the clip lookup
    // compare.
    name->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(new CKP4ModelItemDataValue<std::string>(file.path)));
    rows_->SetItem(row, kFileColumn, name);
  }
  list_->SetModel(rows_.get());
  UpdateAttachmentButtons();
}

// Takes no lock for isBusy; the callers in this file hold it. While the model is busy the
// indicator shows and both buttons are disabled, so the choice cannot be changed with them during
// a request.
void CKP4SupportQAAttachmentsScreen::UpdateAttachmentButtons() {
  const bool busy = GetModel().isBusy;
  HelpScreens::SetShown(waiting_, busy);
  HelpScreens::SetEnabled(attach_, !busy);
  HelpScreens::SetEnabled(detach_, !busy);
}

// Calling this from elsewhere also makes the linker keep this object file when it sits in a static
// library; without that the registrations above would not run.
bool AttachmentScreensRegistered() { return typeSelectorRegistered && filesRegistered && galleryStates; }
