/*
 * Builds the GUI root in a fixed order and takes it down again. The constructor runs Init, which
 * creates the kit's singletons, registers pictures and fonts, opens the main window on the Home
 * screen, and only then attaches the input watcher and starts the scheduler thread. Teardown
 * undoes this and serves both the destructor and a failed Init. The program's callbacks are read
 * when Init and Teardown run, so SetServices has to be called before a root is created.
 */
#include "MyGUI/CMyGUI.h"

#include "Controls/Base/StylePoolSlot.h"
#include "Controls/Window/CKP4Window.h"
#include "Controls/Window/StatusBarFactory.h"
#include "Core/Events/CoreEventHub.h"
#include "Core/Events/CoreEventHubSlot.h"
#include "Core/Settings/SettingAccessors.h"
#include "GUILIANI_Ex/Graphics/CFntWrapFreeTypeGLEx.h"
#include "GUILIANI_Ex/Graphics/CGfxWrapEGL_Kelvo.h"
#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "GUILIANI_Ex/Resources/ResourceRegistration.h"
#include "GuiKit/Core/CGUIException.h"
#include "GuiKit/Core/CGUIProperties.h"
#include "GuiKit/Core/KitSingletons.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Styles/Styles.h"
#include "MyGUI/LanguageHandlers.h"
#include "MyGUI/SchedulerThread.h"
#include "Utils/Time/Clock.h"
#include "Utils/Text/TextConversion.h"

namespace {

// A local static is created on first use, so the services can be set at any point of program
// start. Until then all functions are empty and are skipped.
CMyGUI::Services& InstalledServices() {
  static CMyGUI::Services services;
  return services;
}

// The language handlers belong to the process, not to a root: installed when the program is
// loaded, they are in place for the first language the start applies and stay after the root.
[[maybe_unused]] const bool languageHandlersInstalled = (InstallLanguageHandlers(), true);

}  // namespace

void CMyGUI::SetServices(const Services& services) { InstalledServices() = services; }

CMyGUI::CMyGUI(eC_Value x, eC_Value y, eC_Value width, eC_Value height, ObjectHandle_t id)
    : CGUI(x, y, width, height, id),
      schedulerThread_(std::make_unique<SchedulerThread>()) {
  Init();
}

CMyGUI::~CMyGUI() { Teardown(); }

void CMyGUI::Init() {
  try {
    try {
      // Whatever is thrown here is replaced by a CGUIException that carries the fixed path and
      // line.
      CGUIStreamReader::CreateInstance();
    } catch (...) {
      throw CGUIException("CMyGUI::Init: Stream reader could not be created.\n", "ERROR: ", kSourcePath,
                          kStreamReaderLine);
    }
    try {
      CGUIFactoryManager::GetInstance();
    } catch (...) {
      throw CGUIException("CMyGUI::Init: GUIFactory could not be created.\n", "ERROR: ", kSourcePath,
                          kFactoryLine);
    }
    SetupResourcesAndHome();
    if (const auto& make = InstalledServices().makeInputWatcher) {
      inputWatcher_ = make();
      // The kit gets a plain pointer while the root keeps ownership, so Teardown detaches the
      // watcher before freeing it.
      SetInputWatcher(inputWatcher_.get());
    }
    if (schedulerThread_) schedulerThread_->Start();
    if (CGfxWrap* gfx = CGfxWrap::GetInstance())
      InvalidateArea(CGUIRect(0, 0, static_cast<eC_Value>(gfx->GetPhysicalScreenWidth()),
                              static_cast<eC_Value>(gfx->GetPhysicalScreenHeight())));
  } catch (...) {
    // C++ runs no destructor for an object whose constructor throws, so ~CMyGUI would not clean up
    // here.
    Teardown();
    throw;
  }
}

