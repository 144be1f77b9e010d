/*
 * Feeds hand-built receiver frames to the "MR" and "PV" listeners and checks the pose and record
 * they keep, then drives the object that subscribes both to a receiver model. The frame helpers
 * build a message of id, hex length, body and checksum, which Consume takes in one call; the
 * result is read back through Pose and Pv. The subscription tests use a recording model that can
 * refuse an id, and hand it over through a callback, so a test can swap or remove the model
 * between calls.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Devices/Camera/CamPoseListeners.h"
#include "ReceiverConnection/ReceiverModel.h"
#include "ReceiverConnection/tests/RecordingReceiverModel.h"

namespace {

// A whole receiver frame: id, three length characters, body, checksum byte.
std::vector<char> Frame(const char* id, const void* body, int length) {
  // Two id characters, three hex digits and the terminator fill the six bytes; a 20-byte body
  // gives "MR014". The copy below stops at 5 to leave the terminator out.
  char header[6];
  std::snprintf(header, sizeof header, "%s%03X", id, length);
  std::vector<char> frame(header, header + 5);
  const char* bytes = static_cast<const char*>(body);
  frame.insert(frame.end(), bytes, bytes + length);
  frame.push_back('\0');
  return frame;
}

// The time takes 4 bytes and the four floats 16, which makes the 20-byte body the listener
// expects.
std::vector<char> MrFrame(std::uint32_t time, float r00, float r10, float r20, float r21) {
  char body[20];
  std::memcpy(body, &time, 4);
  const float values[] = {r00, r10, r20, r21};
  std::memcpy(body + 4, values, 16);
  return Frame("MR", body, 20);
}

void Feed(CamMRListener& listener, const std::vector<char>& frame) {
  listener.Consume(frame.data(), static_cast<int>(frame.size()));
}

TEST(CamPoseListenersTest, IdentityAttitudeGivesIdentityPose) {
  CamMRListener mr;
  for (int i = 0; i < 7; ++i) Feed(mr, MrFrame(100 + i, 1, 0, 0, 0));
  const CameraPoseRecord pose = mr.Pose();
  EXPECT_EQ(pose.time, 106u);
  for (int i = 0; i < 9; ++i) {
    EXPECT_NEAR(pose.r[i], CameraPoseRecord::kIdentity[i], 1e-12);
    EXPECT_NEAR(pose.rTransposed[i], CameraPoseRecord::kIdentity[i], 1e-12);
  }
}

TEST(CamPoseListenersTest, MatrixFollowsTheAnglesAndOtherLengthsAreIgnored) {
  CamMRListener mr;
  // Yaw 0.5, pitch sample -asin(r20) = 0.2, roll asin(r21 / cos) = 0.1.
  const double yaw = 0.5, theta = -0.2, roll = 0.1;
  Feed(mr, MrFrame(7, static_cast<float>(std::cos(yaw) * std::cos(theta)),
                   static_cast<float>(std::sin(yaw) * std::cos(theta)), static_cast<float>(std::sin(theta)),
                   static_cast<float>(std::sin(roll) * std::cos(theta))));
  const CameraPoseRecord pose = mr.Pose();
  const double sp = std::sin(0.2), cp = std::cos(0.2);
  // r is stored row by row, so entry 6 is row 2, column 0: -sin(0.2), about -0.1987. The tolerance
  // leaves room for the floats in the message.
  EXPECT_NEAR(pose.r[6], -sp, 1e-6);
  EXPECT_NEAR(pose.r[7], cp * std::sin(roll), 1e-6);
  EXPECT_NEAR(pose.r[3], std::sin(yaw) * cp, 1e-6);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) EXPECT_EQ(pose.rTransposed[3 * i + j], pose.r[3 * j + i]);
  }
  EXPECT_NEAR(mr.PitchMean(), 0.2, 1e-6);
  EXPECT_NEAR(mr.RollMean(), roll, 1e-6);

  // Both altered frames keep the length text 014 while their real size is 27 or 25 bytes instead
  // of 26, so the stored time must stay at 7.
  std::vector<char> longer = MrFrame(8, 1, 0, 0, 0);
  longer.insert(longer.end() - 1, 'x');
  Feed(mr, longer);
  std::vector<char> shorter = MrFrame(9, 1, 0, 0, 0);
  shorter.erase(shorter.begin() + 10);
  Feed(mr, shorter);
  EXPECT_EQ(mr.Pose().time, 7u);
}

TEST(CamPoseListenersTest, YawAveragesAcrossPiAndUndefinedRollKeepsItsFilter) {
  CamMRListener mr;
  // A plain mean of 3.1, -3.1, 3.1, -3.1, 3.1 would be 0.62, whose cosine is about +0.81; the
  // check below fails unless the angles are averaged around the circle.
  for (int i = 0; i < 5; ++i) {
    const double yaw = i % 2 == 0 ? 3.1 : -3.1;
    Feed(mr, MrFrame(i, static_cast<float>(std::cos(yaw)), static_cast<float>(std::sin(yaw)), 0, 0));
  }
  // Row 0 of R is (cos yaw, ...): near -1 for a yaw near +-pi, +1 for a yaw near 0.
  EXPECT_LT(mr.Pose().r[0], -0.99);

  CamMRListener tilted;
  Feed(tilted, MrFrame(1, 1, 0, 0, 0.5f));
  const double rollBefore = tilted.RollMean();
  // r20 = 1: the roll sample divides by zero and is not a number.
  Feed(tilted, MrFrame(2, 0, 0, 1, 0.5f));
  // The undefined sample must stay out of the mean, since a NaN once added would spoil later
  // values. The message still counts: its time is stored.
  EXPECT_EQ(tilted.RollMean(), rollBefore);
  const CameraPoseRecord pose = tilted.Pose();
  EXPECT_EQ(pose.time, 2u);
  // Roll 0 in this message's matrix: R row 2 is (-sp, 0, cp).
  EXPECT_NEAR(pose.r[7], 0, 1e-12);
}

// A forgotten pose carries no weight into the next one: its first message is taken whole, as by
// a listener that never heard one.
TEST(CamPoseListenersTest, AForgottenPoseLeavesNothingInTheMeans) {
  const double theta = -0.6, roll = 0.3;
  const std::vector<char> tipped = MrFrame(1, static_cast<float>(std::cos(theta)), 0, static_cast<float>(std::sin(theta)),
                                           static_cast<float>(std::sin(roll) * std::cos(theta)));
  CamMRListener mr;
  for (int i = 0; i < 5; ++i) Feed(mr, tipped);
  mr.Forget();
  EXPECT_EQ(mr.Pose().time, 0u);
  EXPECT_EQ(mr.PitchMean(), 0.0);
  EXPECT_EQ(mr.RollMean(), 0.0);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(mr.Pose().r[i], CameraPoseRecord::kIdentity[i]);
  // A level message right after Forget must give means of 0; any weight left from the five tipped
  // ones, with pitch 0.6 and roll 0.3, would pull them away.
  Feed(mr, MrFrame(2, 1, 0, 0, 0));
  EXPECT_NEAR(mr.PitchMean(), 0.0, 1e-12);
  EXPECT_NEAR(mr.RollMean(), 0.0, 1e-12);
}

TEST(CamPoseListenersTest, PvKeepsTheFirstRecordOfLongEnoughBodies) {
  CamPVListener pv;
  std::vector<char> body(90);
  // Byte i holds i + 1, so a value tells its offset. A record is 45 bytes: a body of 44 is
  // ignored, and of 90 the first 45 are kept, ending in the value 45.
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i + 1);
  const std::vector<char> short44 = Frame("PV", body.data(), 44);
  pv.Consume(short44.data(), static_cast<int>(short44.size()));
  EXPECT_EQ(pv.Pv(), CameraPvRecord{});
  const std::vector<char> two = Frame("PV", body.data(), 90);
  pv.Consume(two.data(), static_cast<int>(two.size()));
  const CameraPvRecord record = pv.Pv();
  EXPECT_EQ(record[0], 1);
  EXPECT_EQ(record[44], 45);
  pv.Consume(nullptr, 0);
  EXPECT_EQ(pv.Pv(), record);
}

TEST(CamPoseListenersTest, ReadersNeverSeeAHalfWrittenPose) {
  CamMRListener mr;
  std::atomic<bool> done{false};
  std::thread writer([&] {
    for (int i = 0; i < 2000; ++i) {
      const double yaw = 0.001 * i;
      Feed(mr, MrFrame(i, static_cast<float>(std::cos(yaw)), static_cast<float>(std::sin(yaw)), 0, 0));
    }
    done = true;
  });
  int reads = 0;
  // The second condition forces at least ten reads even if the writer has finished before the loop
  // starts.
  while (!done || reads < 10) {
    const CameraPoseRecord pose = mr.Pose();
    for (int i = 0; i < 3; ++i) {
      // The two matrices belong to the same message, so a copy taken halfway through an update
      // would show up as a mismatch between them.
      for (int j = 0; j < 3; ++j) ASSERT_EQ(pose.rTransposed[3 * i + j], pose.r[3 * j + i]);
    }
    ++reads;
  }
  writer.join();
}

class RecordingModel : public ReceiverModelTesting::RecordingReceiverModel {
 public:
  RecordingModel() : RecordingReceiverModel(1) {}
};

TEST(CamPoseListenersTest, StartSwitchesAttitudeOnAndSubscribesEachOnce) {
  // held keeps the model alive past the inner block, so the raw pointer can still be read after
  // the listeners are gone.
  WQRM::ReceiverModelPtr held(new RecordingModel);
  auto* model = static_cast<RecordingModel*>(held.get());
  model->refused.insert("PV");
  {
    CamPoseListeners listeners([&] { return held; });
    EXPECT_FALSE(listeners.Start());
    EXPECT_EQ(model->parameters,
              (std::vector<std::string>{"rtk/dbi/imu=1@3000", "/par/pos/orient=on@3000"}));
    model->refused.clear();
    EXPECT_TRUE(listeners.Start());
    EXPECT_TRUE(listeners.Start());
    // The refused first try counts as a call, the second Start repeats PV alone, and the third
    // subscribes nothing.
    EXPECT_EQ(model->subscribeCalls, (std::vector<std::string>{"BWX:MR", "BWX:PV", "BWX:PV"}));
    EXPECT_EQ(model->subscribed.size(), 2u);
    EXPECT_TRUE(listeners.Stop());
    EXPECT_TRUE(model->subscribed.empty());
    // Three Starts wrote two parameters each, hence 6.
    EXPECT_EQ(model->parameters.size(), 6u);  // Stop writes none
    EXPECT_TRUE(listeners.Subscribe());
  }
  EXPECT_TRUE(model->subscribed.empty());  // the destructor unsubscribed

  CamPoseListeners none([] { return WQRM::ReceiverModelPtr(); });
  EXPECT_FALSE(none.Start());
  EXPECT_FALSE(none.IsMrSubscribed());
  // Nothing is subscribed, so Stop succeeds without a model; with a listener still on, it returns
  // false, as the next test shows.
  EXPECT_TRUE(none.Stop());
}

// Each call goes to the receiver's current model: the listener still missing joins the model the
// receiver has now, and without a model a stop leaves the flags as they were.
TEST(CamPoseListenersTest, EachCallTakesTheReceiversCurrentModel) {
  WQRM::ReceiverModelPtr first(new RecordingModel), second(new RecordingModel);
  auto* old = static_cast<RecordingModel*>(first.get());
  auto* now = static_cast<RecordingModel*>(second.get());
  old->refused.insert("PV");
  WQRM::ReceiverModelPtr current = first;
  CamPoseListeners listeners([&] { return current; });
  EXPECT_FALSE(listeners.Start());
  current = second;
  EXPECT_TRUE(listeners.Start());
  EXPECT_EQ(now->subscribeCalls, (std::vector<std::string>{"BWX:PV"}));
  current = nullptr;
  EXPECT_FALSE(listeners.Stop());
  EXPECT_TRUE(listeners.IsMrSubscribed());
  EXPECT_TRUE(listeners.IsPvSubscribed());
  current = first;
  EXPECT_TRUE(listeners.Stop());
  EXPECT_TRUE(old->subscribed.empty());
  EXPECT_FALSE(listeners.IsPvSubscribed());
}

// The view left goes after the next one is up: its release must not cut the next one off.
TEST(CamPoseListenersTest, TheListenersStayUntilTheirLastHolderLetsGo) {
  WQRM::ReceiverModelPtr held(new RecordingModel);
  auto* model = static_cast<RecordingModel*>(held.get());
  CamPoseListeners listeners([&] { return held; });
  int left = 0, next = 0, stranger = 0;
  EXPECT_TRUE(listeners.Hold(&left));
  EXPECT_TRUE(listeners.Hold(&next));
  // Release returns true just for the call that lets the last holder go and unsubscribes.
  EXPECT_FALSE(listeners.Release(&left));
  EXPECT_EQ(model->subscribed.size(), 2u) << "the next view still hears the board";
  EXPECT_FALSE(listeners.Release(&stranger));
  EXPECT_FALSE(listeners.Release(&left)) << "a second release of the same holder changes nothing";
  EXPECT_TRUE(listeners.IsHeld());
  EXPECT_TRUE(listeners.Release(&next));
  EXPECT_TRUE(model->subscribed.empty());
  EXPECT_FALSE(listeners.IsHeld());
}

}  // namespace
