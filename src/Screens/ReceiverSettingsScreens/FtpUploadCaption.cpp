/*
 * Picks one of three translated masks by the upload status and fills it with the title and the
 * counters. The title is translated first, since it is both the masks' first argument and the
 * fallback when a mask cannot be filled.
 */
#include "Screens/ReceiverSettingsScreens/FtpUploadCaption.h"

#include <boost/format.hpp>

#include <string>

#include "Localization/GuilianiStringBuilder.h"
#include "Screens/ReceiverSettingsScreens/ReceiverSettingsTexts.h"
#include "Utils/Text/TextConversion.h"

namespace ReceiverSettings {
namespace {

const wchar_t* const kContext = L"Record Data";

Localization::GuilianiStringBuilder Mask(const wchar_t* mask, const std::wstring& title) {
  // The mask is translated before it is filled, so a translation may reorder the numbered
  // placeholders.
  Localization::GuilianiStringBuilder builder = Localization::GuilianiStringBuilder::FromTranslatedText(Tr(kContext, mask));
  builder % title;
  return builder;
}

std::wstring Filled(const YQService::FtpUploadStatus& status, const std::wstring& title) {
  // An error is tested first and so wins over a running batch.
  if (status.HasError()) {
    return (Mask(L"%1% (%2%%%, %3%/%4%, \"%5%\")", title) % std::to_wstring(status.GetProgressPercent()) %
            std::to_wstring(status.GetFinishedCount()) % std::to_wstring(status.queuedSinceReset) %
            Util::Utf8ToWide(status.GetErrorText()))
        .Str();
  }
  if (status.queuedInBatch > 0) {
    // "%%" prints a percent sign: 40 percent with 2 of 5 files finished reads "FTP Upload (40%,
    // 2/5)" when untranslated.
    return (Mask(L"%1% (%2%%%, %3%/%4%)", title) % std::to_wstring(status.GetProgressPercent()) %
            std::to_wstring(status.GetFinishedCount()) % std::to_wstring(status.queuedSinceReset))
        .Str();
  }
  return Mask(L"%1% (idle)", title).Str();
}

}  // namespace

std::wstring FtpUploadCaption(const YQService::FtpUploadStatus& status) {
  const std::wstring title = Tr(kContext, L"FTP Upload").Text.ToWide();
  // A translated mask with placeholders other than its arguments is a formatting error; the
  // screen that shows the caption still opens and shows the plain title.
  try {
    return Filled(status, title);
  } catch (const boost::io::format_error&) {
    return title;
  }
}

}  // namespace ReceiverSettings
