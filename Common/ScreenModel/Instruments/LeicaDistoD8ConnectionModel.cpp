#include "ScreenModel/Instruments/LeicaDistoD8ConnectionModel.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "ScreenModel/Instruments/GnssBoardVirtualSerialPort.h"
#include "ScreenModel/Instruments/LaserMeterReading.h"
#include "Utils/Ports/BasicPort.h"
#include "Utils/Time/Clock.h"

namespace SCREEN_MODEL {

using Claimant = BluetoothLinkArbiter::Claimant;

LeicaDistoD8ConnectionModel::LeicaDistoD8ConnectionModel()
    : arbiter_(BluetoothLinkArbiter::Acquire()),
      data_(std::make_shared<LeicaDistoD8ReceivedData>()),
      portSource_([] { return GetGnssBoardVirtualSerialPort(); }) {}

LeicaDistoD8ConnectionModel::~LeicaDistoD8ConnectionModel() = default;

bool LeicaDistoD8ConnectionModel::IsBluetoothFreeForTotalStation() const {
  return arbiter_->IsBluetoothFreeFor(Claimant::Meter);
}
bool LeicaDistoD8ConnectionModel::IsTotalStationBluetoothReady() const {
  return arbiter_->IsBluetoothReadyFor(Claimant::Meter);
}
void LeicaDistoD8ConnectionModel::ReleaseBluetoothIfUnused() { arbiter_->ReleaseBluetoothIfUnused(); }

void LeicaDistoD8ConnectionModel::SetNotify(std::function<void()> notify) { worker_.SetNotify(std::move(notify)); }

void LeicaDistoD8ConnectionModel::StartReceiving() {
  {
    std::lock_guard<std::mutex> guard(data_->lock);
    // A run that has not left yet, stopped or not, simply goes on: a screen opened again at once
    // receives without waiting for the old run's end, however long that run takes to get its port.
    if (data_->running) {
      data_->stopping = false;
      return;
    }
    // Receiving from the moment the start returns, not only once the thread is scheduled.
    data_->running = true;
    data_->stopping = false;
  }
  // The previous run has left its loop and is at most its last notification from its end.
  worker_.Start(kThreadName, std::make_shared<LeicaDistoD8ReceivingManager>(data_, portSource_, timings_));
}

void LeicaDistoD8ConnectionModel::StopReceiving() {
  std::lock_guard<std::mutex> guard(data_->lock);
  if (data_->running) data_->stopping = true;
}

bool LeicaDistoD8ConnectionModel::IsReceiving() {
  std::lock_guard<std::mutex> guard(data_->lock);
  return data_->running;
}

bool LeicaDistoD8ConnectionModel::WaitUntilIdle(int timeoutMs) { return worker_.Join(timeoutMs); }

double LeicaDistoD8ConnectionModel::GetDistance() {
  std::lock_guard<std::mutex> guard(data_->lock);
  return data_->lastValue;
}

std::uint64_t LeicaDistoD8ConnectionModel::GetReadingCount() {
  std::lock_guard<std::mutex> guard(data_->lock);
  return data_->readings;
}

std::uint64_t LeicaDistoD8ConnectionModel::GetLapsedRequestCount() {
  std::lock_guard<std::mutex> guard(data_->lock);
  return data_->lapses;
}

void LeicaDistoD8ConnectionModel::ReadDistance() {
  std::unique_lock<std::mutex> guard(data_->lock);
  const auto timeout = std::chrono::milliseconds(std::max(timings_.meterRequestTimeoutMs, 0));
  if (!data_->running) {
    // Nobody else reads the port: this read takes whatever the meter sends within the time-out.
    guard.unlock();
    ReadDistanceFromPort(static_cast<int>(timeout.count()));
    return;
  }
  data_->requested = true;
  data_->requestDeadlineMs = Util::GetTimeMs() + static_cast<std::uint64_t>(timeout.count());
  // The worker serves the request or lapses it: two readers on one port would each take part of
  // a reading and both miss it.
  if (data_->requestEnded.wait_for(guard, timeout, [this] { return !data_->requested; })) return;
  data_->requested = false;
  ++data_->lapses;
}

void LeicaDistoD8ConnectionModel::ReadDistanceFromPort(int timeoutMs) {
  BasicPort* port = portSource_ ? portSource_() : nullptr;
  std::vector<unsigned char> bytes;
  if (port == nullptr || port->Read(bytes, timeoutMs) <= 0) return;
  MapAccess::DistanceReading reading;
  reading.text.assign(bytes.begin(), bytes.end());
  if (!HoldsReadingWord(reading.text)) return;
  MapAccess::ParseDistanceReading(reading);
  std::lock_guard<std::mutex> guard(data_->lock);
  data_->requestedDistance = reading.lastValue;
}

bool LeicaDistoD8ConnectionModel::IsDistanceRequested() {
  std::lock_guard<std::mutex> guard(data_->lock);
  return data_->requested;
}

double LeicaDistoD8ConnectionModel::GetRequestedDistance() {
  std::lock_guard<std::mutex> guard(data_->lock);
  return data_->requestedDistance;
}

}  // namespace SCREEN_MODEL
