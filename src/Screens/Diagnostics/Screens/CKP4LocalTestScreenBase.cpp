#include "Screens/Diagnostics/Screens/CKP4LocalTestScreenBase.h"

#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Window/CKP4Window.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "Screens/Diagnostics/Controls/CKP4ApplicationLockControl.h"
#include "Diagnostics/Models/CKP4LocalTestsModel.h"

namespace Diagnostics {
namespace {

const wchar_t* const kContext = L"No name group";

}  // namespace

CKP4LocalTestScreenBase::CKP4TimerStartCommandWrapper::CKP4TimerStartCommandWrapper(
    CKP4LocalTestScreenBase* screen, CGUICommandPtr startCommand, CKP4TestScreenTemplate::TimerPtr timerStartedCommand)
    : screen_(screen), startCommand_(std::move(startCommand)), timerStartedCommand_(std::move(timerStartedCommand)) {}

void CKP4LocalTestScreenBase::CKP4TimerStartCommandWrapper::Do() {
  screen_->StartCountdown(startCommand_, timerStartedCommand_);
}

eC_String CKP4LocalTestScreenBase::Translated(const char* text) {
  return Localization::Translate(eC_String(text), eC_String(kContext)).Text;
}

void CKP4LocalTestScreenBase::CKP4TestScreenHomeCommand::Do() {
  CKP4ScreenManager* manager = CKP4ScreenManager::Instance();
  Commands::IScreenServices* services = Commands::GetScreenServices();
  if (!manager || !services) return;
  const ScreenHistoryEntry entry = manager->GetHistoryEntry(kDiagnosticsScreenId);
  services->SwitchToScreen(entry.screenId, entry.args, 2);
}

CKP4LocalTestScreenBase::CKP4LocalTestScreenBase(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {}

CKP4LocalTestScreenBase::~CKP4LocalTestScreenBase() {
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  template_.reset();
  HideApplicationLock();
}

bool CKP4LocalTestScreenBase::SetTemplate(std::unique_ptr<CKP4TestScreenTemplate> screenTemplate) {
  template_ = std::move(screenTemplate);
  return true;
}

bool CKP4LocalTestScreenBase::SetStartButton(CKP4ButtonControl* button) {
  if (startButton_) return false;
  startButton_ = button;
  return true;
}

void CKP4LocalTestScreenBase::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CreateContent(dto);
  CreateNavigationRow();
  if (startButton_) startButton_->RequestFocus();
  builder->GetGrid().Arrange();
  CreateBottomLine();
  CKP4BaseScreen::DoInitialize(dto);
}

void CKP4LocalTestScreenBase::OnActivate() { CKP4LocalTestsModel::GetInstance().Load(false); }

void CKP4LocalTestScreenBase::OnDeactivate() { CKP4LocalTestsModel::GetInstance().Save(true); }

void CKP4LocalTestScreenBase::ClearHintFlag() {
  if (CKP4Window* window = GetMainWindow()) window->SetHintFlag(false);
}

void CKP4LocalTestScreenBase::CreateContent(CKP4BaseScreenDtoPtr) {
  if (!template_) return;
  ClearHintFlag();
  GridLayout& grid = builder->GetGrid();
  builder->PushRowHeight(layout.GetButtonHeightHalf());
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  const StylesGen::ILabel label = controlTemplates.GetLabel();
  builder->AddLabelSized(Localization::Translate(eC_String(template_->GetInstruction1()), eC_String(kContext)),
                         &label.Storage(), false);
  grid.NextRow();
  builder->AddLabelSized(Localization::Translate(eC_String(template_->GetInstruction2()), eC_String(kContext)),
                         &label.Storage(), false);
  grid.SetRowGapNormal();
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthOneThird());
  builder->PushRowHeight(layout.GetButtonHeight());
  CKP4ButtonControl* start = nullptr;
  if (template_->IsTimed()) {
    start = builder->AddCommandButton(
        Localization::Translate(eC_String("Start"), eC_String(kContext)),
        CGUICommandPtr(new CKP4TimerStartCommandWrapper(this, template_->GetStartCommand(),
                                                        template_->GetTimerStartedCommand())));
    grid.SetRowGapNormal();
    grid.NextRow();
    countdownDisplay_ = builder->AddMenuButton(
        Localization::Translate(eC_String::FromInt(template_->GetTimerSeconds()), eC_String(kContext)), 0);
    countdownDisplay_->SetGrayedOut(true);
    secondsLeft_ = template_->GetTimerSeconds();
  } else {
    start = builder->AddCommandButton(Localization::Translate(eC_String("Start"), eC_String(kContext)),
                                      template_->GetStartCommand());
  }
  SetStartButton(start);
  grid.SetRowGapNormal();
  grid.NextRow();
  if (template_->GetOKCommand())
    builder->AddCommandButton(Localization::Translate(eC_String("Passed"), eC_String(kContext)),
                              template_->GetOKCommand());
  if (template_->GetNotOKCommand())
    builder->AddCommandButton(Localization::Translate(eC_String("Failed"), eC_String(kContext)),
                              template_->GetNotOKCommand());
  grid.SetRowGapNormal();
  grid.NextRow();
  if (!template_->IsTimed()) {
    builder->AddLabel(Localization::Translate(eC_String(""), eC_String(kContext)));
    grid.SetRowGapNormal();
    grid.NextRow();
  }
}

