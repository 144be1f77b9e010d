/*
 * Turns fixed lists of registrations into entries of the mapper factory, group by group. One
 * static table holds each group's name, category bit, run mask and a function returning its list;
 * the name list and the registration both walk that table, so they share one order. Each list
 * passes through a short-lived ListedMappers, whose constructor does all the work: it sets the run
 * mask and the queue flag, then registers.
 */
#include "SettingMappers/RegisterSettingMappers.h"

#include <functional>
#include <memory>

#include "SettingMappers/ApplicationMappers.h"
#include "SettingMappers/GsmMappers.h"
#include "SettingMappers/PowerMappers.h"
#include "SettingMappers/RadioMappers.h"
#include "SettingMappers/ReceiverMappers.h"
#include "SettingMappers/SystemMappers.h"
#include "Settings/Mappers/SettingMapperGroup.h"
#include "Utils/Logging/Log.h"

namespace SettingMappers {
namespace {

// A group that registers a list of mappers under one run mask.
class ListedMappers : public Settings::SettingMapperGroup {
 public:
  ListedMappers(Settings::Factory::ISettingMapperFactory* factory, int groupBit, int runMask,
                const std::vector<ReceiverRegistration>& registrations)
      : SettingMapperGroup(factory, groupBit) {
    // An empty list leaves before the push, so pushes and pops stay paired.
    if (registrations.empty()) return;
    PushAttributes();
    for (const ReceiverRegistration& registration : registrations) {
      // Bit 1 alone: selected on a change, never by the occasions' masks.
      Attributes().runMask = registration.changeOnly ? 1 : runMask;
      // Run mask and queue flag are both written on every pass, so one entry's choice does not
      // carry over to the next: in a group with mask 5 a changeOnly entry registers with 1 and an
      // ordinary one after it with 5 again.
      Attributes().queued = registration.atOnce ? 0 : 1;
      Register(registration.id, registration.creator);
    }
    PopAttributes();
  }
};

struct GroupEntry {
  const char* name;
  int bit;
  int runMask;
  // May hold no function, as for EmptyMappers. Calling it then would throw std::bad_function_call,
  // so RegisterSettingMappers tests it and uses an empty list instead.
  std::function<std::vector<ReceiverRegistration>()> registrations;
};

const std::vector<GroupEntry>& Groups() {
  static const std::vector<GroupEntry> groups = {
      // The modems' groups register their mappers with the modems' own work.
      {"UhfModemMappers", kCommunicationBit, kReceiverRunMask, &UhfModemRegistrations},
      {"Fq915Mappers", kCommunicationBit, kReceiverRunMask, &Fq915Registrations},
      {"LBandMappers", kCommunicationBit, kReceiverRunMask, &LBandRegistrations},
      {"GsmGprsMappers", kCommunicationBit, kReceiverRunMask, &GsmRegistrations},
      {"GnssMappers", kGnssBit, kReceiverRunMask, [] { return ReceiverRegistrations(ReceiverGroup::Board); }},
      {"AdvancedGnssMappers", kGnssBit, kReceiverRunMask, [] { return ReceiverRegistrations(ReceiverGroup::Advanced); }},
      {"ReceiveDataMappers", kGnssBit, kReceiverRunMask, [] { return SystemRegistrations(SystemGroup::ReceiveData); }},
      {"RecordingAndFtpMappers", kRecordingBit, kApplicationRunMask, &FtpPusherRegistrations},
      {"EmptyMappers", kEmptyBit, kApplicationRunMask, {}},
      {"PowerSwitchMappers", kPowerBit, kApplicationRunMask, &PowerSwitchRegistrations},
      {"SystemStateMappers", kSystemBit, kApplicationRunMask, [] { return SystemRegistrations(SystemGroup::CommonSystem); }},
      {"DisplayAndTimeMappers", kSystemBit, kApplicationRunMask,
       [] { return SystemRegistrations(SystemGroup::DisplayAndTime); }},
      {"LowPowerMappers", kPowerBit, kApplicationRunMask, [] { return SystemRegistrations(SystemGroup::LowPower); }},
  };
  return groups;
}

}  // namespace

// Copies the names out of the table once, at the first call; later calls return a reference to the
// same list.
const std::vector<std::string>& MapperGroupNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const GroupEntry& group : Groups()) out.push_back(group.name);
    return out;
  }();
  return names;
}

void RegisterSettingMappers(Settings::Factory::ISettingMapperFactory* factory) {
  if (!factory) return;
  for (const GroupEntry& group : Groups()) {
    // Built, registered and released in turn.
    ListedMappers(factory, group.bit, group.runMask,
                  group.registrations ? group.registrations() : std::vector<ReceiverRegistration>{});
  }
}

}  // namespace SettingMappers
