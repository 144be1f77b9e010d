/*
 * Builds a table of recording settings with one row for each storage, and keeps the FTP switch's
 * caption up to date while the screen is open. The rows come from AddStorageRow, which works on
 * the builder's shared width stack and leaves it as it found it. Whether the caption follows the
 * uploads is decided once, at the end of the constructor; from then on the timer calls DoAnimate,
 * which asks the status queue and rewrites the caption. The destructor ends the timer
 * registration.
 */
#include "Screens/ReceiverSettingsScreens/CKP4RecordData.h"

#include "Controls/Basics/WidthMeasuredRow.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "ScreenFramework/Binders/BindingCommand.h"
#include "Screens/ReceiverSettingsScreens/CKP4RecordPeriod.h"
#include "Screens/ReceiverSettingsScreens/DeviceConditions.h"
#include "Screens/ReceiverSettingsScreens/FtpUploadCaption.h"
#include "Screens/ReceiverSettingsScreens/ReceiverSettingsTexts.h"
#include "Services/FtpPusher/FtpPusher.h"
#include "Services/FtpPusher/FtpPusherSlot.h"
#include "Settings/Model/SettingsAccess.h"
#include "Settings/Views/ValueTextFunctions.h"

using ReceiverSettings::Tr;

namespace {

const wchar_t* const kContext = L"Record Data";
// One column of w and three of 4/3 w fill the width.
constexpr float kCellFactor = 1.3333334f;

const CKP4RecordData::StorageRow kInternalMemoryRow = {
    L"Int. memory", L"Int. Memory (Format)", L"Int. Memory (Period)", "Stng/Gnss/RecordData/InternalMemoryFormat",
    "Stng/Gnss/RecordData/InternalMemoryPeriod", "Stng/Gnss/RecordData/AFRM/InternalMemoryRotationPeriod"};
const CKP4RecordData::StorageRow kSdCardRow = {
    L"SD Card", L"SD Card (Format)", L"SD Card (Period)", "Stng/Gnss/RecordData/SDCardFormat",
    "Stng/Gnss/RecordData/SDCardPeriod", "Stng/Gnss/RecordData/AFRM/SDCardRotationPeriod"};

// Returned by reference so that the setter can assign through it. The one pointer is shared by all
// instances of the screen and does not own the queue.
YQService::FtpUploadQueue*& GivenQueue() {
  static YQService::FtpUploadQueue* queue = nullptr;
  return queue;
}

// A given queue wins over the registry's. The result can be null, which DoAnimate tests for.
YQService::FtpUploadQueue* StatusQueue() {
  if (GivenQueue()) return GivenQueue();
  return YQService::GetFtpPusher();
}

}  // namespace

// Whoever passes a queue must keep it alive while a screen may still read it. An open screen picks
// up the change at its next refresh.
void CKP4RecordData::SetFtpStatusSource(YQService::FtpUploadQueue* queue) { GivenQueue() = queue; }

CKP4RecordData::CKP4RecordData(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->AddValueButtonWithTemplate(Tr(kContext, L"Record data when satellites are more than"),
                                      "Stng/Gnss/RecordData/SatellitesLimit", 0, nullptr);
  grid.NextRow();
  ftpUpload_ = builder->AddBoundCheckBox(Tr(kContext, L"FTP Upload"), kFtpPusherId);

  const float w = layout.GetButtonWidthOneFifth();
  const float cell = kCellFactor * w;
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeightHalf());
  // The table's rows end at the right edge, the few pixels the fifths leave go to the left.
  grid.defaultAlignment = ra_Right;
  grid.NextRow();
  const StylesGen::ILabel header = controlTemplates.GetLabel_Center();
  // The first header cell has the width of the row labels, so that the three headings stand above
  // the value cells.
  builder->PushColumnWidth(w);
  builder->AddLabelSized(Localization::TranslatedText(L""), &header.Storage(), false);
  builder->PushColumnWidth(cell);
  for (const wchar_t* caption : {L"Format", L"Period", L"AFRM"})
    builder->AddLabelSized(Tr(kContext, caption), &header.Storage(), false);
  // Two pops for the two widths pushed for the header; AddStorageRow pushes its own.
  builder->PopColumnWidth();
  builder->PopColumnWidth();

  builder->PushRowHeight(layout.GetButtonHeight());
  AddStorageRow(kInternalMemoryRow, w, cell);
  // The mode is read only while building. In any other mode sdRotation_ stays null, and so does
  // what GetSdCardRotationButton returns.
  if (ReceiverSettings::CurrentDeviceConditions().controllingMode == 1) {
    sdRotation_ = AddStorageRow(kSdCardRow, w, cell);
    // Shown for information: the SD card's files rotate with the internal memory's period.
    sdRotation_->SetDisabled(true);
    sdRotation_->SetFocussable(false);
    // The caption is a button of its own inside the control, so it has to be taken out of focus
    // and disabled as well.
    sdRotation_->GetCaptionButton()->SetFocussable(false);
    sdRotation_->GetCaptionButton()->SetDisabled(true);
  }
  grid.Arrange();

  // Switching uploads on later does not start the refresh; that takes a newly built screen.
  // Switching them off does not stop it either.
  if (ftpUpload_ && Settings::GetObjectBool(Settings::GetObjectById(kFtpPusherId))) {
    following_ = true;
    CGUITimer::Instance().AddAnimationCallback(this, kFtpRefreshMs);
    // Called directly once, so that the caption is right at once and not only after the first 1000
    // ms.
    DoAnimate(eC_Value(1.0f));
  }
}

CKP4RecordData::~CKP4RecordData() {
  // following_ is true only if the constructor registered the callback.
  if (following_) CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
}

// Starts its own grid row, so callers need no NextRow before it. The pushed widths are popped
// again before the return.
CKP4ValueButtonControl* CKP4RecordData::AddStorageRow(const StorageRow& row, float labelWidth, float cellWidth) {
  GridLayout& grid = builder->GetGrid();
  grid.NextRow();
  grid.SetRowGapSmall();
  const StylesGen::ILabel rowLabel = controlTemplates.GetLabel();
  builder->PushColumnWidth(labelWidth);
  builder->AddLabelSized(Tr(kContext, row.label), &rowLabel.Storage(), false);
  builder->PushColumnWidth(cellWidth);
  // The three cells of a row are value buttons of the style's one template: the format and the
  // rotation period open their own editors, the period Record Period.
  builder->AddValueButtonWithTemplate(Tr(kContext, row.formatCaption), row.formatId, 0, nullptr);
  // The command carries the id of this row's period setting, which lets one Record Period screen
  // serve both storages.
  CGUICommandPtr period(new BindingCommand(CKP4RecordPeriod::kScreenId, row.periodId));
  builder->AddValueCommandButton(Tr(kContext, row.periodCaption), row.periodId, period, nullptr);
  CKP4ValueButtonControl* rotation =
      builder->AddValueButtonWithTemplate(Tr(kContext, L"AFRM Period"), row.rotationId, 0, nullptr);
  builder->PopColumnWidth();
  builder->PopColumnWidth();
  return rotation;
}

void CKP4RecordData::DoAnimate(const eC_Value&) {
  if (!ftpUpload_) return;
  YQService::FtpUploadQueue* queue = StatusQueue();
  // Without a queue the caption keeps its last text.
  if (!queue) return;
  // One status value is taken for the whole caption, so its parts belong to the same moment.
  const YQService::FtpUploadStatus status = queue->GetStatus();
  ftpUpload_->SetCaption(eC_String(ReceiverSettings::FtpUploadCaption(status)));
  ftpUpload_->InvalidateArea();
}
