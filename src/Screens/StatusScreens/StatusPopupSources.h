#pragma once
// Where the status pop-ups take their snapshots: copies of what the device manager's devices
// and state hold (cached texts and flags; nothing here talks to a modem or an adapter) and the
// settings. The program's source reads the device manager; tests install their own.

#include <string>

#include "Screens/StatusScreens/StatusTableRows.h"

class CGUITableModel;

class IStatusPopupSources {
 public:
  virtual ~IStatusPopupSources() = default;
  // The local adapter's texts and versions only with `adapter` (the screen asks once).
  virtual StatusTables::BluetoothSnapshot ReadBluetooth(bool adapter) = 0;
  virtual StatusTables::NetworkSnapshot ReadNetwork(bool wifi) = 0;
  // The packet-data addresses only with `addresses` (the screen asks until it knows them).
  virtual StatusTables::GsmSnapshot ReadGsm(bool addresses) = 0;
  // Rows 0 to 10 of the LAN and Wi-Fi tables, written by the adapter manager; false without one
  // (the rows then stay empty).
  virtual bool FillAdapterRows(CGUITableModel& model, const std::wstring& adapterName) = 0;
  // Asks the current UHF modem for its data stream, which opens the modem's port when it is
  // closed: with the Bluetooth serial port registered that brings the link to the remote device
  // up. The stream itself is not used.
  virtual void OpenUhfDataStream() = 0;
};

// The program's source unless a test installed another (null restores it).
IStatusPopupSources& GetStatusPopupSources();
void SetStatusPopupSources(IStatusPopupSources* sources);
