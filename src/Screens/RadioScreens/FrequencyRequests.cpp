/*
 * Takes a chosen frequency to the radio and brings the outcome back: Request leads to Send, which
 * does the exchange through RunDeviceWork and returns to Finished through PostToGui. Finished then
 * either sends the choice that came in meanwhile or clears the saving state and calls the report.
 * ShowSavingNotice installs a report that shows the result in a message box.
 */
#include "Screens/RadioScreens/FrequencyRequests.h"

#include "Localization/Translate.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/RadioScreens/RadioDevice.h"
#include "Utils/Logging/Log.h"

namespace RadioScreens {

const wchar_t* const kSavingNotice = L"Saving Frequency. Please wait...";
const wchar_t* const kSavedNotice = L"Frequency saved.";
const wchar_t* const kFailedNotice = L"The radio did not take the frequency.";

void FrequencyRequests::Request(const std::string& hz, int modemType) {
  saving_ = true;
  modemType_ = modemType;
  if (inFlight_) {
    waiting_ = hz;
    return;
  }
  Send(hz);
}

void FrequencyRequests::Send(const std::string& hz) {
  inFlight_ = true;
  RunDeviceWork([this, hz] {
    bool saved = false;
    // A std::exception leaves `saved` false, so Finished is still posted and the saving state can
    // end.
    try {
      saved = GetRadioDevice().ApplyFrequency(hz);
    } catch (const std::exception& e) {
      Util::Log(std::string("RadioScreens: frequency not sent: ") + e.what());
    }
    PostToGui([this, hz, saved] { Finished(hz, saved); });
  });
}

void FrequencyRequests::Finished(const std::string& hz, bool saved) {
  inFlight_ = false;
  // With a newer choice waiting, the outcome of this one is neither logged nor reported.
  if (!waiting_.empty()) {
    const std::string next = std::move(waiting_);
    // A moved-from string has no guaranteed content, and an empty waiting_ is the mark that
    // nothing waits.
    waiting_.clear();
    Send(next);
    return;
  }
  saving_ = false;
  Util::Log("RadioScreens: frequency " + hz + (saved ? " saved" : " not taken by the radio"));
  if (report_) report_(hz, saved);
}

FrequencyRequests& GetFrequencyRequests() {
  static FrequencyRequests requests;
  return requests;
}

namespace {

eC_String Notice(const wchar_t* text) {
  return Localization::Translate(eC_String(text), eC_String(L"UHF Frequency")).Text;
}

}  // namespace

void ShowSavingNotice() {
  FrequencyRequests& requests = GetFrequencyRequests();
  requests.SetReport([](const std::string&, bool saved) { ShowMessageBox(Notice(saved ? kSavedNotice : kFailedNotice), 0, 1); });
  // Posted: the switch under way hides the window's boxes when it ends.
  PostToGui([] {
    // Checked when the posted work runs: a request that has finished by then gets no saving box
    // after its result.
    if (GetFrequencyRequests().IsSaving()) ShowMessageBox(eC_String(kSavingNotice), 0, 0);
  });
}

}  // namespace RadioScreens
