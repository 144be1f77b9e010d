#pragma once
// The texts of the versions screen as the device gives them, and the rules that shorten them.

#include <functional>
#include <string>

#include "Utils/Versions/CVersion.h"

namespace VersionTexts {

// The program version for display: the whole text in hidden mode or at an update level above
// 0, else at most its first three parts ("2.4.1.730" gives "2.4.1"); empty parts are dropped.
std::wstring ProgramVersionForDisplay(const std::wstring& version, bool hiddenModeOn, int updateLevel);
// The receiver's main firmware: its first word, the version without the date that follows it.
std::wstring MainFirmware(const std::wstring& text);
// The board revision without a leading "ZK_YQ_".
std::wstring BoardRevision(const std::wstring& text);
// "<major>.<minor> (<build>)" from the first three numbers of a kernel release such as
// "6.1.0-18-amd64" (missing numbers read 0); empty when the text starts with no number.
std::wstring OsVersionText(const std::string& release);
// The running kernel's release (uname).
std::string KernelRelease();
// A board's firmware number as its four parts joined by "."; empty when any part is unset.
std::wstring ValidVersionText(const Util::CVersion& version);
// The captions of the radio cells by the modem type: 2 FQ915, 3 L-Band, else UHF.
std::wstring RadioCaption(int modemType, bool firmware);

}  // namespace VersionTexts
