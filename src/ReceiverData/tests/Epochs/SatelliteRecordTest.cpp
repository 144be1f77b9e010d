// Satellite identity from the receiver's index, carrier frequencies, Doppler correction, status
// tests and recycling.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "ReceiverData/Epochs/EpochRecord.h"
#include "ReceiverData/Epochs/NmeaSatelliteNumbering.h"
#include "ReceiverData/Epochs/SatelliteRecord.h"

namespace {

using WQRM::SatelliteRecord;

TEST(SatelliteRecord, SystemFromIndex) {
  struct {
    int index;
    int system;
    int number;
    int channel;
  } cases[] = {
      {0, 1, 0, 0},     {37, 1, 37, 0},   {38, 2, 255, -7}, {70, 2, 255, 25}, {71, 3, 1, 0},
      {119, 3, 49, 0},  {120, 7, 120, 0}, {124, 7, 124, 0}, {121, 4, 121, 0}, {135, 6, 135, 0},
      {138, 6, 138, 0}, {139, 0, 139, 0}, {193, 8, 193, 0}, {198, 0, 198, 0},
  };
  for (const auto& c : cases) {
    SatelliteRecord s;
    s.SetIndex(c.index);
    EXPECT_EQ(s.GetSystem(), c.system) << c.index;
    EXPECT_EQ(s.GetIndex(), c.index);
    EXPECT_EQ(s.GetNumber(), c.number) << c.index;
    EXPECT_EQ(s.GetFrequencyChannel(), c.channel) << c.index;
    EXPECT_EQ(s.IsSbas(), c.system == 4 || c.system == 6 || c.system == 7);
  }
}

TEST(SatelliteRecord, NmeaNumbersFollowNmeaNumbering) {
  struct {
    int number;
    int system;
    int gnssNumber;  // GPS/SBAS/QZSS number or GLONASS slot
  } cases[] = {
      {1, 1, 1},  {32, 1, 32}, {33, 7, 120}, {46, 6, 133},  {34, 4, 121},  {64, 4, 151},  {65, 2, 1},
      {70, 2, 6}, {80, 2, 16}, {96, 2, 32},  {193, 8, 193}, {131, 4, 131}, {100, 0, 100},
  };
  for (const auto& c : cases) {
    SatelliteRecord s;
    WQRM::SetNmeaSatelliteNumber(s, c.number);
    EXPECT_EQ(s.GetSystem(), c.system) << c.number;
    EXPECT_EQ(s.GetNumber(), c.gnssNumber) << c.number;
  }
  SatelliteRecord glonass;
  WQRM::SetNmeaSatelliteNumber(glonass, 70);
  EXPECT_TRUE(std::isnan(glonass.GetFrequencies()[0]));  // channel unknown from NMEA
}

TEST(SatelliteRecord, Frequencies) {
  SatelliteRecord glonass;
  glonass.SetIndex(38);
  EXPECT_EQ(glonass.GetFrequencies()[0], 1598062500.0);
  EXPECT_EQ(glonass.GetFrequencies()[1], 1242937500.0);
  EXPECT_TRUE(std::isnan(glonass.GetFrequencies()[2]));
  EXPECT_EQ(glonass.GetNumber(), 255);

  SatelliteRecord galileo;
  galileo.SetIndex(80);
  EXPECT_EQ(galileo.GetFrequencies()[0], 1575420000.0);
  EXPECT_TRUE(std::isnan(galileo.GetFrequencies()[1]));
  EXPECT_EQ(galileo.GetFrequencies()[2], 1176450000.0);

  for (int index : {193, 150}) {
    SatelliteRecord s;
    s.SetIndex(index);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isnan(s.GetFrequencies()[i])) << index;
  }
}

