#include "ScreenFramework/Manager/CKP4BaseScreen.h"

#include <boost/format.hpp>

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "AutoTests/Model/WalkObjects.h"
#include "Commands/ScreenTasks.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Base/FocusPolicy.h"
#include "Controls/BottomLine/CKP4BottomLine.h"
#include "Controls/BottomLine/CKP4LongClickableButton.h"
#include "Controls/Choices/AdvancedChoices.h"
#include "Controls/Choices/CAbstractRadioButtonGroup.h"
#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "Controls/Choices/CKP4RadioButtonControl2.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Text/TimerControl.h"
#include "Controls/Window/CKP4MessageBox.h"
#include "Controls/Window/CKP4Window.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Grid/GridLayout.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/IKeyHandler.h"
#include "ScreenFramework/Manager/IScreenStatusBar.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Styles.h"
#include "Survey/SurveyManager.h"
#include "Utils/Logging/Log.h"

namespace {

bool g_frameOverlay = false;
std::function<void(bool)> g_busyListener;

const StylesGen::IStyle& RequireStyle(const ScreenCreateArgs& args) {
  if (!args.style) throw std::runtime_error("The screen has no style");
  return *args.style;
}

CGUIRect ScreenArea(const ScreenCreateArgs& args) {
  if (CKP4ScreenManager* manager = CKP4ScreenManager::Instance()) return manager->GetScreenArea(3);
  if (args.parent) return {0, 0, args.parent->GetWidth(), args.parent->GetHeight()};
  return {0, 0, CKP4ScreenManager::kDisplayWidth, CKP4ScreenManager::kDisplayHeight};
}

// Text in a font that is not loaded draws nothing: a frame is never broken off for a label.
bool UseFont(CFntWrap& fonts, FontResource_t font) {
  if (!fonts.IsFontLoaded(font)) return false;
  fonts.SetFont(font);
  return true;
}

FontResource_t FontByName(const wchar_t* name) {
  try {
    return FontResource_t_FromString(name);
  } catch (const std::exception&) {
    return FontResource_t{};
  }
}

void LogScreen(const char* text) { Util::Log(text, true, Util::LogScreenManager); }

// Whether the object belongs to a screen other than `screen` (one being left, or one hidden in
// the cache).
bool OnAnotherScreen(const CGUIObject& object, const CKP4BaseScreen& screen) {
  for (const CGUIObject* at = &object; at; at = at->GetParent())
    if (const auto* owner = dynamic_cast<const CKP4BaseScreen*>(at)) return owner != &screen;
  return false;
}

// Focuses the control the record names (or the screen's first one); whether one took the focus.
bool FocusSavedControl(CKP4BaseScreen& screen, const CKP4BaseScreenDtoPtr& dto) {
  CGUIObject* child = dto && dto->focusedObjectId != NO_HANDLE ? screen.GetObjectByID(dto->focusedObjectId) : nullptr;
  if (!child || child == &screen || !child->IsShown() || child->IsGrayedOut()) return screen.FocusFirst();
  if (auto* radio = dynamic_cast<CKP4RadioButtonControl*>(child)) {
    CAbstractRadioButtonGroup* group = radio->GetGroup();
    CGUIObject* chosen = group ? group->GetSelected() : nullptr;
    if (!chosen) return false;
    if (dynamic_cast<CKP4RadioButtonControl2*>(chosen)) {
      for (CGUIObject* owner = chosen->GetParent(); owner; owner = owner->GetParent()) {
        if (dynamic_cast<CKP4AdvancedRadioButtonControl*>(owner)) {
          chosen = owner;
          break;
        }
      }
    }
    return chosen->HasFocus() || chosen->FocusFirst();
  }
  return child->FocusFirst();
}

}  // namespace

CKP4BaseScreen::CKP4BaseScreen(const ScreenCreateArgs& args)
    : CGUICompositeObject(args.parent, ScreenArea(args).x1, ScreenArea(args).y1,
                          ScreenArea(args).x2 - ScreenArea(args).x1, ScreenArea(args).y2 - ScreenArea(args).y1,
                          args.objectId),
      layout(RequireStyle(args).Root().GetControlTemplates().GetLayout()),
      controlTemplates(RequireStyle(args).Root().GetControlTemplates()),
      style_(args.style),
      screenId_(args.screenId),
      screenArgs_(args.args) {
  // The automation service names the screen shown by this one id, whichever screen it is.
  SetAutoTestId(kAutoTestId);
  builderHolder_ = std::shared_ptr<ScreenBuilder>(ScreenBuilder::Create());
  builder = builderHolder_.get();
  if (CKP4ScreenManager* manager = CKP4ScreenManager::Instance()) {
    builder->SetIdGenerator(manager->GetIdGenerator());
    builder->SetBinder(manager->GetBinder());
  }
  // The screen, its templates, the grid over the screen's size and the first cell size
  // (ButtonWidthHalf x ButtonHeight).
  builder->PrepareForScreen(this, controlTemplates, GetWidth(), GetHeight());
  bottomLine = BottomLineButtons::MakeBackApply();
  SetClickThrough(false);
  timer_ = new TimerControl(this, [this](TimerControl&) { OnTimer(); });
}

