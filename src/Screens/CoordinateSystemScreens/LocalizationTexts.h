#pragma once
// The texts and the pairing-and-fit step that the localization points screen and the
// localization data screen share; each screen passes its translation context.

#include <string>

#include "Screens/CoordinateSystemScreens/LocalizationPoints.h"

namespace Localizing {

std::wstring Translated(const wchar_t* text, const wchar_t* context);
// "%1%" of the translated text replaced by the number.
std::wstring TranslatedCount(const wchar_t* text, std::size_t count, const wchar_t* context);

std::wstring WgsCountText(const CandidateList& wgs, const wchar_t* context);
std::wstring LocalCountText(const CandidateList& local, const wchar_t* context);
std::wstring ComputedWithText(const CandidateList& wgs, const CandidateList& local, std::size_t identical,
                              const wchar_t* context);

}  // namespace Localizing
