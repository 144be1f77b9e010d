#pragma once

// The camera module over Video4Linux2: one capture node per sensor ("camera0", "camera1"), or one
// node with two inputs. YUYV at the size the output registers hold, mmap streaming, the frame
// number from the buffer sequence. Brightness, contrast and saturation writes become the node's
// picture controls; every other sensor register lives in a shadow map.
// A grab waits for its frame (up to a second) holding the node; any other call wakes that wait
// first, goes ahead, and the grab then waits on: a start, stop or window change never waits for
// a frame.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "Camera/ICameraDriver.h"

namespace CameraDriver {

class V4l2CameraDriver : public ICameraDriver {
 public:
  // second empty: one node whose inputs 0 and 1 are the two sensors.
  V4l2CameraDriver(std::string first, std::string second);
  ~V4l2CameraDriver() override;
  V4l2CameraDriver(const V4l2CameraDriver&) = delete;
  V4l2CameraDriver& operator=(const V4l2CameraDriver&) = delete;

  // The driver name a node reports ("vivid" for the kernel's virtual camera); empty when it
  // cannot be opened.
  static std::string DriverName(const std::string& node);

  bool InitSensor() override;
  bool Start(std::uint32_t flag) override;
  bool Stop() override;
  bool SelectSensor(std::uint32_t value) override;
  bool Grab(std::uint8_t* buffer, std::size_t size, GrabReport& report) override;
  bool SetWindow(const WindowBlock& window) override;
  bool ReadRegister(std::uint32_t entry, std::uint8_t& value) override;
  bool WriteRegister(std::uint32_t entry) override;

 private:
  // The node for any call but a grab: the grab under way lets it in at once.
  class ControlLock {
   public:
    explicit ControlLock(V4l2CameraDriver& driver);
    ~ControlLock();
    ControlLock(const ControlLock&) = delete;
    ControlLock& operator=(const ControlLock&) = delete;

   private:
    V4l2CameraDriver& driver_;
    std::unique_lock<std::mutex> lock_;
  };
  struct Mapped {
    void* start = nullptr;
    std::size_t length = 0;
  };
  bool OpenNode(int sensor);
  void CloseNode();
  bool StartStreaming();
  void StopStreaming();
  void ApplyPictureControl(std::uint16_t address);
  bool SetControl(std::uint32_t id, int value, int low, int high);

  std::mutex mutex_;
  // An eventfd that wakes a grab's poll (-1 when none could be made: the grab then waits its time).
  int wake_ = -1;
  std::atomic<int> controlsWaiting_{0};
  std::condition_variable controlDone_;
  std::string nodes_[2];
  int fd_ = -1;
  int openSensor_ = -1;
  int sensor_ = 0;
  bool streaming_ = false;
  std::vector<Mapped> buffers_;
  std::vector<std::uint8_t> registers_;
  WindowBlock window_{};
};

}  // namespace CameraDriver
