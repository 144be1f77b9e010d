#pragma once
// The device state a help-desk message carries: six sections of named values with a status,
// each section's labels in byte-wise order. Built from the device readings, then written into
// the request's snapshot.

#include "HelpDesk/help_desk_client/IDeviceStateSource.h"

#include <functional>
#include <string>
#include <vector>

struct soap;
namespace cppHelpDeskServiceNS {
class xHelpDeskServiceNS2__statesnapshot;
}

namespace NSHelpDeskServiceClasses {

struct ParameterState {
  int status = 0;  // 0 unknown, 1 good, 2 bad, 3 average
  std::string value;
};

struct ReportItem {
  std::string name;
  ParameterState state;
  bool operator==(const ReportItem& o) const {
    return name == o.name && state.status == o.state.status && state.value == o.state.value;
  }
};

struct DeviceStateReport {
  std::vector<ReportItem> settings, versions, hardware, software, battery;
};

// Turns a number format ("%1$.2lf", "%1$lu", "%1$.1lf") into the one the language wants.
typedef std::function<std::string(const std::string& format)> TranslateFormat;

class DeviceStateReportBuilder {
 public:
  explicit DeviceStateReportBuilder(IDeviceStateSource& source, TranslateFormat translate = TranslateFormat());

  DeviceStateReport Build();

  ParameterState MakeParameterState(int type);
  ParameterState MakeCounterState(int type);
  std::string FormatOneDecimal(double value);

 private:
  std::string Format(const char* format, double value);
  std::string Format(const char* format, unsigned long value);
  std::vector<ReportItem> Versions();
  std::vector<ReportItem> Hardware();
  std::vector<ReportItem> Software();
  std::vector<ReportItem> Battery();

  IDeviceStateSource& source;
  TranslateFormat translate;
};

// "6.1 (1.2sp3)": the kernel's major and minor release, then the store's version key values.
std::string FormatOsVersion(const std::string& kernelRelease, long major, long minor, long spin);
// The same from uname and the values "MAJOR", "MINOR", "SPIN" of the store's "System\ZOD\Version"
// key under the local machine (0 where absent).
std::string ReadOsVersionText();

// The snapshot element with the six sections, allocated in the context.
cppHelpDeskServiceNS::xHelpDeskServiceNS2__statesnapshot* ToSnapshot(soap* context, const DeviceStateReport& report);

}  // namespace NSHelpDeskServiceClasses
