/*
 * Routes input, focus moves, drawing and animation ticks from the kit to the parts that handle
 * them. Key events go to the current key-press state, arrow moves run through up to three searches
 * until one moves the focus, and animation steps go to the host. The constructor builds the bottom
 * line and the boxes, reports the window to the host, picks the navigation policy and last
 * publishes the window through FocusPolicyOwner, which GetWindowNavigation and the focus handler
 * read. The host sits in a global slot that is read anew at each use and may be null.
 */
#include "Controls/Window/CKP4Window.h"

#include <cmath>
#include <exception>

#include "Controls/Base/FocusPolicy.h"
#include "Controls/Base/ICommandSink.h"
#include "Controls/Behaviours/ClickBehaviour.h"
#include "Controls/Navigator/INavigablePanel.h"
#include "Controls/Window/OpacityFill.h"
#include "GUILIANI_Ex/Input/CGUIInputWindowsEx.h"
#include "GUILIANI_Ex/KitTree/IHintable.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Events/CGUIEvent.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/OpenGL/OglStateStack.h"
#include "Utils/OpenGL/OglStateStackSlot.h"
#include "Utils/Text/TextConversion.h"
#include "Styles.h"

namespace {

IMainWindowHost*& HostSlot() {
  static IMainWindowHost* host = nullptr;
  return host;
}

// The window whose policy answers the controls' focus requests.
const CKP4Window*& FocusPolicyOwner() {
  static const CKP4Window* owner = nullptr;
  return owner;
}

// Climbs from the focused object to the root and takes the first hintable object, even if its hint
// is empty, so a part inside a compound control shows the hint of the whole. No focus gives an
// empty text.
eC_String HintOf(CGUIObject* focused) {
  for (CGUIObject* object = focused; object; object = object->GetParent()) {
    if (auto* hintable = dynamic_cast<IHintable*>(object)) return hintable->GetHint();
  }
  return eC_String();
}

bool InPagedPart(CGUIObject* focused) {
  for (CGUIObject* object = focused; object; object = object->GetParent()) {
    if (dynamic_cast<INavigablePanel*>(object) || dynamic_cast<IPanelNavigator*>(object)) return true;
  }
  return false;
}

void KeepOutOfNavigation(CGUIObject& bar) {
  for (CGUIDirection_t direction : {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN}) {
    bar.SetNeighbour(direction, CGUIObject::NEIGHBOUR_NONE);
  }
}

}  // namespace

// Only stores the pointer: a window built earlier is not reported to a host set later, because the
// report is made in the window's constructor.
void SetMainWindowHost(IMainWindowHost* host) { HostSlot() = host; }
IMainWindowHost* GetMainWindowHost() { return HostSlot(); }

// The same clock as the message boxes' stopwatches, so key timing and time-outs advance together.
int64_t CKP4Window::TimerClock::NowMs() const { return CGUITimer::Instance().NowMs(); }

CKP4Window::CKP4Window(CGUICompositeObject* root, const StylesGen::IStyle& style)
    : CGUICompositeObject(root, 0, 0, root ? root->GetWidth() : 0, root ? root->GetHeight() : 0, 0),
      keyState_(std::make_shared<WaitingForKeyPressState>(*this)) {
  const StylesGen::StyleRoot styleRoot = style.Root();
  background_ = StyleColor::FromStyle(styleRoot.GetCommon().GetBackgroundColor());
  const StylesGen::IControlTemplates templates = styleRoot.GetControlTemplates();
  const StylesGen::ILayout layout = templates.GetLayout();

  bottomLine_ = new CKP4BottomLine(this, 0, 0, GetWidth(), layout.GetBottomLineHeight(), style, kBottomLineId);
  bottomLine_->AlignToParentBottom();
  KeepOutOfNavigation(*bottomLine_);

  firstBox_ = new CKP4MessageBox(this, kMessageBoxWidth, kMessageBoxHeight, templates, nullptr, 0);
  secondBox_ = new CKP4MessageBox(this, kMessageBoxWidth, kMessageBoxHeight, templates, nullptr, 0);
  for (CKP4MessageBox* box : {firstBox_, secondBox_}) {
    // Centres the box: in a window 1280 wide, (1280 - 600) * 0.5 puts its left edge at 340.
    box->SetXPos((GetWidth() - kMessageBoxWidth) * 0.5f);
    box->SetYPos((GetHeight() - kMessageBoxHeight) * 0.5f);
  }
  // Closing the second box hands the focus to the first instead of to the window.
  secondBox_->SetOwnerBox(firstBox_);

  // The program's own GL drawing (the map among it) projects onto the whole drawing surface; a
  // stack left at 0 x 0 would make every one of its frames fail with GL_INVALID_VALUE.
  if (OglStateStack* stack = GetOglStateStack()) {
    const CGfxWrap* gfx = CGfxWrap::GetInstance();
    stack->SetScreenSize(gfx ? gfx->GetPhysicalScreenWidth() : static_cast<unsigned>(GetWidth()),
                         gfx ? gfx->GetPhysicalScreenHeight() : static_cast<unsigned>(GetHeight()));
  }

  SetBehaviour(new ClickBehaviour());
  if (IMainWindowHost* host = GetMainWindowHost()) host->SetMainWindow(this);
  // A policy is in place before the setting is read, since GetNavigation dereferences the pointer
  // unchecked.
  navigation_ = std::make_unique<NearestObjectNavigation>(*this);
  SetNavigationMode(NavigationModeOf(Util::WideToUtf8(Settings::GetObjectById(kNavigationSetting)->GetValue())));
  // The handler captures nothing and looks the policy up at each call, so it keeps no pointer to a
  // policy that SetNavigationMode has replaced. Without a published window it focuses the
  // container's first child.
  SetFocusInsideHandler([](CGUICompositeObject& container) {
    Navigation* navigation = GetWindowNavigation();
    return navigation ? navigation->EnterContainer(&container) : FocusFirstChild(container);
  });
  FocusPolicyOwner() = this;
}

