/*
 * Keeps a fixed set of items and picks those whose time has come. Derived classes name the groups
 * and then call ReadAll, which fills the items through the virtual ReadItem. CheckItems compares
 * hour and minute with the clock, and the fired flag limits an item to one report per matching
 * minute. Due items leave as copies, so the caller can pass them to Notify after the lock is
 * released.
 */
#include "OnTime/CKP4BaseOnTimeManager.h"

#include <mutex>

#include "Core/Settings/SettingAccessors.h"
#include "Settings/Model/SettingsAccess.h"
#include "Settings/Views/ValueTextFunctions.h"

namespace {

bool ReadBool(const std::string& id) { return Settings::ValueTextToBool(Settings::GetValueTextById(id)); }

// A text that is not exactly an integer reads as 2147483647, which never matches a clock.
int ReadInt(const std::string& id) { return Settings::GetValue<int>(id); }

}  // namespace

const char* const kOnTimeDayKeys[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

std::string MakeOnTimeSettingId(const std::string& group, const std::string& key) {
  return "Stng/Time/OnTime/" + group + "/" + key;
}

// Two or five days get a group caption only when they are exactly the weekend or the workdays:
// Monday to Friday gives "Weekdays", while Tuesday to Saturday also counts five but gives
// "Multiple".
const wchar_t* MakeDaysSourceText(const std::array<bool, 7>& days) {
  static const wchar_t* const names[7] = {L"Monday", L"Tuesday",  L"Wednesday", L"Thursday",
                                          L"Friday", L"Saturday", L"Sunday"};
  int count = 0;
  int only = 0;
  for (int i = 0; i < 7; ++i)
    if (days[std::size_t(i)]) {
      ++count;
      only = i;
    }
  const bool weekend = days[5] && days[6];
  const bool workdays = days[0] && days[1] && days[2] && days[3] && days[4];
  switch (count) {
    case 0:
      return L"Once";
    case 1:
      return names[only];
    case 2:
      return weekend ? L"Weekends" : L"Multiple";
    case 5:
      return workdays ? L"Weekdays" : L"Multiple";
    case 7:
      return L"Every day";
    default:
      return L"Multiple";
  }
}

CKP4BaseOnTimeManager::CKP4BaseOnTimeManager(OnTimeClock clock)
    : items_(kItemCount), groupNames_(kItemCount), clock_(std::move(clock)) {}

void CKP4BaseOnTimeManager::ReadAll() {
  for (std::size_t i = 0; i < kItemCount; ++i) ReadItem(groupNames_[i], items_[i]);
}

void CKP4BaseOnTimeManager::ReloadAll() {
  std::lock_guard<const CKP4BaseOnTimeManager> lock(*this);
  ReadAll();
}

std::deque<OnTimeItem> CKP4BaseOnTimeManager::GetItems() const {
  std::lock_guard<const CKP4BaseOnTimeManager> lock(*this);
  return items_;
}

void CKP4BaseOnTimeManager::SetClock(OnTimeClock clock) {
  std::lock_guard<const CKP4BaseOnTimeManager> lock(*this);
  clock_ = std::move(clock);
}

void CKP4BaseOnTimeManager::ReadCommonSettings(const std::string& groupName, OnTimeItem& item) {
  item.state = ReadBool(MakeOnTimeSettingId(groupName, "IsUsed")) ? kOnTimeWeekly : kOnTimeOff;
  bool anyDay = false;
  for (std::size_t d = 0; d < 7; ++d) {
    item.days[d] = ReadBool(MakeOnTimeSettingId(groupName, kOnTimeDayKeys[d]));
    anyDay = anyDay || item.days[d];
  }
  // A used item without a weekday becomes a once item; an unused one stays off whatever its days.
  if (!anyDay && item.state == kOnTimeWeekly) item.state = kOnTimeOnce;
  item.hour = ReadInt(MakeOnTimeSettingId(groupName, "Hour"));
  item.minute = ReadInt(MakeOnTimeSettingId(groupName, "Minute"));
  item.groupName = groupName;
  // Read during its own minute, an item waits for the next time it comes round.
  item.fired = true;
}

void CKP4BaseOnTimeManager::SwitchOff(const std::string& groupName) {
  Settings::SetValueTextById(MakeOnTimeSettingId(groupName, "IsUsed"), Settings::BoolToValueText(false), 2);
}

bool CKP4BaseOnTimeManager::CheckItems(std::deque<OnTimeItem>& due) {
  std::lock_guard<const CKP4BaseOnTimeManager> lock(*this);
  due.clear();
  // An empty clock function counts as having no valid time.
  const std::optional<OnTimeNow> now = clock_ ? clock_() : std::nullopt;
  // Without a valid time nothing is due: a receiver that has not told its time yet must not
  // set off everything due at midnight on Sunday.
  if (!now) return false;
  bool result = false;
  for (OnTimeItem& item : items_) {
    // A check outside the item's minute re-arms it; until one has run, an item that was just read
    // or has just fired stays silent.
    if (item.hour != now->hour || item.minute != now->minute) {
      item.fired = false;
      continue;
    }
    if (item.fired || item.state == kOnTimeOff) continue;
    if (item.state == kOnTimeWeekly) {
      // Days are kept Monday first; the clock counts from Sunday.
      const std::size_t day = std::size_t((now->dayOfWeek + 6) % 7);
      // Sunday gives (0 + 6) % 7 = 6, the last flag, and Monday (1 + 6) % 7 = 0, the first.
      if (!item.days[day]) continue;
      item.fired = true;
      due.push_back(item);
      result = true;
    } else {
      item.fired = true;
      due.push_back(item);
      result = true;
      SwitchOff(item.groupName);
      // SwitchOff changes the setting, not this item, so the state is set as well; otherwise the
      // item would fire again the next day, until a reload.
      item.state = kOnTimeOff;
    }
  }
  return result;
}
