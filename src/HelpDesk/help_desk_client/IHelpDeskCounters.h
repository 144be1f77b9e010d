#pragma once
// The device usage counters the help-desk client reads and writes (kept by the device manager).

namespace NSHelpDeskServiceClasses {

class IHelpDeskCounters {
 public:
  enum Counter {
    kRequests = 19,        // "SOAP_RQ"
    kFailedRequests = 20,  // "SOAP_ER"
    kUnreadAll = 21,
    kUnreadFromHelpDesk = 22,
    kUnreadOther = 23,
    kInternetReachable = 27,  // 1 reached, 0 not; never set reads as not 0
  };
  virtual ~IHelpDeskCounters() = default;
  virtual void Add(Counter counter, int amount) = 0;
  virtual void Set(Counter counter, int value) = 0;
  virtual int Get(Counter counter) = 0;
};

}  // namespace NSHelpDeskServiceClasses
