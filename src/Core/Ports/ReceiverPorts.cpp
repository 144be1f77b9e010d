#include "Core/Ports/ReceiverPorts.h"

#include <map>

#include "Core/Ports/ReceiverPortHost.h"
#include "Core/Settings/SettingAccessors.h"

namespace {

int FromTable(const std::map<std::wstring, int>& table, const std::wstring& name) {
  const auto found = table.find(name);
  return found == table.end() ? 1 : found->second;
}

int ReceiveMode(const char* id) { return ReceiverPortModeFromName(Settings::GetValueTextById(id)); }
int TransmitSet(const char* id) { return ReceiverOutputSetFromName(Settings::GetValueTextById(id)); }

const char* ReceiveFormatId(int kind) {
  switch (kind) {
    case kGsmModemChannel:
      return "Stng/Gnss/ReceiveData/GSMFormat";
    case kWifiChannel:
      return "Stng/Gnss/ReceiveData/WIFIFormat";
    case kUhfModemChannel:
      return "Stng/Gnss/ReceiveData/UHFModemFormat";
    case kBluetoothChannel:
      return "Stng/Gnss/ReceiveData/BluetoothFormat";
    case kTcpServerChannel:
      return "Stng/Gnss/ReceiveData/TCPServerFormat";
    default:
      return nullptr;
  }
}

const char* TransmitFormatId(int kind) {
  switch (kind) {
    case kGsmModemChannel:
      return "Stng/Gnss/TransmitData/GSMFormat";
    case kUhfModemChannel:
      return "Stng/Gnss/TransmitData/UHFModemFormat";
    case kTcpServerChannel:
      return "Stng/Gnss/TransmitData/TCPServerFormat";
    case kBluetoothChannel:
      return "Stng/Gnss/TransmitData/BluetoothFormat";
    default:
      return nullptr;
  }
}

const char* TransmitPeriodId(int kind) {
  switch (kind) {
    case kUhfModemChannel:
      return "Stng/Gnss/TransmitData/UHFModemPeriod";
    case kGsmModemChannel:
      return "Stng/Gnss/TransmitData/GSMPeriod";
    case kBluetoothChannel:
      return "Stng/Gnss/TransmitData/BluetoothPeriod";
    case kTcpServerChannel:
      return "Stng/Gnss/TransmitData/TCPServerPeriod";
    default:
      return nullptr;
  }
}

}  // namespace

int ReceiverPortModeFromName(const std::wstring& format) {
  static const std::map<std::wstring, int> modes = {
      {L"None", 1},           {L"Command Mode", 2},   {L"RTK - CMR/CMR+", 3}, {L"RTK - BWX", 4},
      {L"RTK - RTCM 2.x", 5}, {L"RTK - RTCM 3.0", 6}, {L"DGPS - RTCM 2.x", 7}};
  return FromTable(modes, format);
}

int ReceiverOutputSetFromName(const std::wstring& format) {
  static const std::map<std::wstring, int> sets = {
      {L"None", 1},           {L"RTK - BWX full", 2},      {L"RTK - BWX min", 3},       {L"RTK - CMR", 4},
      {L"RTK - CMR+", 5},     {L"RTK - RTCM 2.x.full", 6}, {L"RTK - RTCM 2.x.corr", 7}, {L"RTK - RTCM 3.0", 8},
      {L"DGPS full", 9},      {L"DGPS part", 10},          {L"NMEA 183", 11}};
  return FromTable(sets, format);
}

int GetSelectedDataSource() {
  int source = 0;
  bool any = false;
  // Later channels override earlier ones: TCP server, Bluetooth, UHF, Wi-Fi, GSM.
  for (int kind : {kGsmModemChannel, kWifiChannel, kUhfModemChannel, kBluetoothChannel, kTcpServerChannel}) {
    if (ReceiveMode(ReceiveFormatId(kind)) != 1) {
      source = kind;
      any = true;
    }
  }
  return any ? source : kNoChannel;
}

int GetSelectedDataDestination() {
  int destination = 0;
  bool any = false;
  for (int kind : {kGsmModemChannel, kUhfModemChannel, kTcpServerChannel, kBluetoothChannel}) {
    if (TransmitSet(TransmitFormatId(kind)) != 1) {
      destination = kind;
      any = true;
    }
  }
  return any ? destination : kNoChannel;
}

int GetPortModeOfSource(int kind) {
  if (kind == kNoChannel) return 1;
  const char* id = ReceiveFormatId(kind);
  return id ? ReceiveMode(id) : 0;
}

int GetOutputSetOfDestination(int kind) {
  if (kind == kNoChannel) return 1;
  const char* id = TransmitFormatId(kind);
  return id ? TransmitSet(id) : 0;
}

int GetTransmitPeriodOfDestination(int kind) {
  const char* id = TransmitPeriodId(kind);
  return id ? Settings::GetValue<int>(id) : 0;
}

std::string GetControllerPortName() { return "/dev/ser/a"; }

std::string GetReceiverPortName(int kind) {
  // The built-in board takes every source on serial port A: it is the line behind the program's
  // corrections port, into which the program writes whatever it routes (the network services,
  // Bluetooth, a GSM data call) and which the radios feed.
  if (Core::GetControllingMode() == Core::kInternalBoardMode) return GetControllerPortName();
  switch (kind) {
    case kGsmModemChannel:
      return "/dev/ser/c";
    case kUhfModemChannel:
      return "/dev/ser/d";
    default:
      return "/dev/tcpcl/a";
  }
}

std::string GetReceiverInputPortName() { return GetReceiverPortName(GetSelectedDataSource()); }

std::string GetReceiverOutputPortName() { return GetReceiverPortName(GetSelectedDataDestination()); }

int GetSelectedTransmitPeriod() { return GetTransmitPeriodOfDestination(GetSelectedDataDestination()); }

void UpdateReceiverInputPort() {
  Core::IReceiverPortHost* host = Core::GetReceiverPortHost();
  if (!host) return;
  const int next = GetSelectedDataSource();
  const int previous = host->GetCurrentInputKind();
  if (next != previous || next == kNoChannel) host->ConfigureReceiverPortInput(1, GetReceiverPortName(previous));
  if (next != kNoChannel) host->ConfigureReceiverPortInput(GetPortModeOfSource(next), GetReceiverPortName(next));
  host->SetCurrentInputKind(next);
}

void UpdateReceiverOutputPort() {
  Core::IReceiverPortHost* host = Core::GetReceiverPortHost();
  if (!host) return;
  const int next = GetSelectedDataDestination();
  const int previous = host->GetCurrentOutputKind();
  if (next != previous || next == kNoChannel)
    host->ConfigureReceiverPortOutput(1, GetTransmitPeriodOfDestination(kNoChannel), GetReceiverPortName(previous));
  if (next != kNoChannel)
    host->ConfigureReceiverPortOutput(GetOutputSetOfDestination(next), GetTransmitPeriodOfDestination(next),
                                      GetReceiverPortName(next));
  host->SetCurrentOutputKind(next);
}