CKP4BaseScreen::~CKP4BaseScreen() {
  // The timer leaves the kit's timer before the rest of the screen goes.
  if (timer_) timer_->Stop();
}

bool CKP4BaseScreen::FocusFirst() { return FocusInsideByPolicy(*this); }

bool CKP4BaseScreen::MoveFocusInDirection(CGUIDirection_t direction) { return MoveFocusAlongLinks(*this, direction); }

bool CKP4BaseScreen::DoDraw() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return true;
  const StylesGen::Color colour = style_->Root().GetCommon().GetBackgroundColor();
  gfx->SetForegroundColor(colour.r, colour.g, colour.b, colour.a);
  const CGUIRect rect = GetAbsRect();
  gfx->FilledRect(rect.x1, rect.y1, rect.x2, rect.y2);
  return true;
}

bool CKP4BaseScreen::DoPostDraw() {
  if (!g_frameOverlay) return true;
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  CFntWrap* fonts = CFntWrap::GetInstance();
  if (!gfx || !fonts) return true;
  static const FontResource_t font = FontByName(L"FNT_16_BOLD");
  const bool numbers = UseFont(*fonts, font);
  for (std::size_t i = 0; i < GetNumberOfChildren(); ++i) {
    const CGUIObject* child = GetChild(i);
    // A hidden child is left out: its number would stand over the number of the control shown
    // in its place, and neither could be read.
    if (!child || child->IsInvisible()) continue;
    const CGUIRect rect = child->GetAbsRect();
    gfx->SetForegroundColor(255, 255, 255, 192);
    gfx->FilledRect(rect.x1, rect.y1, rect.x2, rect.y2);
    if (!numbers) continue;
    gfx->SetForegroundColor(0, 0, 255, 255);
    AutoTests::DrawTextCentred(*child, std::to_string(AutoTests::GetAutoTestNumber(*child)));
  }
  return true;
}

void CKP4BaseScreen::FillDto(CKP4BaseScreenDtoPtr dto) {
  if (!dto) return;
  dto->focusedObjectId = 0;
  for (CGUIObject* object = CGUIFocus::GetFocussedObject(); object; object = object->GetParent()) {
    if (object->GetID() != NO_HANDLE) {
      dto->focusedObjectId = object->GetID();
      break;
    }
  }
}

bool CKP4BaseScreen::OnKeyDown(int key) { return keyHandler_ && keyHandler_->HandleKey(this, key); }

eC_String CKP4BaseScreen::GetTitle() const {
  const eC_String& title = KP4ScreensFactory::Instance()->GetTitle(screenId_);
  return Localization::Translate(title, title).Text;
}

void CKP4BaseScreen::Refresh() {
  for (std::size_t i = 0; i < GetNumberOfChildren(); ++i) {
    if (auto* refreshable = dynamic_cast<IRefreshable*>(GetChild(i))) refreshable->Refresh();
  }
}

void CKP4BaseScreen::Initialize(CKP4BaseScreenDtoPtr dto) {
  DoInitialize(dto);
  LogScreen("CKP4BaseScreen::Initialize BEGIN");
  SetFocusScope(false);
  RestoreFocus(dto);
  OnInitialized();
  LogScreen("CKP4BaseScreen::Initialize END");
}

void CKP4BaseScreen::RestoreFocus(const CKP4BaseScreenDtoPtr& dto) {
  CGUIObject* focused = CGUIFocus::GetFocussedObject();
  if (CKP4ScreenManager* manager = CKP4ScreenManager::Instance()) {
    CKP4MessageBox* box = manager->GetMessageBox(0);
    if (box && focused && (focused == box || focused->IsDescendantOf(box))) return;
  }
  // With nothing of its own taking the focus, the screen holds it itself: left on a control of
  // the screen before (about to go, or hidden in the cache) or on a status-bar button, it would
  // keep that control's hint in the bottom line under a screen that has no such control.
  const bool taken = FocusSavedControl(*this, dto);
  if (ContainsFocus()) return;
  focused = CGUIFocus::GetFocussedObject();
  if (taken && focused && !OnAnotherScreen(*focused, *this)) {
    // Outside the screen and said to be taken: a status-bar screen gives its button the focus
    // on purpose, but a greyed button reports success and leaves the focus where it was. Asked
    // again with the focus dropped, only the first gives it to something.
    CGUIFocus::SetFocussedObject(nullptr);
    FocusSavedControl(*this, dto);
    if (CGUIFocus::GetFocussedObject()) return;
  }
  CGUIFocus::SetFocussedObject(this);
}

