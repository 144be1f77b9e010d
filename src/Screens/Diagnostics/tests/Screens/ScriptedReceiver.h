/*
 * Answers the diagnostics code's receiver calls from values that a test sets beforehand. Headings
 * and orientations are queues, used up front to back, one entry per call.
 */
#pragma once
// A receiver whose board connection, calibration replies, headings and orientations a test
// scripts; it records every calibration switch.

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "Diagnostics/Helpers/CKP4ReceiverAccess.h"

struct ScriptedReceiver : Diagnostics::Helpers::IKP4ReceiverAccess {
  bool connected = true;
  int reply = 1;
  std::vector<std::string> switches;
  std::deque<double> headings;
  std::deque<WQRM::AttitudeTriple> orientations;
  int orientationStarts = 0;
  bool orientationStartsWork = true;
  bool IsBoardConnected() override { return connected; }
  int SetCompassCalibration(bool on) override {
    switches.push_back(on ? "compass on" : "compass off");
    // The scripted reply applies to switching on; switching off answers 1 whatever the test has
    // set.
    return on ? reply : 1;
  }
  int SetImuCalibration(bool on) override {
    switches.push_back(on ? "imu on" : "imu off");
    return on ? reply : 1;
  }
  bool StartOrientation() override {
    ++orientationStarts;
    return orientationStartsWork;
  }
  double GetHeading() override {
    // An exhausted queue yields NaN, which stands for no heading and cannot be mistaken for a real
    // angle.
    if (headings.empty()) return std::nan("");
    const double heading = headings.front();
    headings.pop_front();
    return heading;
  }
  bool GetOrientation(WQRM::AttitudeTriple& out) override {
    if (orientations.empty()) return false;
    out = orientations.front();
    orientations.pop_front();
    return true;
  }
};