void CMyGUI::SetupResourcesAndHome() {
  const Services& services = InstalledServices();
  RegisterKitStandardImages();
  CGUIProperties::SetGlobalBoolProperty(-10, false);
  if (Settings::GetValueBoolById("Stng/Common/System/EnableImagesLoading")) {
    RegisterProgramImages();
    RequestProgramImages();
  }
  // The setting says enabled and the call takes disabled, hence the negation.
  if (CGfxWrapEGL_Kelvo* gfx = CGfxWrapEGL_Kelvo::Instance())
    gfx->SetImageBlitsDisabled(!Settings::GetValueBoolById("Stng/Common/System/EnableImagesRendering"));
  RegisterInvFonts();
  RegisterLanguageNeutralFonts();
  if (CFntWrapFreeTypeGLEx* fonts = CFntWrapFreeTypeGLEx::Instance())
    fonts->SetFixedFont(Settings::GetValueBoolById("Stng/Common/System/IsFixedFont"));

  // Language and time zone are in place before the window and the Home screen are built.
  if (services.applyLanguage) services.applyLanguage();
  if (services.applyTimeZone) services.applyTimeZone();

  Styles::IStylePool* pool = GetStylePool();
  StylesGen::IStyle* style = pool ? pool->GetStyle(kWindowStyleNumber) : nullptr;
  // A missing pool and a missing style both end here; the exception passes through Init, which
  // tears down what was already set up.
  if (!style)
    throw CGUIException("CMyGUI::Init: the main window has no style.\n", "ERROR: ", kSourcePath, __LINE__);
  // The pointer doesn't own the window: Teardown merely clears it and leaves deletion to
  // DeleteAllChildren.
  mainWindow_ = new CKP4Window(this, *style);
  BuildStatusBar(*mainWindow_, *style);
  if (CKP4ScreenManager* screens = CKP4ScreenManager::Instance())
    screens->SwitchToScreen(kHomeScreenId, nullptr, CKP4ScreenManager::kNoAnimation);
}

bool CMyGUI::DoUserEvent(const CGUIEvent& event) {
  if (event.IsKeyEvent() && mainWindow_) {
    // A focused control inside the window had the key already, with the window on its way here.
    CGUIObject* focused = GetFocussedObject();
    // Only a key whose focus is absent or outside the window goes straight to it. Otherwise the
    // window would be handed the same key twice.
    if (!focused || (focused != mainWindow_ && !focused->IsDescendantOf(mainWindow_))) return mainWindow_->DoUserEvent(event);
  }
  return CGUI::DoUserEvent(event);
}

bool CMyGUI::KP4Run() {
  // A processor fault inside the loop ends the process through the crash handler; what is
  // thrown is caught by Application::RunGuiLoop.
  Run();
  return false;
}

bool CMyGUI::DoPostDraw() {
  if (invalidatedAreas_.load() > 0) {
    if (CGfxWrap* gfx = CGfxWrap::GetInstance()) {
      // The low three bytes of the tick count become red, green and blue, so 0x123456 gives red
      // 0x56, green 0x34 and blue 0x12. The diagonal changes colour between draws, which makes
      // redraws visible.
      const unsigned ticks = Util::TickCount();
      gfx->SetForegroundColor(ticks & 0xFF, (ticks >> 8) & 0xFF, (ticks >> 16) & 0xFF, 255);
      const CGUIRect area = gfx->GetInvalidatedRect();
      gfx->Line(area.x1, area.y1, area.x2, area.y2);
    }
  }
  return true;
}

void CMyGUI::Teardown() {
  if (tornDown_) return;
  // Set before any work, so that a second call, or one made from within a callback below, returns
  // at once.
  tornDown_ = true;
  const Services& services = InstalledServices();
  if (services.stopRunning) services.stopRunning();
  SetInputWatcher(nullptr);
  inputWatcher_.reset();
  if (CoreEventHub* hub = GetCoreEventHub()) hub->Publish(Events::GuiDestructingEvent{});
  if (services.releaseAutomation) services.releaseAutomation();
  // The thread is stopped before the window and the other children are deleted, but its object is
  // freed last.
  if (schedulerThread_) schedulerThread_->Stop();
  mainWindow_ = nullptr;
  DeleteAllChildren();
  CGUIFactoryManager::DeleteInstance();
  CGUIStreamReader::DeleteInstance();
  FreeAllFonts();
  FreeProgramImages();
  schedulerThread_.reset();
}

void SetMainWindowNavigation(int kind) {
  if (CKP4Window* window = GetMainWindow()) window->SetNavigationMode(kind);
}
