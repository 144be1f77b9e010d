#pragma once
// The edition of the device the program runs on, found once per run: the power board's answer
// first, then the GNSS board's model over its shared memory, then marker files beside the
// program, then words in the program's file name; 1 (OrvanteYQ) when nothing answers. The
// detection runs once (also when nothing was found), so no later caller, on any thread, repeats
// the seconds-long hardware queries.

#include <functional>
#include <memory>
#include <string>

enum DeviceKind { OrvanteYQ = 1, OrvanteJX = 2, RodellYQ = 3, OrvanteQX = 4, RodellQX = 5 };

namespace Core {

// The GNSS board's parameters over "sharedmem:GTA1" (the receiver model of a port).
class IBoardParameterSource {
 public:
  virtual ~IBoardParameterSource() = default;
  // Opens the port; true once it is open (state 2).
  virtual bool Open() = 0;
  // The parameter's text, empty when the board does not answer in time.
  virtual std::string GetParameter(const std::string& name, int timeoutMs) = 0;
};

struct DeviceKindProbes {
  // Connects the MCU power-board model to "Serial:COM2:115200"; true when the board answered.
  std::function<bool()> powerBoardAnswers;
  // A fresh parameter source for the shared-memory query; null when there is none.
  std::function<std::unique_ptr<IBoardParameterSource>()> boardParameters;
  // Waits between attempts (200 ms on the device); tests step it.
  std::function<void(int milliseconds)> wait;
  // The program file's full path.
  std::wstring programPath;
};

// Installs the probes the first detection uses (the program's own before the core registry
// starts); later calls have no effect once the kind is known.
void SetDeviceKindProbes(DeviceKindProbes probes);
// Forgets the kind so that the next call detects again (tests only).
void ResetDeviceKindForTests();

// One detection with the given probes: 1 to 5, 0 when nothing answered.
int DetectDeviceKind(const DeviceKindProbes& probes);
// The shared-memory query: at most 100 attempts; 0 when the board gave no known answer.
int QueryBoardModelKind(const DeviceKindProbes& probes);
// Kind from the board's texts: the model's first five characters ("ZK_JX" 2, "ZK_YQ" 1,
// "ZK_QX" 4, other 0); with an empty model, the option number 0 gives 1 and 1 gives 2; -1 asks
// for another attempt.
int KindFromBoardTexts(const std::string& model, const std::string& options);
int KindFromMarkerFiles(const std::wstring& programPath);
int KindFromProgramName(const std::wstring& programPath);

}  // namespace Core

int GetDeviceKind();
bool IsOrvanteYQ();
bool IsOrvanteJX();
bool IsRodellYQ();
bool IsOrvanteQX();
bool IsRodellYQKind(int kind);
