/*
 * Builds one text from a caught exception and the caller's place, then shows it in a message box.
 * The standard form runs through StdExceptionText and FormatExceptionText down to Format, where a
 * translated template is filled; the other forms join fixed wide strings to the place. ShowAndLog
 * ends the plain, GUI and standard forms, while the SEH form calls the message box itself. The
 * place goes straight into a std::wstring, so it must not be null.
 */
#include "Screens/Bases/ExceptionMessages.h"

#include <typeinfo>

#include <boost/core/demangle.hpp>

#include "GuiKit/Core/CGUIException.h"
#include "Localization/GuilianiStringBuilder.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Utils/Diagnostics/SehReport.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

namespace Diagnostics {
namespace {

const wchar_t* const kStdFormat = L"%1% %2%:\n%3%";

// The arguments are fed in the order place, type, message: "Load" with std::runtime_error("no
// file") gives "Load std::runtime_error:" and "no file" on the next line. A null `what` becomes an
// empty text.
std::wstring Format(const std::wstring& format, const wchar_t* place, const std::string& type, const char* what) {
  Util::FormattedStringBuilder builder(format.c_str());
  builder % std::wstring(place) % Util::Utf8ToWide(type) % Util::Utf8ToWide(what ? what : "");
  return builder.Str();
}

void ShowAndLog(const std::wstring& text) {
  ShowMessageBox(eC_String(text), 0, 1);
  Util::Log(text, true, 0);
}

}  // namespace

// The readable name ("std::runtime_error"), as the screen factory and the commands name a caught
// exception's type; the compiler's encoded form means nothing to a user.
std::wstring RuntimeTypeName(const std::exception& exception) {
  // typeid on a reference to a polymorphic class yields the dynamic type, so a derived exception
  // caught as std::exception still shows its own name.
  return Util::Utf8ToWide(boost::core::demangle(typeid(exception).name()));
}

std::wstring FormatExceptionText(const std::wstring& format, const std::exception& exception, const wchar_t* place) {
  // Format takes the type as UTF-8 and widens it again, hence the conversion back.
  return Format(format, place, Util::WideToUtf8(RuntimeTypeName(exception)), exception.what());
}

std::wstring StdExceptionText(const std::exception& exception, const wchar_t* place) {
  return FormatExceptionText(Localization::TranslateToWString(kStdFormat, L"No name group"), exception, place);
}

}  // namespace Diagnostics

void ShowExceptionMessage(const wchar_t* place) { Diagnostics::ShowAndLog(std::wstring(place) + L" exception:\n"); }

void ShowGuiExceptionMessage(const CGUIException& exception, const wchar_t* place) {
  Diagnostics::ShowAndLog(std::wstring(place) + L" GUILIANI exception:\n" + exception.GetText().ToWide());
}

void ShowStdExceptionMessage(const std::exception& exception, const wchar_t* place) {
  Diagnostics::ShowAndLog(Diagnostics::StdExceptionText(exception, place));
}

void ShowSehExceptionMessage(const Util::SehReport& report, const wchar_t* place) {
  std::wstring description;
  report.Describe(description, false);
  ShowMessageBox(eC_String(std::wstring(place) + L" SEH:\n" + description), 0, 1);
}

void ShowSehExceptionMessage(const wchar_t* place) { ShowSehExceptionMessage(Util::SehReport::Instance(), place); }
