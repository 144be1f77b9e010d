#include "Utils/Ports/CBluetoothPort.h"

#include "Utils/Logging/ProgramLog.h"
#include "Utils/Text/TextConversion.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace Communication {
namespace {

std::atomic<int> settleTimeMs{500};

}  // namespace

void CBluetoothPort::SetOpenSettleTimeMs(int ms) { settleTimeMs = ms; }

bool CBluetoothPort::open(const std::wstring& name) {
  Util::ProgramLogPrintf(2, "CBluetoothPort::open: portname='%s'", Util::WideToUtf8(name).c_str());
  close();
  if (!OpenDevice(name)) return false;
  if (settleTimeMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(settleTimeMs.load()));
  Util::ProgramLogPrintf(2, "CBluetoothPort::open End(return true)");
  return true;
}

}  // namespace Communication