Navigation* GetWindowNavigation() {
  const CKP4Window* window = FocusPolicyOwner();
  return window ? &const_cast<CKP4Window*>(window)->GetNavigation() : nullptr;
}

CKP4Window::~CKP4Window() {
  // A window built later has taken over the slot and installed its own handler; the older one must
  // then leave both alone when it goes.
  if (FocusPolicyOwner() == this) {
    SetFocusInsideHandler(nullptr);
    FocusPolicyOwner() = nullptr;
  }
  if (IMainWindowHost* host = GetMainWindowHost()) host->SetMainWindow(nullptr);
}

// The comparison is exact, so "nearest" in lower case gives the dummy policy.
int CKP4Window::NavigationModeOf(const std::string& value) {
  if (value == "Nearest") return Navigation::kNearestObject;
  if (value == "FirstLast") return Navigation::kFirstLast;
  return Navigation::kDummy;
}

void CKP4Window::SetStatusBar(CGUICompositeObject* statusBar) {
  // The old bar leaves the window before the new one enters; passing the bar already held skips
  // the removal.
  if (statusBar_ && statusBar_ != statusBar) RemoveObject(statusBar_);
  statusBar_ = statusBar;
  if (!statusBar_) return;
  AddObject(statusBar_);
  KeepOutOfNavigation(*statusBar_);
}

IKeyScreen* CKP4Window::GetCurrentKeyScreen() {
  IMainWindowHost* host = GetMainWindowHost();
  return host ? host->GetCurrentKeyScreen() : nullptr;
}

bool CKP4Window::DoUserEvent(const CGUIEvent& event) {
  // A state that replaces itself during the call lives until the call returns.
  const std::shared_ptr<KeyPressStateBase> state = keyState_;
  try {
    switch (event.GetType()) {
      case ET_KEYDOWN:
        return state->OnKeyDown(static_cast<const CGUIKeyboardEvent&>(event).GetKeyIdentifier()) != 0;
      case ET_KEYUP:
        // The filter is set before the state handles the release, so a click made during that call
        // already meets the value for keys. A release of the left button sets 1 instead and
        // returns false, leaving the event unhandled here.
        ClickBehaviour::SetClickFilter(0);
        return state->OnKeyUp(static_cast<const CGUIKeyboardEvent&>(event).GetKeyIdentifier()) != 0;
      case ET_LBUTTONUP:
        ClickBehaviour::SetClickFilter(1);
        return false;
      default:
        return false;
    }
  } catch (const std::exception& e) {
    // An exception ends here and the event counts as not handled, so it does not travel on into
    // the kit's event loop.
    ReportControlException(e);
    return false;
  }
}

bool CKP4Window::FocusFirst() {
  IMainWindowHost* host = GetMainWindowHost();
  CGUICompositeObject* screen = host ? host->GetCurrentScreenObject() : nullptr;
  if (screen && screen->FocusFirst()) return true;
  return statusBar_ && statusBar_->FocusFirst();
}

bool CKP4Window::DoDraw() {
  if (CGfxWrap* gfx = CGfxWrap::GetInstance()) {
    const CGUIRect rect = GetAbsRect();
    gfx->SetForegroundColor(background_.GetRed(), background_.GetGreen(), background_.GetBlue(),
                            background_.GetOpacity());
    gfx->FilledRect(rect.x1, rect.y1, rect.x2, rect.y2);
  }
  return true;
}

