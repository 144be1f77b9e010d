// The "MR" listener's attitude matrix against numpy's Rz(heading) Ry(pitch) Rx(roll) for random
// attitudes over the whole heading circle (processing/tests/fixtures/mr_rotation_reference.py).

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Devices/Camera/CamPoseListeners.h"
#include "Devices/Camera/processing/CameraCalibrator.h"

namespace {

// A whole "MR" frame: id, three length characters, the time and the four entries, checksum byte.
std::vector<char> MrFrame(const float entries[4]) {
  std::vector<char> frame = {'M', 'R', '0', '1', '4'};
  const std::uint32_t time = 1;
  const char* bytes = reinterpret_cast<const char*>(&time);
  frame.insert(frame.end(), bytes, bytes + 4);
  bytes = reinterpret_cast<const char*>(entries);
  frame.insert(frame.end(), bytes, bytes + 16);
  frame.push_back('\0');
  return frame;
}

TEST(CamPoseReference, MatrixAgreesWithTheReference) {
  const double cases[][13] = {
#include "../processing/tests/fixtures/mr_rotation_reference.inc"
  };
  for (const auto& c : cases) {
    const float sent[4] = {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]),
                           static_cast<float>(c[3])};
    CamMRListener listener;
    const std::vector<char> frame = MrFrame(sent);
    listener.Consume(frame.data(), static_cast<int>(frame.size()));
    const CameraPoseRecord pose = listener.Pose();
    for (int i = 0; i < 9; ++i) {
      // The entries travel as float32: about 1e-7 each, amplified near the pitch limit.
      EXPECT_NEAR(pose.r[i], c[4 + i], 2e-6) << "entry " << i << " of r20 " << c[2];
      EXPECT_EQ(pose.rTransposed[3 * (i % 3) + i / 3], pose.r[i]);
    }
  }
}

// The geometry takes the pose record itself: world to camera and back returns the vector, and
// the record's matrices are the ones used.
TEST(CamPoseReference, ThePoseRecordTurnsWorldToCameraAndBack) {
  const float sent[4] = {0.8f, 0.36f, -0.48f, 0.3f};
  CamMRListener listener;
  const std::vector<char> frame = MrFrame(sent);
  listener.Consume(frame.data(), static_cast<int>(frame.size()));
  const CameraPoseRecord pose = listener.Pose();
  const Yt::YVector3d world(0.3, -0.2, 0.9);
  const Yt::YVector3d camera = CameraCalibrator::WorldToCamera(world, pose);
  const Yt::YVector3d viaMatrix = CameraCalibrator::WorldToCamera(world, pose.rTransposed);
  EXPECT_DOUBLE_EQ(camera.x, viaMatrix.x);
  EXPECT_DOUBLE_EQ(camera.z, viaMatrix.z);
  const Yt::YVector3d back = CameraCalibrator::CameraToWorld(camera, pose);
  EXPECT_NEAR(back.x, world.x, 1e-12);
  EXPECT_NEAR(back.y, world.y, 1e-12);
  EXPECT_NEAR(back.z, world.z, 1e-12);
  const CameraCalibrator calibrator("/nonexistent-camera-data");
  const Yt::YVector3d seen = calibrator.ScreenToWorld(Yt::YVector3d(10, 10, 0), pose, 0);
  const Yt::YVector3d ahead = CameraCalibrator::CameraToWorld(Yt::YVector3d(0, 0, 1), pose.r);
  EXPECT_DOUBLE_EQ(seen.x, ahead.x);  // an uncalibrated camera looks straight ahead
  EXPECT_DOUBLE_EQ(seen.y, ahead.y);
}

}  // namespace
