#include "Platform/kp4_wince/AppStrategyWCE.h"

#include <cstdlib>
#include <memory>
#include <unistd.h>

#include <boost/format.hpp>

#include "Core/Time/DateTimeTexts.h"
#include "GUILIANI_Ex/Graphics/CFntWrapFreeTypeGLEx.h"
#include "GUILIANI_Ex/Graphics/CGfxWrapEGL_Kelvo.h"
#include "GUILIANI_Ex/Input/CGUIInputWindowsEx.h"
#include "GuiKit/Core/CGUITrace.h"
#include "GuiKit/Images/CGUIImageDecoderPNG.h"
#include "GuiKit/Images/CGUIImageLoader.h"
#include "GuiKit/Input/X11/X11EventSource.h"
#include "GuiKit/Resources/CGUIResourceFileHandler.h"
#include "Platform/kp4_wince/DesktopKeypad.h"
#include "Platform/kp4_wince/ExitRequests.h"
#include "Platform/kp4_wince/KeyHandler_PC.h"
#include "Platform/kp4_wince/NativeWindow.h"
#include "Platform/kp4_wince/DeviceServices.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Registry/RegistryKey.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/WallClock.h"

#ifndef YQ_VERSION_TEXT
#define YQ_VERSION_TEXT "0.0.0"
#endif

SYSTEMTIME AppStrategyWCE::MinimumDate() {
  SYSTEMTIME date{};
  date.wYear = 2011;
  date.wMonth = 1;
  date.wDay = 27;
  date.wDayOfWeek = 4;
  return date;
}

bool AppStrategyWCE::Initialize() {
  // The memory division of the device has no counterpart here.
  CGUITrace& trace = CGUITrace::Instance();
  if (!trace.HasFileTrace()) trace.AddFileTrace(Util::WideToUtf8(Util::GetProgramDirectory()));
  // Linux has no debugger output; the kit's copy goes to standard error only when asked for,
  // like the program's own debugger output.
  const char* toStderr = std::getenv("YQ_LOG_STDERR");
  if (toStderr && *toStderr && !trace.HasDebugTrace()) trace.AddDebugTrace();

  // Failures are ignored: the values only tell other programs where this one lives.
  Util::RegistryKey key(kRegistryKey, Registry::Root::LocalMachine);
  key.SetString(L"KP4 Path", Util::GetProgramDirectory());
  key.SetString(L"Data Path", Util::GetDataDirectory());
  key.SetString(L"KP4 Software", Util::GetProgramVersion());
  // Written again by the board's mapper once the board is known.
  key.SetString(L"GNSS Software", L"");
  key.SetString(L"GNSS Board", L"");
  key.SetString(L"GNSS Serial", L"");
  return true;
}

std::unique_ptr<IKeyHandler> AppStrategyWCE::CreateKeyHandler() { return std::make_unique<KeyHandler_PC>(); }

void AppStrategyWCE::OnUpdateSystemTime() {
  SYSTEMTIME time = MinimumDate();
  const AppStartup::DeviceServices& board = AppStartup::GetDeviceServices();
  SYSTEMTIME fromBoard{};
  if (board.readDateTime && board.readDateTime(fromBoard)) time = fromBoard;
  // Moves the program's own clock; the host clock is never set.
  Util::SetSystemTime(time);
  Util::Log((boost::format("OnUpdateSystemTime : %1%_%2%_%3% %4%:%5%:%6%") % time.wYear % time.wMonth % time.wDay %
             time.wHour % time.wMinute % time.wSecond)
                .str());
}

void AppStrategyWCE::GetScreenRect(ScreenRect& rect) { rect = ScreenRect{0, 0, 800, 480}; }

void AppStrategyWCE::GetStylesPath(std::wstring& path) { path = Util::GetProgramDirectory() + L"/Styles"; }

void AppStrategyWCE::GetSecondProductName(std::wstring& name) { GetProductName(name); }

void AppStrategyWCE::GetVersionText(std::wstring& text) { text = Util::Utf8ToWide(YQ_VERSION_TEXT); }

void AppStrategyWCE::GetThirdProductName(std::wstring& name) { GetProductName(name); }

void AppStrategyWCE::SetupGraphicsAndFonts(AppStartup::NativeWindow* window) {
  if (!CGfxWrapEGL_Kelvo::Instance()) {
    // No display handle: the wrapper opens the default display itself and makes the surface of
    // the program's window there, as window ids are the server's, not one connection's.
    void* nativeWindow = window ? window->window : nullptr;
    if (!CGfxWrapEGL_Kelvo::CreateInstance(nativeWindow, nullptr))
      throw std::runtime_error("the EGL graphics wrapper could not be set up");
  }
  if (!CFntWrapFreeTypeGLEx::CreateInstance(0)) throw std::runtime_error("the font wrapper could not be set up");
}

void AppStrategyWCE::SetupImageDecoders() {
  CGUIImageLoader::Instance().AddDecoder(new CGUIImageDecoderPNG());
  CGfxWrapEGL_Kelvo::AddImageDecoder(new CGUIImageDecoderPNG());
}

void AppStrategyWCE::CreateInputMedia(AppStartup::NativeWindow* window) { CreateInputMediaWithLayout(window, 3, false); }

void AppStrategyWCE::CreateInputMediaWithLayout(AppStartup::NativeWindow* window, int layout,
                                                  bool readCodesAsTheyCome) {
  InputEventProcessing::KeyMap* keys = InputEventProcessing::CreateKeyMap(layout);
  InputEventProcessing::InputEventProcessorInterface* processor =
      readCodesAsTheyCome
          ? static_cast<InputEventProcessing::InputEventProcessorInterface*>(new InputEventProcessing::InputEventProcessor_QX(keys))
          : new InputEventProcessing::InputEventProcessor(keys);
  std::unique_ptr<INativeEventSource> source;
  // Headless, the media's own empty source serves: input then comes only from other threads.
  // A lost display ends the program straight away, whatever screen or input lock holds the keys.
  if (window && !window->IsHeadless())
    source = std::make_unique<X11EventSource>(window->display, window->window, AppStartup::DesktopKeypad(),
                                              [] { AppStartup::ExitRequests::Request(AppStartup::ExitRequests::Reason::kDisplayLost); });
  CGUIInputWindowsEx::CreateInstance(window ? window->window : nullptr, processor, std::move(source));
}

void AppStrategyWCE::SetupResourceFile() {
  CGUIResourceFileHandler::SetResourcePathPrefix(Util::WideToUtf8(Util::GetProgramDirectory()) + "/");
  CGUIResourceFileHandler::SetResourceDataFile("GUIResources.dat");
}

void AppStrategyWCE::DestructGraphicsClasses() { CGfxWrapEGL_Kelvo::DeleteInstance(); }

void AppStrategyWCE::ApplyTimeZone() { ApplyTimeZoneSetting(); }

void AppStrategyWCE::StoreActiveSyncInformation() {
  // The power-off driver of the device does not exist here; the board's power cut follows.
  Util::Log(L"3. FWU1: Device not found \n");
  Util::Log(L"5. WINCE is no longer active @@@@@ \n");
}

void AppStrategyWCE::FlushFileSystem() { ::sync(); }

bool AppStrategyWCE::RestartDevice() {
  const AppStartup::DeviceServices& board = AppStartup::GetDeviceServices();
  return board.restartDevice ? board.restartDevice() : false;
}