bool CKP4Window::IsKeyboardLocked() {
  const CGUIInputWindowsEx* input = CGUIInputWindowsEx::Instance();
  return input && input->IsInputLocked();
}

void CKP4Window::DrawLockOverlay() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return;
  const CGUIRect rect = GetAbsRect();
  // Alpha 128 of 255 dims the screen to about half, so its content stays recognisable under the
  // text.
  gfx->SetForegroundColor(0, 0, 0, 128);
  gfx->FilledRect(rect.x1, rect.y1, rect.x2, rect.y2);
  CFntWrap* fonts = CFntWrap::GetInstance();
  if (!fonts) return;
  // Not translated: the overlay must be readable whatever language is set.
  const eC_String text("Keyboard Is Locked");
  fonts->SetFont(FontResource_t_FromString(L"FNT_56_BOLD"));
  eC_Value width = 0, height = 0;
  fonts->GetTextExtent(text, width, height);
  gfx->SetForegroundColor(255, 0, 0, 255);
  // Adding 0.5 before floor rounds to the nearest whole pixel: a text 401 wide in a window 1280
  // wide at 0 gives 640 - 200.5 + 0.5, hence 440.
  const eC_Value x = std::floor(GetAbsXPos() + GetWidth() * 0.5f - width * 0.5f + 0.5f);
  const eC_Value y = std::floor(GetAbsYPos() + GetHeight() * 0.5f - height * 0.5f + 0.5f);
  fonts->Text(x, y, text);
}

bool CKP4Window::DoPostDraw() {
  if (IsKeyboardLocked()) DrawLockOverlay();
  // Runs after the overlay so that it also covers the pixels the overlay has just blended.
  if (fullOpacity_) FillOpacity(GetAbsRect());
  return true;
}

void CKP4Window::DoAnimate(const eC_Value& tickFactor) {
  if (IMainWindowHost* host = GetMainWindowHost()) host->AnimationStep(tickFactor);
}

bool CKP4Window::FindFocusInDirection(CGUIDirection_t direction) {
  CGUIObject* focused = CGUIFocus::GetFocussedObject();
  if (!focused) return false;
  if (navigation_->Navigate(direction, focused)) return true;
  if (spatialNavigation_) {
    // Among the screen's own children by gap, then offset across the move, also from the bars
    // around it; never out of an open message box, whose keys would otherwise reach the screen
    // behind it.
    const bool inBox = CGUIFocus::GetFocusScope(focused, this) != this;
    // The leading :: is needed: inside the class the one-argument member of the same name hides
    // the free function, and the call would not compile.
    if (!inBox && ::FindFocusInDirection(direction, focused)) return true;
  }
  // Last the kit's own move: the nearest object in the direction from the focused one, inside
  // its focus scope.
  CGUIObject* nearest = CGUIFocus::FindNearestInDirection(CGUIFocus::GetFocusScope(focused, this), focused, direction);
  return nearest && nearest->FocusFirst();
}

void CKP4Window::GetFocus() {
  CGUIObject* focused = CGUIFocus::GetFocussedObject();
  // While the flag is on, focusing a control without a hint empties the caption; while it is off,
  // a caption set elsewhere stays.
  if (bottomLine_ && hintFlag_) bottomLine_->SetCaption(HintOf(focused));
  if (bottomLine_ && bottomLine_->GetFollowFocus()) bottomLine_->ShowNavigator(InPagedPart(focused));
  CGUICompositeObject::GetFocus();
}

void CKP4Window::SetNavigationMode(int type) {
  if (navigation_ && navigation_->GetType() == type) return;
  // Destroys the previous policy, so a reference obtained from GetNavigation must not be kept
  // across this call.
  navigation_ = Navigation::Make(type, *this);
}

void CKP4Window::PrepareBarsForSwitch() {
  if (statusBar_) {
    statusBar_->SetDisabled(false);
    statusBar_->SetInvisible(false);
    // A bar that does not implement IStatusBar is still enabled and shown, just not told of the
    // switch.
    if (auto* bar = dynamic_cast<IStatusBar*>(statusBar_)) bar->ResetForScreen();
  }
  bottomLine_->SetDisabled(false);
  bottomLine_->SetInvisible(false);
  bottomLine_->ResetNavigator();
  // The old screen's hint or caption is no text of the new one: a screen whose controls take no
  // focus would show it under its own title.
  bottomLine_->SetCaption(eC_String());
  // A screen that wants a fixed caption has to clear the flag after this call, or the next focus
  // change overwrites its text.
  hintFlag_ = true;
}
