#pragma once
// Spectrum tests: a test holds measurements, a measurement holds one row per channel. The writers
// of tests and measurements store their lists whatever the lists' states.

#include <string>
#include <vector>

#include <boost/uuid/uuid.hpp>

#include "MapAccess/Object.h"

namespace _MapAnticorruptionLayer_ {

// One channel row of a measurement; plain data without states.
struct SpectrumMeasChannel {
  boost::uuids::uuid MeasID{};
  int SatSys = 0;   // bit: 1 GPS, 2 GLONASS, 4 and 8 further systems
  int FrqBand = 0;  // bit: 1 L1, 2 L2, 4 L5
  double AGC_Nom = 0.0;
  double AGC_Meas = 0.0;
  double AGC_RMS = 0.0;
  double C_SNR = 0.0;
  double C_RMS = 0.0;
  int C_SATS = 0;
  double P_SNR = 0.0;
  double P_RMS = 0.0;
  int P_SATS = 0;
  // bit 0 AGC valid, bit 1 C/A valid, bit 2 P valid
  int DataFlags = 0;
};

class SpectrumMeas : public Object {
 public:
  // The channel list is always written, so a new measurement carries it as given.
  SpectrumMeas() { Channels.State = Assigned; }
  DBRecord<std::vector<SpectrumMeasChannel>> Channels;
  DBRecord<_DB_Specs_::EAntennaConnection> AntConnection;
  DBRecord<std::wstring> AntID;
  DBRecord<std::wstring> CableName;
  DBRecord<double> CableLength;
  ObjectID TestID;
  DBRecord<int> ElevMask;
  DBRecord<int> SampleCount;
  DBRecord<double> AGS;
  DBRecord<bool> InbandInt;
  DBRecord<bool> UHF;
  DBRecord<bool> ComBoard;
  DBRecord<bool> Bluetooth;
  DBRecord<bool> WiFi;
  DBRecord<bool> GSM;
};

class SpectrumTestObject : public Object {
 public:
  // The measurement list is always written, so a new test carries it as given.
  SpectrumTestObject() { Measurements.State = Assigned; }
  DBRecord<std::vector<SpectrumMeas>> Measurements;
  DBRecord<std::wstring> RCVName;
  DBRecord<std::wstring> RCVID;
};

}  // namespace _MapAnticorruptionLayer_
