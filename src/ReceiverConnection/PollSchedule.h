#pragma once
// The timetable of the parameter reader: names grouped by polling period, each group due on the
// grid of its own period on the caller's clock. Not locked: the reader calls it under its lock.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace WQRM {

class PollSchedule {
 public:
  void SetTolerance(std::int64_t toleranceMs);
  // Appends the name to the group of the period (a name added twice is due twice).
  void Add(std::int64_t periodMs, const std::string& name);
  // Every occurrence of the name; a group left empty goes.
  void Remove(const std::string& name);
  // The names due at `nowMs` (groups in ascending period order), their groups moved on to the
  // next point of their grid after `nowMs`; answers the earliest next due time, 0 without groups.
  std::int64_t CollectDue(std::int64_t nowMs, std::vector<std::string>& due);
  void Clear() { groups_.clear(); }
  bool IsEmpty() const { return groups_.empty(); }

 private:
  struct Group {
    std::int64_t tolerance = 0;
    std::int64_t nextDue = 0;
    std::vector<std::string> names;
    bool IsDue(std::int64_t now) const;
  };
  std::int64_t tolerance_ = 0;
  std::map<std::int64_t, Group> groups_;
};

}  // namespace WQRM
