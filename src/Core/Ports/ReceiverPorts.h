#pragma once
// The one input source and the one output destination of correction data chosen in the
// settings, the receiver ports that carry them, and the reconfiguration of the receiver's port
// input mode and output messages when the choice changes.

#include <string>

// Source and destination kinds shared with the device manager.
enum DataChannelKind {
  kNoChannel = 1,
  kUhfModemChannel = 2,
  kGsmModemChannel = 3,
  kTcpClientChannel = 4,
  kWifiChannel = 5,
  kBluetoothChannel = 6,
  kTcpServerChannel = 9,
};

// "None" 1, "Command Mode" 2, "RTK - CMR/CMR+" 3, "RTK - BWX" 4, "RTK - RTCM 2.x" 5,
// "RTK - RTCM 3.0" 6, "DGPS - RTCM 2.x" 7; any other text 1.
int ReceiverPortModeFromName(const std::wstring& format);
// "None" 1, "RTK - BWX full" 2 ... "NMEA 183" 11; any other text 1.
int ReceiverOutputSetFromName(const std::wstring& format);

int GetSelectedDataSource();
int GetSelectedDataDestination();
int GetPortModeOfSource(int kind);
int GetOutputSetOfDestination(int kind);
int GetTransmitPeriodOfDestination(int kind);
std::string GetControllerPortName();
std::string GetReceiverPortName(int kind);
std::string GetReceiverInputPortName();
std::string GetReceiverOutputPortName();
int GetSelectedTransmitPeriod();
void UpdateReceiverInputPort();
void UpdateReceiverOutputPort();
