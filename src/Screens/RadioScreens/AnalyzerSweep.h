#pragma once
// The spectrum analyzer's sweep: the range from the settings (FQ915 set for the FQ915 module,
// the UHF set otherwise), the state machine advanced on every redraw (wait, start the sweep,
// collect the radio's text), the parser of the radio's "<nine-digit Hz> ... -<dBm>\r\n" lines
// and the points of the current and the previous sweep. GUI thread.

#include <cstdint>
#include <string>
#include <vector>

namespace RadioScreens {

class IRadioDevice;

struct AnalyzerPoint {
  std::uint32_t hz = 0;
  std::int32_t dbm = 0;
};

struct AnalyzerRange {
  std::uint32_t start = 406000000;
  std::uint32_t stop = 470000000;
  // The third value of the scan command: the step, or for the internal UHF modem the point count.
  std::uint32_t step = 50000;
  std::uint32_t pointCount = 100;
  // Empty when the settings gave a range the plot can scale to.
  std::wstring problem;
};

// The settings of the start, stop and step of the modem type's set.
struct AnalyzerSettings {
  const char* start;
  const char* stop;
  const char* step;
};
AnalyzerSettings AnalyzerSettingsFor(int modemType);

// Each text read as the C run-time's text-to-integer conversion reads it (the leading number;
// none gives 0); (stop - start) / step points, 0 included. A stop not above the start, or a step
// of 0 on the L-band module or an external radio, gives the problem and the built-in range; a
// step of 0 on the internal modem or the FQ915 module keeps the range with 100 points.
AnalyzerRange MakeAnalyzerRange(int modemType, const std::wstring& start, const std::wstring& stop,
                                const std::wstring& step);
AnalyzerRange LoadAnalyzerRange(int modemType);

class AnalyzerSweep {
 public:
  enum State { kWaiting = 0, kStarting = 1, kSweeping = 2 };
  static constexpr int kWaitRedraws = 5;

  AnalyzerSweep(int modemType, AnalyzerRange range) : type_(modemType), range_(range) {}

  // One redraw's worth of work; true when the redraw found the sweep running (the trace is drawn).
  bool Advance(IRadioDevice& device);
  // Appends radio text and takes every complete line.
  void Feed(const std::string& text);

  const std::vector<AnalyzerPoint>& Points() const { return points_; }
  const AnalyzerRange& Range() const { return range_; }
  std::uint32_t WritePosition() const { return writePosition_; }
  State GetState() const { return state_; }
  bool SweepFlag() const { return sweepFlag_; }
  const std::string& Pending() const { return buffer_; }

 private:
  void Parse();
  void Store(const AnalyzerPoint& point);

  int type_;
  AnalyzerRange range_;
  std::vector<AnalyzerPoint> points_;
  std::string buffer_;
  std::uint32_t writePosition_ = 0;
  std::uint64_t storedCount_ = 0;
  AnalyzerPoint lastStored_;
  int ticks_ = 0;
  State state_ = kWaiting;
  bool sweepFlag_ = false;
};

}  // namespace RadioScreens