CKP4BaseScreenDtoPtr CKP4BaseScreen::GetDto() {
  CKP4BaseScreenDtoPtr dto = CreateDto();
  FillDto(dto);
  return dto;
}

double CKP4BaseScreen::WaitElapsedSeconds() const {
  return static_cast<double>(CGUITimer::Instance().NowMs() - waitStartMs_) / 1000.0;
}

void CKP4BaseScreen::StartWaitOperation(std::function<void()> done, std::function<void()> draw, unsigned delayMs,
                                        std::function<void(int)> countdown) {
  NotifyBusy(true);
  waitDone_ = std::move(done);
  waitDraw_ = std::move(draw);
  waitState_ = !countdown && delayMs == 0 ? kWaitMessageDue : kWaitStarted;
  waitDelayMs_ = delayMs;
  waitCountdown_ = std::move(countdown);
  waitStartMs_ = CGUITimer::Instance().NowMs();
  InvalidateArea();
}

bool CKP4BaseScreen::DrawWaitState() {
  bool drawn = false;
  if (waitState_ == kWaitStarted || waitState_ == kWaitDelay) {
    if (waitCountdown_ && waitDelayMs_ > 0) {
      const double left = std::floor(waitDelayMs_ * 0.001 - WaitElapsedSeconds() + 0.5);
      waitCountdown_(left < 1 ? 0 : static_cast<int>(left));
    } else if (waitDraw_) {
      waitDraw_();
    }
    drawn = true;
  } else if (waitState_ == kWaitMessageDue || waitState_ == kWaitWorkDue) {
    if (waitDraw_) waitDraw_();
    drawn = true;
  }
  if (waitState_ == kWaitStarted) {
    timer_->Stop();
    timer_->SetPeriod(kCountdownPeriodMs);
    timer_->Restart();
    waitState_ = kWaitDelay;
  } else if (waitState_ == kWaitMessageDue) {
    timer_->Stop();
    timer_->SetPeriod(0);
    timer_->Restart();
    waitState_ = kWaitWorkDue;
  }
  return drawn;
}

void CKP4BaseScreen::CancelWaitOperation() {
  if (waitState_ == kWaitDelay) waitState_ = kWaitCancelled;
}

void CKP4BaseScreen::OnTimer() {
  switch (waitState_) {
    case kWaitDelay:
      if (WaitElapsedSeconds() * 1000.0 >= waitDelayMs_) {
        timer_->Stop();
        waitState_ = kWaitMessageDue;
      }
      InvalidateArea();
      break;
    case kWaitWorkDue: {
      timer_->Stop();
      waitState_ = kWaitIdle;
      // The work may start another wait operation or replace the functions; run a copy.
      const std::function<void()> done = waitDone_;
      if (done) done();
      InvalidateArea();
      // A work that started another wait stays busy until that one ends too.
      if (waitState_ == kWaitIdle) {
        NotifyTaskManager(1);
        NotifyBusy(false);
      }
      break;
    }
    case kWaitCancelled:
      timer_->Stop();
      waitState_ = kWaitIdle;
      NotifyBusy(false);
      InvalidateArea();
      break;
    default:
      break;
  }
}

void CKP4BaseScreen::NotifyTaskManager(int phase) {
  if (!screenArgs_) return;
  const std::shared_ptr<BaseScreenTaskManager> manager = screenArgs_->taskManager;
  if (manager) manager->OnScreenShown(this, phase);
}

void BaseScreenTaskManager::OnScreenShown(CKP4BaseScreen* screen, int phase) {
  if (!factory || !screen) return;
  if (const std::shared_ptr<BaseScreenTask> task = factory->GetTask(screen->GetScreenId())) task->Run(screen, phase);
}

void CKP4BaseScreen::NotifyScreenShown() {
  if (waitState_ == kWaitIdle) NotifyTaskManager(1);
}

