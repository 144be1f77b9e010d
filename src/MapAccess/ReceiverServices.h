#pragma once
// What the map data access asks of the GNSS receiver: its parameter interface, its identification
// text and its current spectrum data. The receiver area installs its adapter over the device
// manager once that exists; without one every query answers "no receiver".

#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace MapAccess {

// The receiver's current IF spectrum.
struct IFSpectrumSnapshot {
  struct Agc {
    double nominal = std::nan("");
    double measured = std::nan("");
    double rms = std::nan("");
  };
  bool internalAntenna = false;
  std::wstring cableName;
  double cableLength = 0.0;
  // bit 0 communication board, 1 Bluetooth, 2 Wi-Fi, 3 GSM, 4 in-band interference, 5 UHF
  unsigned flags = 0;
  std::array<Agc, 5> channels;  // channels 1 to 5; NaN where the receiver gave no entry
};

struct SignalStatistic {
  double snr = 0.0;
  double rms = 0.0;
  int satellites = 0;
};

// Per channel 1 to 5: the C/A-code and the P-code statistic.
struct SignalStatistics {
  struct Channel {
    SignalStatistic ca;
    SignalStatistic p;
  };
  std::array<Channel, 5> channels;
};

class IReceiverServices {
 public:
  virtual ~IReceiverServices() = default;
  // True when the receiver answered with success; waits for the answer (up to 3 s).
  virtual bool SetParameter(const std::string& path, const std::string& value) = 0;
  // UTF-8 identification text of the receiver.
  virtual std::string Identification() = 0;
  // Either may be empty.
  virtual std::shared_ptr<const IFSpectrumSnapshot> SpectrumSnapshot() = 0;
  virtual std::shared_ptr<const SignalStatistics> Statistics() = 0;
};

// Null uninstalls. The caller keeps the object alive while it is installed.
void SetReceiverServices(IReceiverServices* services);
IReceiverServices* GetReceiverServices();

}  // namespace MapAccess
