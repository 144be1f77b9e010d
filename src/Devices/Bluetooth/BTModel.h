#pragma once
// The Bluetooth state of the device and every call into the stack: the list of remote devices an
// inquiry found, the selected one, pairing, the virtual serial port bound to a remote device, the
// program's own serial service, the link's signal, the private data stream over the Bluetooth
// port, and the local adapter's identity and state texts.
//
// The timer thread (link quality, supervision) and the screens (discovery, connecting) call the
// model at once: the list sits behind a lock and the flags and ticks are atomics. Discovery
// blocks its caller for the inquiry but holds no lock meanwhile; while it runs the virtual port
// counts as not registered and registration and port opening refuse, so nothing else touches
// the stack's link during an inquiry.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Bluetooth/IBluetoothStack.h"
#include "Utils/Ports/PortDataAdapters.h"
#include "Utils/Registry/Store.h"
#include "Utils/Streams/CDataStream.h"
#include "Utils/Time/Sleeper.h"

class BasicPort;

struct BtDeviceEntry {
  std::wstring name;  // at most kMaxNameLength characters
  Bluetooth::BtAddress address = 0;
  // 255 when no connection to the device was made during discovery.
  std::uint32_t deviceClass = 255;
  std::int32_t rssi = 0;
};

class BTModel {
 public:
  static constexpr int kMaxDevices = 32;
  static constexpr int kMaxNameLength = 63;
  static constexpr std::uint32_t kNoClass = 255;
  static constexpr int kNoLink = 256;
  static constexpr int kSerialChannel = 1;
  static constexpr std::size_t kMaxPinLength = 16;
  // The stack's transport stop and start codes; here they power the adapter off and on.
  static constexpr unsigned kServiceStop = 0x01040008;
  static constexpr unsigned kServiceStart = 0x01040004;
  static constexpr const char* kVirtualPortName = "COM0";
  static constexpr const char* kSerialPortUuid = "00001101-0000-1000-8000-00805f9b34fb";

  // Neither the port nor the stack is owned; both outlive the model. No stack call here.
  // registry: where the device's name is kept (none: the name reads empty).
  BTModel(BasicPort* port, Bluetooth::IBluetoothStack& stack, std::function<std::uint32_t()> tickMs = {},
          Util::ISleeper& sleeper = Util::DefaultSleeper(), std::shared_ptr<const Registry::Store> registry = nullptr);
  // Deregisters the virtual port, then releases the private stream.
  virtual ~BTModel();
  BTModel(const BTModel&) = delete;
  BTModel& operator=(const BTModel&) = delete;

  // Registers the serial service; true whatever the registration gave.
  bool Init();

  bool FindRemoteDevices();
  // Shows the wait pointer (true) or the pointer there was before (false) while an inquiry runs;
  // the program installs its window's. None: no pointer changes.
  static void SetWaitPointer(std::function<void(bool wait)> show);
  int GetDeviceCount();
  // Copies the name with its terminator, at most capacity - 1 characters; a capacity above 64
  // (or below 1) is refused.
  bool GetDeviceName(int index, wchar_t* buffer, int capacity);
  std::optional<BtDeviceEntry> GetDevice(int index);
  unsigned GetDeviceClass(int index);
  void SetSelectedDevice(int index) { selected_.store(index); }
  int GetSelectedDevice() const { return selected_.load(); }
  bool HasDevice(const std::wstring& name);
  // False when 31 or more entries are stored; an entry whose name is listed already is not added
  // (true).
  bool AddDevice(const BtDeviceEntry& entry);

  bool RegisterSerialService();
  bool RegisterVirtualPort(Bluetooth::BtAddress address, bool secure = false);
  void DeregisterVirtualPort();
  bool IsVirtualPortRegistered();
  // -1 while discovering, else the handle (0: none).
  int GetVirtualPortHandle();
  // False while discovering; otherwise opens the port when it is closed: true.
  bool OpenPort();
  void ClosePort();

  // Pairs (authenticates and encrypts) with the first 16 characters of the PIN; false when the
  // device cannot be reached or either step fails: a secure connection must not go on over a
  // link that is not both.
  bool Pair(const std::wstring& pin, Bluetooth::BtAddress address);
  // The RSSI byte as 0..255 (-10 gives 246); 256 when no link answers.
  int ReadRssi(Bluetooth::BtAddress address);
  // "BtPrivDS" over the port, made on first use; opens the port when it is closed.
  Util::IDataStream* GetPrivateDataStream();

  bool ControlStack(unsigned code);
  bool ReadLocalVersion(Bluetooth::LocalVersion& version);
  std::optional<Bluetooth::HardwareState> GetHardwareState() { return stack_.GetHardwareState(); }
  // Value "Name" of HKEY_LOCAL_MACHINE "Ident\"; empty when the key or value cannot be read.
  std::wstring GetLocalDeviceName();
  // "00:11:22:AA:BB:CC"; "--" when the read fails.
  std::wstring GetLocalAddressText();
  // Empty when the version read fails.
  std::wstring GetManufacturerText();
  std::wstring GetHardwareStatusText();

  bool IsDiscovering() const { return discovering_.load(); }
  bool IsLinkLost() const { return linkLost_.load(); }
  std::uint32_t GetConnectedSinceTick() const { return connectedSince_.load(); }
  void SetConnectedSinceTick(std::uint32_t tick) { connectedSince_.store(tick); }
  std::uint32_t NowTick() const { return tickMs_(); }

  // The serial service's SDP record (63 bytes): SPP class, L2CAP and RFCOMM on `channel`,
  // English/UTF-8 language base, name "SSA".
  static std::vector<std::uint8_t> BuildServiceRecord(int channel = kSerialChannel);
  static std::wstring ManufacturerText(int id);
  // Empty: the stack service does not answer.
  static std::wstring HardwareStatusText(std::optional<int> state);

 private:
  BasicPort* const port_;
  Bluetooth::IBluetoothStack& stack_;
  std::function<std::uint32_t()> tickMs_;
  Util::ISleeper& sleeper_;
  const std::shared_ptr<const Registry::Store> registry_;

  std::mutex listLock_;
  std::vector<BtDeviceEntry> devices_;
  std::atomic<int> selected_{-1};
  std::atomic<bool> discovering_{false};
  std::atomic<bool> linkLost_{true};
  std::atomic<std::uint32_t> connectedSince_{0};
  std::atomic<bool> serviceRegistered_{false};

  // Guards the handle across register, deregister and the stack's port calls.
  std::mutex portLock_;
  std::atomic<int> handle_{0};

  std::mutex streamLock_;
  Util::DataSource<BasicPort> source_;
  Util::DataDestination<BasicPort> destination_;
  std::unique_ptr<Util::CDataStream> privateStream_;
};
