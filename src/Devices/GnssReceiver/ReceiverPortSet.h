#pragma once
// The GNSS board's three ports (command, raw data, corrections), each with its own receiver model,
// in three-port mode or with every port number on the command port's model; connecting,
// completing and ending each port's connection; one named data stream per port and mode.

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "Devices/GnssReceiver/ReceiverModelLogger.h"
#include "ReceiverConnection/IReceiverModel.h"
#include "ReceiverConnection/ReceiverModelDataAdapters.h"
#include "Utils/Time/WaitClock.h"
#include "Utils/Streams/CDataStream.h"

namespace WQRM {

enum ReceiverPortType : int { Command = 0, RawData = 1, Corrections = 2 };

class ReceiverPortSet {
 public:
  // The models' clock; null means real time.
  explicit ReceiverPortSet(std::shared_ptr<Util::IWaitClock> clock = nullptr);
  ~ReceiverPortSet();
  ReceiverPortSet(const ReceiverPortSet&) = delete;
  ReceiverPortSet& operator=(const ReceiverPortSet&) = delete;

  void SetThreePortMode(bool on) { threePortMode_.exchange(on ? 1 : 0); }
  bool IsThreePortMode() const { return threePortMode_.load() > 0; }

  // Throws std::out_of_range("wrong port type") outside 0-2.
  ReceiverModelPtr GetReceiverModel(int port) const;
  // Starts the asynchronous connect unless one runs or the model is connected.
  void ConnectPort(const std::wstring& address, int port);
  // Connects at once in the caller; the outcome shows in the connector's state.
  void OpenPort(const std::wstring& address, int port);
  // A port its connector made ready goes to its model.
  void CompletePortConnection(int port);
  void DisconnectPort(int port);
  // Raw data and corrections first in three-port mode, then the command port.
  void DisconnectAll();
  // Made on first request, kept per port and mode until the set goes.
  Util::CDataStream* GetPortDataStream(int port);

  // The port's traffic log; a number without one gets a new, unbound logger, kept from then on.
  ReceiverModelLogger* GetStreamLogger(int port);

  static const char* StreamName(int port);

 private:
  struct PortStreamEntry {
    std::shared_ptr<Util::DataSource<ReceiverModelPtr>> source;
    std::shared_ptr<Util::DataDestination<ReceiverModelPtr>> destination;
    std::shared_ptr<Util::CDataStream> stream;
  };
  static void CheckPort(int port);

  ReceiverModelPtr commandModel_, rawDataModel_, correctionsModel_;
  std::atomic<int> threePortMode_{1};
  // Guards the stream maps and the logger map: several threads ask for a port's first stream or
  // a new port's logger at once.
  std::mutex mapsLock_;
  std::map<int, std::unique_ptr<ReceiverModelLogger>> streamLoggers_;
  std::map<int, PortStreamEntry> threePortStreams_;
  std::map<int, PortStreamEntry> singlePortStreams_;
};

}  // namespace WQRM
