#pragma once
// The help-desk client's usage counters kept in the system state's parameter table, where the
// device state report and the status bar read them.

#include "HelpDesk/help_desk_client/IHelpDeskCounters.h"

class SystemState;

namespace NSHelpDeskServiceClasses {

class DeviceManagerCounters : public IHelpDeskCounters {
 public:
  explicit DeviceManagerCounters(SystemState& state) : state_(state) {}

  void Add(Counter counter, int amount) override;
  void Set(Counter counter, int value) override;
  // A counter nobody has written since the table was made (or one the table lacks) reads as
  // 2147483647.
  int Get(Counter counter) override;

 private:
  SystemState& state_;
};

}  // namespace NSHelpDeskServiceClasses
