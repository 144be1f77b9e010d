#include "Screens/NetworkScreens/NetworkServiceRows.h"

namespace NetworkScreens {
namespace {

struct ServiceRow {
  const char* key;  // below the service's settings root; null for the mount-point list
  const wchar_t* caption;
  RowKind kind;
  EntryKind check;
};

const std::vector<ServiceRow>& ServiceRows(const std::string& type) {
  // The address is the caster's, and the row says so.
  static const std::vector<ServiceRow> ntripClient = {
      {"isEnabled", L"Enabled", RowKind::Switch, EntryKind::None},
      {"settings/IPAddress", L"NTRIP Caster", RowKind::Value, EntryKind::None},
      {"settings/TCPport", L"Port", RowKind::Value, EntryKind::Port},
      {"settings/Username", L"User Name", RowKind::Value, EntryKind::CasterUser},
      {"settings/Password", L"Password", RowKind::Secret, EntryKind::None},
      {"settings/Mountpoint", L"Mount Point", RowKind::Value, EntryKind::MountPoint},
      {nullptr, L"Get Mount Points", RowKind::Link, EntryKind::None},
      {"settings/GSMFormat", L"Format", RowKind::Value, EntryKind::None},
      {"settings/NMEAGGA/isEnabled", L"NMEA GGA", RowKind::Switch, EntryKind::None},
      {"settings/NMEAGGA/Value", L"GGA Period", RowKind::Value, EntryKind::None},
  };
  // The board's own client: its texts go into board command lines.
  static const std::vector<ServiceRow> receiverClient = {
      {"isEnabled", L"Enabled", RowKind::Switch, EntryKind::None},
      {"settings/IPAddress", L"IP Address", RowKind::Value, EntryKind::None},
      {"settings/TCPport", L"Port", RowKind::Value, EntryKind::Port},
      {"settings/Username", L"User Name", RowKind::Value, EntryKind::BoardField},
      {"settings/Password", L"Password", RowKind::Secret, EntryKind::BoardField},
      {"settings/GSMFormat", L"Format", RowKind::Value, EntryKind::None},
      {"settings/NMEAGGA/isEnabled", L"NMEA GGA", RowKind::Switch, EntryKind::None},
      {"settings/NMEAGGA/Value", L"GGA Period", RowKind::Value, EntryKind::None},
  };
  // The server's password stands in its request line.
  static const std::vector<ServiceRow> ntripServer = {
      {"isEnabled", L"Enabled", RowKind::Switch, EntryKind::None},
      {"settings/IPAddress", L"IP Address", RowKind::Value, EntryKind::None},
      {"settings/TCPport", L"Port", RowKind::Value, EntryKind::Port},
      {"settings/Mountpoint", L"Mountpoint", RowKind::Value, EntryKind::MountPoint},
      {"settings/Password", L"Password", RowKind::Secret, EntryKind::ServerPassword},
      {"settings/Corrections", L"Corrections", RowKind::Value, EntryKind::None},
  };
  static const std::vector<ServiceRow> tcpServer = {
      {"isEnabled", L"Enabled", RowKind::Switch, EntryKind::None},
      {"settings/TCPport", L"Port", RowKind::Value, EntryKind::Port},
      {"settings/Password", L"Password", RowKind::Secret, EntryKind::None},
  };
  static const std::vector<ServiceRow> none;
  if (type == "ntrip_client") return ntripClient;
  if (type == "rcv_client") return receiverClient;
  if (type == "ntrip_server") return ntripServer;
  if (type == "tcp_server") return tcpServer;
  return none;
}

}  // namespace

std::string ServiceRoot(const std::string& type) {
  if (type == "tcp_server") return "Stng/Communication/NetworkServices/tcp_server";
  if (type == "ntrip_client" || type == "rcv_client" || type == "ntrip_server") return "Stng/Vrs/NetworkServices/" + type;
  return std::string();
}

std::vector<SettingRow> RowsOf(const std::string& type) {
  const std::string root = ServiceRoot(type);
  std::vector<SettingRow> rows;
  for (const ServiceRow& row : ServiceRows(type)) {
    if (!row.key) {
      rows.push_back({row.caption, std::string(), row.kind, row.check, kMountPointsScreenId});
      continue;
    }
    rows.push_back({row.caption, root + "/" + row.key, row.kind, row.check, 0});
  }
  return rows;
}

std::wstring MaskSecret(const std::wstring& value) { return std::wstring(value.size(), L'*'); }

}  // namespace NetworkScreens
