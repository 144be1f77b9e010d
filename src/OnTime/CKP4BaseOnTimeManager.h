#pragma once
// The base of the alarms and schedules managers: five items read from their settings groups and,
// once a second, the choice of the items due now. An item fires at most once in its minute;
// items without a weekday fire once and are switched off in their settings. No item fires while
// the clock has no valid time.
//
// CheckItems and Notify run on the core timer thread, ReloadAll on the GUI thread; the lock
// serialises them. Notify hands work to the GUI thread through kit commands.

#include <deque>
#include <string>

#include "OnTime/OnTimeClock.h"
#include "OnTime/OnTimeItem.h"
#include "Utils/Generic/TSynch.h"

class CKP4BaseOnTimeManager : public Util::TSynch<CKP4BaseOnTimeManager> {
 public:
  static constexpr std::size_t kItemCount = 5;

  explicit CKP4BaseOnTimeManager(OnTimeClock clock);
  virtual ~CKP4BaseOnTimeManager() = default;

  virtual void Notify(const std::deque<OnTimeItem>& due) = 0;
  virtual void ReadItem(const std::string& groupName, OnTimeItem& item) = 0;

  // Without the lock: for the derived constructors, before any timer can reach the manager.
  void ReadAll();
  void ReloadAll();
  // The items due now (copies); true when there is one.
  bool CheckItems(std::deque<OnTimeItem>& due);

  std::deque<OnTimeItem> GetItems() const;
  void SetClock(OnTimeClock clock);

 protected:
  // The shared part of ReadItem: switch, weekdays, hour, minute, group name, fired.
  static void ReadCommonSettings(const std::string& groupName, OnTimeItem& item);
  // A fired Once item is switched off in its settings.
  virtual void SwitchOff(const std::string& groupName);

  std::deque<OnTimeItem> items_;
  std::deque<std::string> groupNames_;

 private:
  OnTimeClock clock_;
};
