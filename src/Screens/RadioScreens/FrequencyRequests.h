#pragma once
// The frequency chosen on the list, on its way to the radio. One request at a time goes to the
// radio off the GUI thread; a choice made meanwhile waits as the latest request (an older waiting
// one is dropped), so two choices never race on the radio's port. Every request ends in a report,
// done or failed, on the GUI thread, and the saving state is cleared on every path. GUI thread.

#include <functional>
#include <string>

namespace RadioScreens {

class FrequencyRequests {
 public:
  // hz: the frequency sent; saved: the radio took it.
  using Report = std::function<void(const std::string& hz, bool saved)>;

  // modemType: the radio the frequency goes to (the device manager's UHF modem type).
  void Request(const std::string& hz, int modemType = 0);
  // True from a request until the report of the last one.
  bool IsSaving() const { return saving_; }
  // Saving for that radio: a frequency chosen for one radio is not another's to announce.
  bool IsSavingFor(int modemType) const { return saving_ && modemType_ == modemType; }
  void SetReport(Report report) { report_ = std::move(report); }

 private:
  void Send(const std::string& hz);
  void Finished(const std::string& hz, bool saved);

  bool saving_ = false;
  int modemType_ = 0;
  bool inFlight_ = false;
  std::string waiting_;
  Report report_;
};

FrequencyRequests& GetFrequencyRequests();

// The texts of the saving notice and its end.
extern const wchar_t* const kSavingNotice;
extern const wchar_t* const kSavedNotice;
extern const wchar_t* const kFailedNotice;

// Shows the notice (after the switch that is under way) and, when the radio reports, the result.
void ShowSavingNotice();

}  // namespace RadioScreens
