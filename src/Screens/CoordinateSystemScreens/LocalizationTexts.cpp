/*
 * Builds the translated sentences on the points and the fit: an empty candidate list selects a
 * fixed sentence, otherwise the count is put into the text after its translation, so each
 * translation places the number where its language needs it.
 */
#include "Screens/CoordinateSystemScreens/LocalizationTexts.h"

#include <boost/format.hpp>

#include "Localization/Translate.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"

namespace Localizing {

std::wstring Translated(const wchar_t* text, const wchar_t* context) {
  return Localization::Translate(eC_String(text), eC_String(context)).Text.ToWide();
}

std::wstring TranslatedCount(const wchar_t* text, std::size_t count, const wchar_t* context) {
  boost::wformat format(Translated(text, context));
  // Set once the text is parsed, this covers the argument: a translation without %1% comes out
  // unchanged instead of throwing.
  format.exceptions(boost::io::no_error_bits);
  return (format % count).str();
}

std::wstring WgsCountText(const CandidateList& wgs, const wchar_t* context) {
  return wgs.empty() ? Translated(L"There are no points in WGS84", context)
                     : TranslatedCount(L"There are %1% points in WGS 84 layer", wgs.size(), context);
}

std::wstring LocalCountText(const CandidateList& local, const wchar_t* context) {
  return local.empty() ? Translated(L"There are no points in Local system", context)
                       : TranslatedCount(L"There are %1% points in Local layer", local.size(), context);
}

// The lists decide, not the count: 3 and 2 points with no pair give the sentence with 0.
std::wstring ComputedWithText(const CandidateList& wgs, const CandidateList& local, std::size_t identical,
                              const wchar_t* context) {
  return wgs.empty() || local.empty()
             ? Translated(L"There are no identical points to compute parameters", context)
             : TranslatedCount(L"Parameters were computed with %1% identical points", identical, context);
}

}  // namespace Localizing
