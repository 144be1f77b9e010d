#pragma once
// The seven kinds of installable application and their fixed application ids. A kind test is
// true for any id of its kind, whatever hardware the program runs on; which id a component
// reports on this device is the component's own business (see the applications).

#include "SoftwareUpdate/Repository/ApplicationEntities.h"

#include <boost/uuid/uuid.hpp>

#include <string>
#include <vector>

namespace UpgradableApplications {

namespace Ids {
extern const wchar_t* const kGeoData;           // "740D91F8-193D-4A4B-BED9-1EC14D34C1C5"
extern const wchar_t* const kProgramRodellYQ;   // "386F740A-77D1-42B8-8376-6E72BDCD5151"
extern const wchar_t* const kProgramOrvante;    // "DE7B4693-86D8-495E-A900-4C90EFA3CB48"
extern const wchar_t* const kProgramUnknown;    // "UNKNOWN_YQ-APPLICATION"
extern const wchar_t* const kPowerBoardRodellYQ;  // "86F0E2A2-7AAE-4228-966E-756683F43428"
extern const wchar_t* const kPowerBoardOrvante;   // "04592806-53C5-4C13-8CF9-0CA5EABF8632"
extern const wchar_t* const kPowerBoardUnknown;   // "UNKNOWN_POWER_BOARD_UUID"
extern const wchar_t* const kComBoard;          // "6C466476-B6AE-452B-AFA4-06AADF70962E"
extern const wchar_t* const kUhfModem;          // "3985D0B2-0C2E-4A37-BDD6-E61F99ECCC39"
extern const wchar_t* const kWindowsCEKind2;    // "D4A679A0-F5C1-42CB-9504-F8224F304CED"
extern const wchar_t* const kWindowsCEKind3;    // "BB8C2F46-A44D-40A0-8CF3-8CD802436C45"
extern const wchar_t* const kWindowsCEUnknown;  // "UNKNOWN_APP_ID"
}  // namespace Ids

// Device kinds of GetDeviceKind.
enum DeviceKind { kOrvanteYQ = 1, kOrvanteJX = 2, kRodellYQ = 3, kOrvanteQX = 4, kRodellQX = 5 };

// The id of a kind that differs by device kind: RodellYQ, then OrvanteYQ or OrvanteJX, else unknown.
const std::wstring& IdByDeviceKind(int deviceKind, const std::wstring& rodellYQ, const std::wstring& orvante,
                                   const std::wstring& unknown);

// boost's string generator: 32 hexadecimal digits, with the four hyphens or none, optionally in
// braces; anything else throws std::runtime_error "invalid uuid string".
boost::uuids::uuid ParseUuid(const std::wstring& text);

bool IsGeoDataApplication(const boost::uuids::uuid& uuid);
bool IsYQApplication(const boost::uuids::uuid& uuid);
bool IsGnssFirmwareApplication(const boost::uuids::uuid& uuid);
bool IsPowerBoardApplication(const boost::uuids::uuid& uuid);
bool IsComBoardApplication(const boost::uuids::uuid& uuid);
bool IsUHFModemApplication(const boost::uuids::uuid& uuid);
bool IsWindowsCEApplication(const boost::uuids::uuid& uuid);

using KindTest = bool (*)(const boost::uuids::uuid&);
// The kind test of an application class (WQGeoData::IsGeoDataApplication and the others).
using ApplicationKindTest = bool (*)(boost::uuids::uuid);

// The install list of the software manager: records held by value.
using InstallList = std::vector<WQDom::DomainModelNS::ApplicationNS::Application>;

// The first record from first towards last whose id passes the test; last when none does.
InstallList::const_iterator FindApplicationOfKind(InstallList::const_iterator first, InstallList::const_iterator last,
                                                  ApplicationKindTest test);

}  // namespace UpgradableApplications
