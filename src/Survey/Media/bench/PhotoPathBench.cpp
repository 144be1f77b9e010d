#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Camera/FakeCameraDriver.h"
#include "Survey/Media/CollectError.h"
#include "Survey/Media/PhotoRecorder.h"
#include "Survey/Media/WQCameraPhotoCamera.h"
#include "Utils/Commands/ICommandHandler.h"

namespace {

// Keeps the last command only: the queue's own cost is not the recorder's.
class Queue : public Util::ICommandHandler {
 public:
  bool Post(const boost::shared_ptr<Util::AbstractCommand>& command) override {
    last = command;
    return true;
  }
  std::uint32_t GetPendingCount() override { return 0; }
  bool IsIdle() override { return true; }
  void WaitIdle() override {}
  boost::shared_ptr<Util::AbstractCommand> last;
};

class Register : public Media::IResourceRegister {
 public:
  bool QueueResourceFile(const std::wstring&, int, int) override { return true; }
  bool AddResourceObject(const std::wstring&, int, const std::wstring&, int) override { return true; }
  void WithdrawResourceFile(const std::wstring&) override {}
};

// The front camera's picture of a point in internal memory: settings, grab of the 1024 x 768 frame
// from the test double, naming, registration and the queued save (the JPEG is not written).
void BM_PhotoUpToTheQueuedSave(benchmark::State& state) {
  CameraHost host;
  host.sleep = [](int) {};
  host.calibrationDataFolder = "/nonexistent-camera-data";
  WQCamera camera(std::make_unique<CameraDriver::FakeCameraDriver>(), host);
  Media::WQCameraPhotoCamera photoCamera(camera);
  Queue queue;
  Register resources;
  COLLECT_ERROR::CollectError collector;
  Media::MediaPorts ports;
  ports.camera = &photoCamera;
  ports.resources = &resources;
  ports.longTasks = &queue;
  ports.collector = &collector;
  ports.settingText = [](const std::string&) { return std::wstring(L"0.0"); };
  ports.storagePlace = [](int kind, bool& internal, bool& card) {
    internal = kind == 2;
    card = false;
  };
  ports.mapFolder = [](int) { return std::wstring(L"/tmp/map/Pictures"); };
  ports.pointName = [] { return std::wstring(L"P1"); };
  Media::InstallMediaPorts(&ports);
  Media::PhotoRecorder recorder;
  for (auto _ : state) benchmark::DoNotOptimize(recorder.TakeSnapshot(0, Snapshot::kAtStart));
  Media::InstallMediaPorts(nullptr);
}
BENCHMARK(BM_PhotoUpToTheQueuedSave)->Unit(benchmark::kMillisecond);

}  // namespace
