/*
 * Builds screens through registered creator functions and turns what a creator throws into a
 * message box, a log entry and a stored error text. CreateScreen looks up the registration,
 * resolves its style number through the pool and runs the creator inside a guard. For that call it
 * points a file-level pointer at its own error member, so the reporting helpers can fill it
 * without knowing the registry. The free RegisterScreen goes through Instance, so the first
 * registration creates the registry.
 */
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

#include <boost/core/demangle.hpp>

#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

#include "GuiKit/Core/CGUIException.h"
#include "Localization/GuilianiStringBuilder.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Styles.h"
#include "Utils/Logging/Log.h"

namespace {

KP4ScreensFactory* g_instance = nullptr;
// Set by the exit handler and cleared by the next Instance call as it throws, which is why only
// that one call fails.
bool g_destroyed = false;

const wchar_t kPlace[] = L"KP4ScreensFactory::CreateScreen";

// Where ShowAndLog copies its text; while it is null, the text goes to the message box and the log
// alone.
std::string* g_lastError = nullptr;

void ShowAndLog(const eC_String& text) {
  if (g_lastError) *g_lastError = text.ToUtf8();
  ShowMessageBox(text, 0.0f, 1);
  Util::Log(text.ToUtf8(), true, Util::LogDefault);
}

const wchar_t kStdFormat[] = L"%1% %2%:\n%3%";

// The arguments fill the template in order: place, exception type, message. typeid on the
// reference yields the dynamic type, so a thrown std::runtime_error is reported under its own name
// and not as std::exception.
eC_String StdExceptionText(const Localization::TranslatedText& format, const std::exception& e) {
  return (Localization::GuilianiStringBuilder::FromTranslatedText(format) % eC_String(kPlace)
          % eC_String(boost::core::demangle(typeid(e).name()), eC_String::Utf8)
          % eC_String(std::string(e.what()), eC_String::Utf8))
      .GetString();
}

void ReportStdException(const std::exception& e) {
  eC_String text;
  try {
    text = StdExceptionText(Localization::Translate(eC_String(kStdFormat), eC_String(L"No name group")), e);
  } catch (const std::exception&) {
    // A translation that breaks the format: this runs inside the guard's handler, where nothing
    // may be thrown, so the original template is used.
    text = StdExceptionText(Localization::TranslatedText(eC_String(kStdFormat)), e);
  }
  ShowAndLog(text);
}

void LogTimed(const std::string& text) {
  if (Util::IsLoggingEnabled()) Util::LogWithTime(text, Util::LogDefault);
}

}  // namespace

KP4ScreensFactory* KP4ScreensFactory::Instance() {
  if (g_destroyed) {
    g_destroyed = false;
    throw std::logic_error("Dead Reference Detected");
  }
  if (!g_instance) {
    g_instance = new KP4ScreensFactory;
    // Every registry made gets its exit handler, also one made again after the handler ran.
    std::atexit(&KP4ScreensFactory::DestroyInstance);
  }
  return g_instance;
}

void KP4ScreensFactory::DestroyInstance() {
  delete g_instance;
  g_instance = nullptr;
  g_destroyed = true;
}

bool KP4ScreensFactory::RegisterScreen(int screenId, const eC_String& title, ScreenCreator creator, int styleNumber,
                                       std::uint8_t flag) {
  // emplace leaves an existing entry untouched and returns false in second, so a duplicate id
  // changes neither creator nor title.
  return screens_.emplace(screenId, ScreenRegistration{creator, styleNumber, title, flag}).second;
}

CKP4BaseScreen* KP4ScreensFactory::CreateScreen(int screenId, CGUICompositeObject* parent, ObjectHandle_t objectId,
                                                ScreenArgsPtr args) {
  const auto found = screens_.find(screenId);
  if (found == screens_.end()) return nullptr;
  LogTimed("Starting screen construction");
  // Without a pool the creator still runs, with a null style in its record.
  StylesGen::IStyle* style = stylePool_ ? stylePool_->GetStyle(found->second.styleNumber) : nullptr;
  CKP4BaseScreen* screen = nullptr;
  // Emptied before the creator runs, so that an empty text afterwards means nothing was reported
  // during this call.
  lastCreationError_.clear();
  {
    ScreenCreateArgs record{parent, style, objectId, screenId, args};
    g_lastError = &lastCreationError_;
    // A processor fault inside a creator is not caught: the crash report records it and the
    // process ends, as continuing after a fault is not safe.
    try {
      screen = found->second.creator ? found->second.creator(record) : nullptr;
    } catch (const CGUIException& e) {
      ShowAndLog(eC_String(kPlace) + eC_String(L" GUILIANI exception:\n") + e.GetText());
    } catch (const std::exception& e) {
      ReportStdException(e);
    } catch (...) {
      ShowAndLog(eC_String(kPlace) + eC_String(L" exception:\n"));
    }
    g_lastError = nullptr;
  }
  // Reached by a null creator, or one that returned null without throwing. This text is only
  // stored; no message box appears for it.
  if (!screen && lastCreationError_.empty()) lastCreationError_ = "the creator made no screen";
  if (Util::IsLoggingEnabled()) {
    const std::string title = screen ? screen->GetTitle().ToUtf8() : std::string("NULL");
    Util::LogWithTime("Finishing screen construction \"" + title + "\"", Util::LogDefault);
  }
  return screen;
}

const eC_String& KP4ScreensFactory::GetTitle(int screenId) const {
  // Static, because the returned reference must outlive the call.
  static const eC_String empty;
  const auto found = screens_.find(screenId);
  return found == screens_.end() ? empty : found->second.title;
}

int KP4ScreensFactory::GetScreenIdByTitle(const eC_String& title) const {
  // The map iterates in ascending id order, so the first match is the smallest id.
  for (const auto& entry : screens_) {
    if (entry.second.title == title) return entry.first;
  }
  return 0;
}

bool RegisterScreen(int screenId, const eC_String& title, ScreenCreator creator, int styleNumber, std::uint8_t flag) {
  return KP4ScreensFactory::Instance()->RegisterScreen(screenId, title, creator, styleNumber, flag);
}

