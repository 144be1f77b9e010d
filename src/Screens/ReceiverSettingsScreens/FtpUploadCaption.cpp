#include "Screens/ReceiverSettingsScreens/FtpUploadCaption.h"

#include <boost/format.hpp>

#include "Screens/ReceiverSettingsScreens/ReceiverSettingsTexts.h"
#include "Utils/Text/TextConversion.h"

namespace ReceiverSettings {
namespace {

const wchar_t* const kContext = L"Record Data";

// A translated mask with a wrong argument count still gives a caption, never an exception.
boost::wformat Mask(const wchar_t* mask) {
  boost::wformat format(Tr(kContext, mask).Text.ToWide());
  format.exceptions(boost::io::no_error_bits);
  return format;
}

}  // namespace

std::wstring FtpUploadCaption(const YQService::FtpUploadStatus& status) {
  const std::wstring title = Tr(kContext, L"FTP Upload").Text.ToWide();
  if (status.HasError()) {
    return (Mask(L"%1% (%2%%%, %3%/%4%, \"%5%\")") % title % status.GetProgressPercent() % status.GetFinishedCount() %
            status.queuedSinceReset % Util::Utf8ToWide(status.GetErrorText()))
        .str();
  }
  if (status.queuedInBatch > 0) {
    return (Mask(L"%1% (%2%%%, %3%/%4%)") % title % status.GetProgressPercent() % status.GetFinishedCount() %
            status.queuedSinceReset)
        .str();
  }
  return (Mask(L"%1% (idle)") % title).str();
}

}  // namespace ReceiverSettings
