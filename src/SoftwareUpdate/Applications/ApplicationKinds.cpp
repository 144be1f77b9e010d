/*
 * Holds the fixed application ids and tells which kind an id belongs to. The kind tests compare an
 * id with values parsed by ParseUuid, except the GNSS one, which asks the receiver code.
 * FindApplicationOfKind runs a given test over install records, while IdByDeviceKind works the
 * other way and picks an id text for a device. Nothing here changes state, so calls may come in
 * any order.
 */
#include "SoftwareUpdate/Applications/ApplicationKinds.h"

#include "ReceiverServices/Firmware/WQReceiverApplication.h"
#include "Utils/Text/TextConversion.h"

#include <boost/uuid/string_generator.hpp>

#include <algorithm>
#include <initializer_list>

namespace UpgradableApplications {

namespace Ids {
const wchar_t* const kGeoData = L"740D91F8-193D-4A4B-BED9-1EC14D34C1C5";
const wchar_t* const kProgramRodellYQ = L"386F740A-77D1-42B8-8376-6E72BDCD5151";
const wchar_t* const kProgramOrvante = L"DE7B4693-86D8-495E-A900-4C90EFA3CB48";
// Not a UUID text: ParseUuid throws on it, so this and the other two unknown texts must stay out
// of the lists given to IsOneOf.
const wchar_t* const kProgramUnknown = L"UNKNOWN_YQ-APPLICATION";
const wchar_t* const kPowerBoardRodellYQ = L"86F0E2A2-7AAE-4228-966E-756683F43428";
const wchar_t* const kPowerBoardOrvante = L"04592806-53C5-4C13-8CF9-0CA5EABF8632";
const wchar_t* const kPowerBoardUnknown = L"UNKNOWN_POWER_BOARD_UUID";
const wchar_t* const kComBoard = L"6C466476-B6AE-452B-AFA4-06AADF70962E";
const wchar_t* const kUhfModem = L"3985D0B2-0C2E-4A37-BDD6-E61F99ECCC39";
const wchar_t* const kWindowsCEKind2 = L"D4A679A0-F5C1-42CB-9504-F8224F304CED";
const wchar_t* const kWindowsCEKind3 = L"BB8C2F46-A44D-40A0-8CF3-8CD802436C45";
const wchar_t* const kWindowsCEUnknown = L"UNKNOWN_APP_ID";
}  // namespace Ids

namespace {

// Compares parsed values, not texts, so letter case doesn't matter. A malformed constant makes the
// test throw rather than return false.
bool IsOneOf(const boost::uuids::uuid& uuid, std::initializer_list<const wchar_t*> ids) {
  return std::any_of(ids.begin(), ids.end(), [&uuid](const wchar_t* id) { return ParseUuid(id) == uuid; });
}

}  // namespace

// Returns a reference to one of its arguments, so a string made from a literal for the call dies
// with the full expression; copy the result to keep it. Kind 2 gives orvante, while 0, 4 and 5
// give unknown.
const std::wstring& IdByDeviceKind(int deviceKind, const std::wstring& rodellYQ, const std::wstring& orvante,
                                   const std::wstring& unknown) {
  if (deviceKind == kRodellYQ) return rodellYQ;
  if (deviceKind == kOrvanteYQ || deviceKind == kOrvanteJX) return orvante;
  return unknown;
}

boost::uuids::uuid ParseUuid(const std::wstring& text) {
  // The generator reads narrow and wide texts alike; a wide text with characters outside ASCII
  // is refused the same way.
  return boost::uuids::string_generator()(text);
}

bool IsGeoDataApplication(const boost::uuids::uuid& uuid) { return IsOneOf(uuid, {Ids::kGeoData}); }
bool IsYQApplication(const boost::uuids::uuid& uuid) {
  return IsOneOf(uuid, {Ids::kProgramRodellYQ, Ids::kProgramOrvante});
}
bool IsGnssFirmwareApplication(const boost::uuids::uuid& uuid) {
  std::uint8_t bytes[16];
  std::copy(uuid.begin(), uuid.end(), bytes);
  return Firmware::WQReceiverApplication::IsApplicationId(bytes);
}
bool IsPowerBoardApplication(const boost::uuids::uuid& uuid) {
  return IsOneOf(uuid, {Ids::kPowerBoardRodellYQ, Ids::kPowerBoardOrvante});
}
bool IsComBoardApplication(const boost::uuids::uuid& uuid) { return IsOneOf(uuid, {Ids::kComBoard}); }
bool IsUHFModemApplication(const boost::uuids::uuid& uuid) { return IsOneOf(uuid, {Ids::kUhfModem}); }
bool IsWindowsCEApplication(const boost::uuids::uuid& uuid) {
  return IsOneOf(uuid, {Ids::kWindowsCEKind2, Ids::kWindowsCEKind3});
}

// To find a further record of the same kind, search again from one past the hit.
InstallList::const_iterator FindApplicationOfKind(InstallList::const_iterator first, InstallList::const_iterator last,
                                                  ApplicationKindTest test) {
  return std::find_if(first, last, [test](const WQDom::DomainModelNS::ApplicationNS::Application& record) {
    return test(record.GetUUID());
  });
}

}  // namespace UpgradableApplications