void CKP4BaseScreen::SetRightButtonSwitch(int screenId, int mode) {
  bottomLine.right.SetCommand(CGUICommandPtr(new Commands::SwitchToScreen(screenId, nullptr, mode)));
  bottomLine.right.shown = true;
}

AutoTests::PropertyMap CKP4BaseScreen::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = AutoTestIdentifiableBase::GetAutoTestProperties();
  // The id names the screen shown, also when a screen kept hidden in the cache is asked.
  const CKP4BaseScreen* current = ::GetCurrentScreen();
  properties.emplace("Id", KP4ScreensFactory::Instance()->GetTitle(current ? current->GetScreenId() : screenId_).ToUtf8());
  // What the user reads over the screen: a screen may put another text into the bar once shown.
  const auto* bar = dynamic_cast<const IScreenStatusBar*>(::GetStatusBar());
  properties.emplace("Title", (bar ? bar->GetTitle() : GetTitle()).ToUtf8());
  return properties;
}

AutoTests::MethodList CKP4BaseScreen::GetAutoTestMethods() const {
  return AutoTests::ScreenAutoTestMethods(AutoTestIdentifiableBase::GetAutoTestMethods());
}

void CKP4BaseScreen::CollectAutoTestObjects(AutoTests::AutoTestObjectMap& objects) {
  AutoTests::AddAutoTestObject(objects, this);
  if (CKP4BottomLine* bottomLine = ::GetBottomLine()) {
    for (CKP4LongClickableButton* button : {bottomLine->GetLeftButton(), bottomLine->GetRightButton()})
      if (button) AutoTests::AddAutoTestObject(objects, button);
  }
  if (CGUICompositeObject* statusBar = ::GetStatusBar()) AutoTests::AddAutoTestChildren(objects, *statusBar);
  AutoTests::AddAutoTestChildren(objects, *this);
  // The main window's box is no object of the screen; the program's own walks read a shown box
  // through it when their environment asks for it.
  if (CKP4Window* window = AutoTests::WalkObjectsReachable() ? ::GetMainWindow() : nullptr) {
    CKP4MessageBox& box = window->GetFirstMessageBox();
    if (box.IsShown()) AutoTests::AddAutoTestObject(objects, &box);
  }
}

AutoTests::IAutoTestIdentifiable* CKP4BaseScreen::FindAutoTestObject(const std::string& id) {
  AutoTests::AutoTestObjectMap objects;
  CollectAutoTestObjects(objects);
  const auto found = objects.find(id);
  return found == objects.end() ? nullptr : found->second;
}

void CKP4BaseScreen::SetFrameOverlay(bool on) { g_frameOverlay = on; }

bool CKP4BaseScreen::IsFrameOverlay() { return g_frameOverlay; }

void CKP4BaseScreen::SetBusyListener(std::function<void(bool busy)> listener) { g_busyListener = std::move(listener); }

void CKP4BaseScreen::NotifyBusy(bool busy) {
  if (g_busyListener) g_busyListener(busy);
}

void ShowWaitMessage(const eC_String& text) { ShowMessageBox(text, 0.0f, 0); }

void DrawCenteredText(const eC_String& text) {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  CFntWrap* fonts = CFntWrap::GetInstance();
  if (!gfx || !fonts) return;
  static const FontResource_t font = FontByName(L"FNT_56_BOLD");
  if (!UseFont(*fonts, font)) return;
  eC_Value width = 0;
  eC_Value height = 0;
  fonts->GetTextExtent(text, width, height);
  gfx->SetForegroundColor(255, 0, 0, 255);
  const eC_Value displayWidth = static_cast<eC_Value>(gfx->GetPhysicalScreenWidth());
  const eC_Value displayHeight = static_cast<eC_Value>(gfx->GetPhysicalScreenHeight());
  fonts->Text((displayWidth - width) / 2, (displayHeight - height) / 2, text);
}

void DrawCenteredTextFormat(const eC_String& format, int value) {
  std::wstring text;
  try {
    text = (boost::wformat(format.ToWide()) % value).str();
  } catch (const boost::io::format_error&) {
    text = format.ToWide();
  }
  DrawCenteredText(eC_String(text));
}

int GetActionScreenToggleTarget(int screenId) {
  return GetActionScreenToggleTargetFor(screenId, screenId == 354 ? SURVEY::GetCurrentSurveyActionType() : 0);
}

int GetActionScreenToggleTargetFor(int screenId, int surveyActionType) {
  if (screenId == 2) return 354;
  if (screenId == 354) {
    switch (surveyActionType) {
      case 12:
        return 213;
      case 13:
        return 216;
      case 14:
        return 212;
      default:
        return 2;
    }
  }
  return 2;
}
