/*
 * Turns the receiver's current state into spectrum records and stores them through the map command
 * factory. A test is created first and its identifier handed back; each later measurement names
 * that identifier as its parent. Neither function reports whether the store command succeeded.
 */
#include "MapAccess/SpectrumRecording.h"

#include <ctime>
#include <cwchar>

#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ReceiverServices.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Text/TextConversion.h"

namespace MapAccess {

namespace {

using namespace _MapAnticorruptionLayer_;

// Channels 1 to 5: GPS L1, L2, L5, GLONASS L1, L2.
constexpr int kChannelSystem[5] = {1, 1, 1, 2, 2};
// Paired by index with kChannelSystem: index 3 holds system 2 and band 1, which is GLONASS L1.
constexpr int kChannelBand[5] = {1, 2, 4, 1, 2};

// Maps a system number to its bit in SatSys. Numbers 4, 6, 7 and 8 share bit 8; 5 and unknown
// numbers give 0.
int SystemBit(int system) {
  switch (system) {
    case 1:
      return 1;
    case 2:
      return 2;
    case 3:
      return 4;
    case 4:
    case 6:
    case 7:
    case 8:
      return 8;
    default:
      return 0;
  }
}

bool Execute(const MapCommandPtr& command) { return ExecuteMapCommand(command); }

}  // namespace

void CreateSpectrumTest(GUID& testId) {
  const std::wstring title = Settings::GetObjectById("Stng/Gnss/Spectrum/Title")->GetValue();
  const std::wstring receiverName = Settings::GetObjectById("Stng/Gnss/ReceiverName")->GetValue();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The reentrant form fills a local structure instead of the static one that localtime shares
  // between callers.
  localtime_r(&now, &local);
  CreateSpectrumTest(testId, title, receiverName, TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec});
}

void CreateSpectrumTest(GUID& testId, const std::wstring& title, const std::wstring& receiverName,
                        const TimeOfDay& now) {
  SpectrumTestObject test;
  // Six digits and the terminator need seven places. 9:05:07 becomes 090507, and the zero padding
  // keeps names of one day in time order.
  wchar_t clock[8] = {};
  std::swprintf(clock, 8, L"%02d%02d%02d", now.hours, now.minutes, now.seconds);
  test.Name.Set(title + L"_" + clock);
  IReceiverServices* receiver = GetReceiverServices();
  // Without a receiver the identification is stored as an empty text and the test is still
  // created.
  test.RCVID.Set(Util::Utf8ToWide(receiver != nullptr ? receiver->Identification() : std::string()));
  test.RCVName.Set(receiverName);
  // The identifier is made here, before the command runs, so testId can be filled even when there
  // is no factory.
  test.ID.GenerateNew();
  if (auto factory = GetMapCommandFactory()) Execute(factory->GetSpectrumCommands()->AddSpectrumTest_CurMap(test));
  testId = ToGuid(test.ID.Value);
}

void RecordSpectrumMeasurement(const GUID& testId) {
  const uuid id = ToUuid(testId);
  if (id.is_nil()) return;
  IReceiverServices* receiver = GetReceiverServices();
  if (receiver == nullptr) return;
  const auto snapshot = receiver->SpectrumSnapshot();
  const auto statistics = receiver->Statistics();
  // One source is enough; the fields of the missing one keep their defaults.
  if (!snapshot && !statistics) return;

  SpectrumMeas meas;
  meas.TestID.Set(id);
  if (snapshot) {
    meas.AntConnection.Set(snapshot->internalAntenna ? _DB_Specs_::e_InternalAntenna : _DB_Specs_::e_ExternalAntenna);
    meas.CableLength.Set(snapshot->cableLength);
    meas.CableName.Set(snapshot->cableName);
    // One bit per interference source: flags of 33 (32 + 1) set UHF and ComBoard and clear the
    // other four.
    const unsigned flags = snapshot->flags;
    meas.InbandInt.Set((flags & 16u) != 0);
    meas.UHF.Set((flags & 32u) != 0);
    meas.ComBoard.Set((flags & 1u) != 0);
    meas.Bluetooth.Set((flags & 2u) != 0);
    meas.WiFi.Set((flags & 4u) != 0);
    meas.GSM.Set((flags & 8u) != 0);
  }
  std::vector<SpectrumMeasChannel> channels;
  // Five rows are written whatever was available, each with its system and band; without
  // statistics the signal values stay 0.
  for (int i = 0; i < 5; ++i) {
    SpectrumMeasChannel channel;
    channel.SatSys = SystemBit(kChannelSystem[i]);
    channel.FrqBand = kChannelBand[i];
    if (snapshot) {
      channel.AGC_Nom = snapshot->channels[i].nominal;
      channel.AGC_Meas = snapshot->channels[i].measured;
      channel.AGC_RMS = snapshot->channels[i].rms;
    }
    if (statistics) {
      const auto& s = statistics->channels[i];
      channel.C_SNR = s.ca.snr;
      channel.C_RMS = s.ca.rms;
      channel.C_SATS = s.ca.satellites;
      channel.P_SNR = s.p.snr;
      channel.P_RMS = s.p.rms;
      channel.P_SATS = s.p.satellites;
    }
    channels.push_back(channel);
  }
  meas.Channels.Set(channels);
  if (auto factory = GetMapCommandFactory()) Execute(factory->GetSpectrumCommands()->AddSpectrumMeas_CurMap(meas));
}

}  // namespace MapAccess
