#include "Screens/CoordinateSystemScreens/LocalizationTexts.h"

#include <boost/format.hpp>

#include "Localization/Translate.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/ExceptionMessages.h"

namespace Localizing {

std::wstring Translated(const wchar_t* text, const wchar_t* context) {
  return Localization::Translate(eC_String(text), eC_String(context)).Text.ToWide();
}

std::wstring TranslatedCount(const wchar_t* text, std::size_t count, const wchar_t* context) {
  boost::wformat format(Translated(text, context));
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

std::wstring ComputedWithText(const CandidateList& wgs, const CandidateList& local, std::size_t identical,
                              const wchar_t* context) {
  return wgs.empty() || local.empty()
             ? Translated(L"There are no identical points to compute parameters", context)
             : TranslatedCount(L"Parameters were computed with %1% identical points", identical, context);
}

void PairAndFit(SCREEN_MODEL::LocalizationModel& model, const CandidateList& wgs, const CandidateList& local, bool pair,
                const wchar_t* context) {
  if (wgs.empty()) return;
  if (pair) AutoPairIdenticalPoints(model, wgs, local);
  if (model.localization.points.empty()) return;
  const int result = FitParameters(model.localization);
  // A failed fit goes the way of the program's other refusals: the box and the log.
  if (result != kFitDone) ShowExceptionMessage(FitFailureText(result, context).c_str());
}

}  // namespace Localizing
