#pragma once
// How the instrument is turned, for the camera's sky and stake-out overlays: the board's "MR"
// attitude becomes three smoothed angles and a rotation matrix (with its transpose), and the
// latest "PV" record is kept. The listeners run on the receiver's dispatch thread; readers on
// the GUI thread take whole copies under the listener's lock, so no reader ever sees a record
// half written.

#include <array>
#include <cstdint>
#include <functional>
#include <set>

#include "Coordinates/AngleFilter.h"
#include "Coordinates/YVector.h"
#include "ReceiverConnection/IReceiverModel.h"
#include "Utils/Generic/TSynch.h"

struct CameraPoseRecord {
  static constexpr Yt::Matrix3 kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1};
  // The message's first field, unchanged; 0 until the first message.
  std::uint32_t time = 0;
  // R = Rz(yaw) * Ry(pitch) * Rx(roll), row-major.
  Yt::Matrix3 r = kIdentity;
  Yt::Matrix3 rTransposed = kIdentity;
};

using CameraPvRecord = std::array<std::uint8_t, 45>;

class CamMRListener : public WQRM::IGnssMessageListener, public Util::TSynch<> {
 public:
  static constexpr int kFilterWindow = 5;
  // Header, 20-byte body, checksum byte.
  static constexpr int kMessageLength = 26;

  void OnMessage(const boost::intrusive_ptr<WQRM::IGnssMessage>& message) override;
  // The pose from a whole message; other lengths are ignored.
  void Consume(const char* frame, int length);

  CameraPoseRecord Pose() const;
  // Back to no pose heard: the identity and empty filters, as before the first message.
  void Forget();
  // Smoothed pitch and roll, radians.
  double PitchMean() const;
  double RollMean() const;

 private:
  CameraPoseRecord pose_;
  AngleFilter pitch_{kFilterWindow};
  AngleFilter roll_{kFilterWindow};
  AngleFilter yaw_{kFilterWindow};
};

class CamPVListener : public WQRM::IGnssMessageListener, public Util::TSynch<> {
 public:
  void OnMessage(const boost::intrusive_ptr<WQRM::IGnssMessage>& message) override;
  // Copies the first record of a message holding at least one; otherwise nothing changes.
  void Consume(const char* frame, int length);
  CameraPvRecord Pv() const;

 private:
  CameraPvRecord pv_{};
};

class CamPoseListeners {
 public:
  static constexpr int kParameterTimeoutMs = 3000;
  // The receiver model of the moment (null when the receiver is not there).
  using ModelLookup = std::function<WQRM::ReceiverModelPtr()>;

  explicit CamPoseListeners(ModelLookup lookup);
  // Unsubscribes what is still subscribed before the listeners go.
  ~CamPoseListeners();
  CamPoseListeners(const CamPoseListeners&) = delete;
  CamPoseListeners& operator=(const CamPoseListeners&) = delete;

  // Switches the board's attitude output on, then subscribes; true when both are subscribed.
  // A repeated call subscribes only what is missing.
  bool Start();
  // True when neither is subscribed afterwards. The board's parameters are left as they are.
  bool Stop();
  bool Subscribe();
  bool Unsubscribe();
  // A camera view holds the listeners while it is shown: the first hold starts them, the last
  // release stops them. A view is torn down after the next one is up, so a plain Stop from the
  // view left cut the board off from the view that had just started them.
  bool Hold(const void* holder);
  // True when neither is subscribed afterwards; a holder not holding changes nothing.
  bool Release(const void* holder);
  bool IsHeld() const { return !holders_.empty(); }

  bool IsMrSubscribed() const { return mrSubscribed_; }
  bool IsPvSubscribed() const { return pvSubscribed_; }
  CamMRListener& MrListener() { return mr_; }
  CamPVListener& PvListener() { return pv_; }
  CameraPoseRecord Pose() const { return mr_.Pose(); }
  CameraPvRecord Pv() const { return pv_.Pv(); }

 private:
  ModelLookup lookup_;
  CamMRListener mr_;
  CamPVListener pv_;
  bool mrSubscribed_ = false;
  bool pvSubscribed_ = false;
  std::set<const void*> holders_;
};
