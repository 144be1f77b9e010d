#pragma once
// The rows of the network services screen for each service type: which setting each row edits,
// its caption and the check its entry goes through. Kept apart from the screen so the table can
// be read without a window.

#include <string>
#include <vector>

#include "Screens/NetworkScreens/SettingRows.h"

namespace NetworkScreens {

constexpr const char* kClientTypeId = "Stng/Vrs/NetworkServices/NetworkClientType";
constexpr int kMountPointsScreenId = 297;

// "Stng/Vrs/NetworkServices/<type>"; the TCP server's settings live with the network servers
// ("Stng/Communication/NetworkServices/tcp_server"). Empty for an unknown type.
std::string ServiceRoot(const std::string& type);
// The rows of the type in screen order, with their full setting ids; empty for an unknown type.
// The NTRIP client's mount point is followed by the way to the caster's list.
std::vector<SettingRow> RowsOf(const std::string& type);
// One "*" per character, so the length shows but no character does.
std::wstring MaskSecret(const std::wstring& value);

}  // namespace NetworkScreens
