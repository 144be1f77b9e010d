// The "MR" listener's attitude matrix against numpy's Rz(heading) Ry(pitch) Rx(roll) for random
// attitudes over the whole heading circle (processing/tests/fixtures/mr_rotation_reference.py).

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Devices/Camera/CamPoseListeners.h"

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

}  // namespace