TEST(SatelliteRecord, DopplerCorrectedForClockDrift) {
  WQRM::EpochRecordPtr record = WQRM::EpochRecord::Acquire();
  const float drift = 2.5e-7f;
  std::uint32_t word = 0;
  std::memcpy(&word, &drift, 4);
  record->TimeRecord().clockWords[0] = word;
  WQRM::SatellitePtr gps = SatelliteRecord::Acquire();
  gps->SetIndex(5);
  const double dopplers[] = {1000.5, 0.0, std::nan(""), -20.0, 5.0};
  for (int i = 0; i < 5; ++i) gps->SetDoppler(i, dopplers[i]);
  record->AddSatellite(gps);
  const double d = drift;
  const double* corrected = gps->GetCorrectedDopplers();
  EXPECT_DOUBLE_EQ(corrected[0], 1000.5 - 1575420000.0 * d);
  EXPECT_EQ(corrected[1], 0.0);
  EXPECT_TRUE(std::isnan(corrected[2]));
  EXPECT_DOUBLE_EQ(corrected[3], -20.0 - 1227600000.0 * d);
  EXPECT_DOUBLE_EQ(corrected[4], 5.0 - 1176450000.0 * d);
}

TEST(SatelliteRecord, StatusTests) {
  SatelliteRecord s;
  struct {
    int status;
    bool accepted;
    bool used;
  } cases[] = {{6, false, false}, {10, false, false}, {3, true, true},  {44, true, false},
               {45, true, true},  {62, true, true},   {63, true, false}};
  for (const auto& c : cases) {
    s.SetStatus(static_cast<std::uint8_t>(c.status));
    EXPECT_EQ(s.IsStatusAccepted(), c.accepted) << c.status;
    EXPECT_EQ(s.IsUsed(), c.used) << c.status;
  }
  bool flags[5];
  s.SetStatus('7');
  s.GetUsedSignals(flags);
  EXPECT_TRUE(flags[0] && flags[3] && !flags[1] && !flags[2] && !flags[4]);
  s.SetStatus('9');
  s.GetUsedSignals(flags);
  EXPECT_TRUE(flags[1] && flags[2] && !flags[0] && !flags[3]);
}

TEST(SatelliteRecord, ComesBackFromThePoolEmpty) {
  SatelliteRecord* address = nullptr;
  {
    WQRM::SatellitePtr s = SatelliteRecord::Acquire();
    address = s.get();
    s->SetIndex(40);
    s->SetSignalWord(2, 77);
    s->SetCn0(0, 40);
    s->SetKind(0);
    s->GetFrequencies();
  }
  WQRM::SatellitePtr again = SatelliteRecord::Acquire();
  EXPECT_EQ(again.get(), address);
  EXPECT_EQ(again->GetReferenceCount(), 1);
  EXPECT_EQ(again->GetSystem(), 0);
  EXPECT_EQ(again->GetIndex(), 32767);
  EXPECT_EQ(again->GetSignalWords()[2], -1);
  EXPECT_EQ(again->GetCn0()[0], 255);
  EXPECT_EQ(again->GetKind(), 1);
  EXPECT_EQ(again->GetElevation(), 127);
  EXPECT_EQ(again->GetAzimuth(), 0xFFFF);
  EXPECT_TRUE(std::isnan(again->GetFrequencies()[0]));
}

TEST(SatelliteRecord, AReleaseBelowZeroResetsAndRecyclesAgain) {
  auto& pool = WQRM::SatelliteRecordPool::Instance();
  SatelliteRecord* s = SatelliteRecord::Acquire().detach();
  const std::size_t before = pool.GetRecycledCount();
  EXPECT_EQ(s->Release(), 0);
  EXPECT_EQ(pool.GetRecycledCount(), before + 1);
  s->SetIndex(40);
  EXPECT_EQ(s->Release(), 0);  // one release too many
  EXPECT_EQ(s->GetReferenceCount(), 0);
  EXPECT_EQ(s->GetIndex(), 32767);
  EXPECT_EQ(pool.GetRecycledCount(), before + 2);
  {
    // The pool now holds the object twice: taking both and dropping them puts it back once.
    WQRM::SatellitePtr a = SatelliteRecord::Acquire();
    WQRM::SatellitePtr b = SatelliteRecord::Acquire();
    EXPECT_EQ(a.get(), s);
    EXPECT_EQ(b.get(), s);
  }
  EXPECT_EQ(pool.GetRecycledCount(), before + 1);
}

}  // namespace
