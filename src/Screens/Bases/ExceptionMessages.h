#pragma once
// How a screen reports a caught exception: one text from the caller's place (usually the name of
// the operation that failed) and what the exception tells, shown in the main window's message
// box and, except for the structured-exception forms, written to the log. GUI thread; none of
// them rethrows.
//
// The standard form formats the translation of "%1% %2%:\n%3%" with the place, the run-time
// type's demangled name ("std::runtime_error") and what().

#include <exception>
#include <string>

class CGUIException;

namespace Util {
class SehReport;
}

// place + " exception:\n"
void ShowExceptionMessage(const wchar_t* place);
void ShowGuiExceptionMessage(const CGUIException& exception, const wchar_t* place);
void ShowStdExceptionMessage(const std::exception& exception, const wchar_t* place);
// place + " SEH:\n" + the report without the module name; not logged.
void ShowSehExceptionMessage(const Util::SehReport& report, const wchar_t* place);
void ShowSehExceptionMessage(const wchar_t* place);

namespace Diagnostics {
// The texts the functions above show, for their callers' tests.
std::wstring StdExceptionText(const std::exception& exception, const wchar_t* place);
// The standard form's text from a (translated) template; a template that cannot be formatted
// raises the formatter's error.
std::wstring FormatExceptionText(const std::wstring& format, const std::exception& exception, const wchar_t* place);
std::wstring RuntimeTypeName(const std::exception& exception);
}  // namespace Diagnostics