void CKP4LocalTestScreenBase::AddInstructionsAndStart(const char* context, float lineHeight, bool smallGaps) {
  if (!template_) return;
  GridLayout& grid = builder->GetGrid();
  const StylesGen::ILabel label = controlTemplates.GetLabel();
  builder->PushRowHeight(lineHeight);
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  for (const char* line : {template_->GetInstruction1(), template_->GetInstruction2()}) {
    if (!line || !*line) continue;
    builder->AddLabelSized(Localization::Translate(eC_String(line), eC_String(context)), &label.Storage(), false);
    if (smallGaps) {
      grid.SetRowGapSmall();
    } else {
      grid.SetRowGapNormal();
    }
    grid.NextRow();
  }
  builder->PushColumnWidth(layout.GetButtonWidthOneThird());
  builder->PushRowHeight(layout.GetButtonHeight());
  SetStartButton(builder->AddCommandButton(Localization::Translate(eC_String("Start"), eC_String(context)),
                                           template_->GetStartCommand()));
}

void CKP4LocalTestScreenBase::CreateNavigationRow() {
  if (!template_) return;
  GridLayout& grid = builder->GetGrid();
  const float width = layout.GetButtonWidthOneFifth() + 18;
  const float height = layout.GetButtonHeight();
  builder->PushColumnWidth(width);
  builder->PushRowHeight(height);
  if (template_->GetBackScreenId() != 0) {
    builder->AddMenuButton(Localization::Translate(eC_String("Back"), eC_String(kContext)),
                           template_->GetBackScreenId());
  } else {
    grid.AddSpacer(width, height);
  }
  if (template_->GetRepeatCommand()) {
    builder->AddCommandButton(Localization::Translate(eC_String("Repeat"), eC_String(kContext)),
                              template_->GetRepeatCommand());
  } else {
    grid.AddSpacer(width, height);
  }
  if (template_->GetNextScreenId() != 0) {
    builder->AddMenuButton(Localization::Translate(eC_String("Next"), eC_String(kContext)),
                           template_->GetNextScreenId());
  } else {
    grid.AddSpacer(width, height);
  }
  grid.NextRow();
}

void CKP4LocalTestScreenBase::CreateBottomLine() {
  BottomLineButtons record;
  record.left.caption = Translated("Home");
  record.left.imageId = 17;
  record.left.shown = true;
  record.left.command = CGUICommandPtr(new CKP4TestScreenHomeCommand());
  record.right.caption = Translated("");
  record.right.imageId = 18;
  record.right.shown = false;
  bottomLine = record;
}

void CKP4LocalTestScreenBase::ShowApplicationLock(const eC_String& text, int seconds, const CGUICommandPtr& completion) {
  if (!lockControl_) lockControl_ = new Controls::CKP4ApplicationLockControl(this, 600, 100);
  if (completion) {
    lockControl_->LockWithCompletion(text, seconds, completion);
  } else {
    lockControl_->LockWithCountdown(text, seconds);
  }
}

void CKP4LocalTestScreenBase::HideApplicationLock() {
  if (!lockControl_) return;
  Controls::CKP4ApplicationLockControl* lock = lockControl_;
  lock->Unlock();
  // The unlock may have run a command that closed the box already.
  if (lockControl_ != lock) return;
  lockControl_ = nullptr;
  RemoveObject(lock);
  delete lock;
}

void CKP4LocalTestScreenBase::ShowCountdown(const eC_String& text) {
  if (!countdownDisplay_) return;
  countdownDisplay_->SetCaption(text);
  countdownDisplay_->InvalidateArea();
}

void CKP4LocalTestScreenBase::StartCountdown(const CGUICommandPtr& startCommand,
                                             const CKP4TestScreenTemplate::TimerPtr& timerStartedCommand) {
  if (!template_) return;
  secondsLeft_ = template_->GetTimerSeconds();
  ShowCountdown(Translated(std::to_string(secondsLeft_).c_str()));
  if (startButton_) startButton_->SetGrayedOut(true);
  if (startCommand) startCommand->Do();
  if (timerStartedCommand) {
    timerStartedCommand->SetSeconds(0);
    timerStartedCommand->Do();
  }
  CGUITimer::Instance().AddAnimationCallback(this, kCountdownPeriodMs);
}

void CKP4LocalTestScreenBase::DoAnimate(const eC_Value&) { OnCountdownTick(); }

void CKP4LocalTestScreenBase::OnCountdownTick() {
  if (!template_) return;
  --secondsLeft_;
  ShowCountdown(secondsLeft_ == 0 ? Translated("Finished") : Translated(std::to_string(secondsLeft_).c_str()));
  if (const auto& tick = template_->GetTimerTickCommand()) {
    tick->SetSeconds(secondsLeft_);
    tick->Do();
  }
  if (secondsLeft_ != 0) return;
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  if (startButton_) startButton_->SetGrayedOut(false);
  if (const auto& finished = template_->GetTimerFinishedCommand()) {
    finished->SetSeconds(0);
    finished->Do();
  }
}

}  // namespace Diagnostics
