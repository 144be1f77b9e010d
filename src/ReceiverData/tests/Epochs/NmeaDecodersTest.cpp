// NMEA field conversions and sentence decoders, anchored on what gpsdecode read from the same
// sentences.

#include <gtest/gtest.h>

#include <cmath>

#include "ReceiverData/Nmea/NmeaFields.h"
#include "ReceiverData/Nmea/NmeaParser.h"
#include "ReceiverSupport/EpochEncoders.h"
#include "ReceiverSupport/NmeaFixtures.h"

namespace {

using WQRM::NmeaParser;

NmeaParser::Sentence S(const std::string& text) { return NmeaParser::Sentence(text.begin(), text.end()); }
NmeaParser::Sentence Encoded(const std::string& text) { return S(EpochEncoders::Sentence(text)); }

TEST(NmeaFields, Splitting) {
  struct {
    const char* bytes;
    const char* separators;
    std::vector<std::string> fields;
  } cases[] = {
      {"a,,b*", ",*", {"a", "", "b", ""}},
      {"", ",", {""}},
      {"x*y,z", ",", {"x*y", "z"}},
  };
  for (const auto& c : cases) {
    WQRM::NmeaFieldList fields;
    WQRM::SplitNmeaFields(c.bytes, c.separators, fields);
    EXPECT_EQ(fields, c.fields) << c.bytes;
  }
}

TEST(NmeaFields, NumbersTimesDatesAngles) {
  EXPECT_EQ(WQRM::NmeaFieldToInt("12ab"), 12);
  EXPECT_EQ(WQRM::NmeaFieldToInt(""), 0);
  EXPECT_TRUE(std::isnan(WQRM::NmeaFieldToReal("")));

  SYSTEMTIME t{};
  t.wYear = 1999;
  ASSERT_TRUE(WQRM::ParseNmeaTime("123519.25", t));
  EXPECT_EQ(t.wHour, 12);
  EXPECT_EQ(t.wMinute, 35);
  EXPECT_EQ(t.wSecond, 19);
  EXPECT_EQ(t.wMilliseconds, 250);
  EXPECT_EQ(t.wYear, 1999);  // a time leaves the date alone
  ASSERT_TRUE(WQRM::ParseNmeaTime("000000.29", t));
  EXPECT_EQ(t.wMilliseconds, 290);  // rounded, not cut to 289
  EXPECT_FALSE(WQRM::ParseNmeaTime("123519", t));
  EXPECT_FALSE(WQRM::ParseNmeaTime("123519.250", t));
  // Nine characters that are not hhmmss.ss: exponents and infinities would overflow the seconds.
  t = SYSTEMTIME{};
  for (const char* field : {"000001e10", "0001.9e36", "0000inf.0", "0000-1.00", "12 519.25", "1235190.2"}) {
    EXPECT_FALSE(WQRM::ParseNmeaTime(field, t)) << field;
  }
  EXPECT_EQ(t.wHour, 0);

  bool ok = false;
  WQRM::ParseNmeaDate("010100", t, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(t.wYear, 2000);
  EXPECT_EQ(t.wMonth, 1);
  EXPECT_EQ(t.wDay, 1);
  WQRM::ParseNmeaDate("01010", t, ok);
  EXPECT_FALSE(ok);

  EXPECT_NEAR(WQRM::ParseNmeaAngle("4807.038", 2, ok), 48.1173, 1e-12);
  EXPECT_TRUE(ok);
  EXPECT_NEAR(WQRM::ParseNmeaAngle("01131.000", 3, ok), 11.516666666666667, 1e-12);
  EXPECT_EQ(WQRM::ParseNmeaAngle("", 2, ok), 0.0);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(std::isnan(WQRM::ParseNmeaAngle("48", 2, ok)));
  EXPECT_TRUE(ok);
  WQRM::ParseNmeaAngle("4", 2, ok);
  EXPECT_FALSE(ok);
}

TEST(NmeaDecoders, GgaAndRmcAsGpsdecodeReadThem) {
  WQRM::NmeaGgaData gga;
  ASSERT_EQ(NmeaParser::ParseGga(S(NmeaFixtures::kGgaA), gga), 1);
  EXPECT_NEAR(gga.latitude, 48.1173, 1e-9);
  EXPECT_NEAR(gga.longitude, 11.516666667, 1e-9);
  EXPECT_EQ(gga.latitudeHemisphere, 'N');
  EXPECT_NEAR(gga.altitude + gga.geoidSeparation, 592.3, 1e-9);
  EXPECT_EQ(gga.fixQuality, 4);
  EXPECT_EQ(gga.satellitesUsed, 8);
  EXPECT_DOUBLE_EQ(gga.correctionAge, 1.5);
  EXPECT_EQ(gga.stationId, 31);
  EXPECT_EQ(gga.time.wHour, 12);
  EXPECT_EQ(gga.time.wMilliseconds, 250);

  WQRM::NmeaGgaData south;
  ASSERT_EQ(NmeaParser::ParseGga(S(NmeaFixtures::kGgaB), south), 1);
  EXPECT_NEAR(south.latitude, 33.8539, 1e-9);
  EXPECT_EQ(south.latitudeHemisphere, 'S');
  EXPECT_NEAR(south.longitude, 151.20575, 1e-9);
  EXPECT_EQ(south.longitudeHemisphere, 'W');
  EXPECT_NEAR(south.altitude + south.geoidSeparation, -8.5, 1e-9);
  EXPECT_TRUE(std::isnan(south.correctionAge));

  WQRM::NmeaRmcData rmc;
  ASSERT_EQ(NmeaParser::ParseRmc(S(NmeaFixtures::kRmcA), rmc), 1);
  EXPECT_NEAR(rmc.speed * 1852.0 / 3600.0, 11.524, 1e-3);
  EXPECT_DOUBLE_EQ(rmc.course, 84.4);
  EXPECT_DOUBLE_EQ(rmc.magneticVariation, 3.1);
  EXPECT_EQ(rmc.variationDirection, 'W');
  EXPECT_EQ(rmc.time.wYear, 2024);
  EXPECT_EQ(rmc.time.wMonth, 3);
  EXPECT_EQ(rmc.time.wDay, 23);
  EXPECT_EQ(rmc.mode, 'A');

  WQRM::NmeaRmcData old;
  ASSERT_EQ(NmeaParser::ParseRmc(
                Encoded("GPRMC,123519.00,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W,A"), old),
            1);
  EXPECT_EQ(old.time.wYear, 2094);  // the century is always 2000
}

TEST(NmeaDecoders, GsvAndGsaAsGpsdecodeReadThem) {
  WQRM::NmeaGsvData first;
  ASSERT_EQ(NmeaParser::ParseGsv(S(NmeaFixtures::kGsv1A), first), 1);
  EXPECT_EQ(first.sentenceCount, 2);
  EXPECT_EQ(first.sentenceNumber, 1);
  EXPECT_EQ(first.satellitesInView, 8);
  ASSERT_EQ(first.satellites.size(), 4u);
  EXPECT_EQ(first.satellites[0].number, 1);
  EXPECT_EQ(first.satellites[0].elevation, 40);
  EXPECT_EQ(first.satellites[0].azimuth, 83);
  EXPECT_EQ(first.satellites[0].snr, 46);

  WQRM::NmeaGsvData b;
  ASSERT_EQ(NmeaParser::ParseGsv(S(NmeaFixtures::kGsvB), b), 1);
  ASSERT_EQ(b.satellites.size(), 2u);
  EXPECT_EQ(b.satellites[0].snr, 0);
  EXPECT_EQ(b.satellites[1].elevation, -3);
  EXPECT_EQ(b.satellites[1].azimuth, 359);

  WQRM::NmeaGsvData three;
  ASSERT_EQ(NmeaParser::ParseGsv(Encoded("GPGSV,1,1,03,01,10,100,30,02,20,200,31,03,30,300,32"), three), 1);
  EXPECT_EQ(three.satellites.size(), 3u);
  WQRM::NmeaGsvData none;
  ASSERT_EQ(NmeaParser::ParseGsv(Encoded("GPGSV,1,1"), none), 1);
  EXPECT_TRUE(none.satellites.empty());

  WQRM::NmeaGsaData gsa;
  ASSERT_EQ(NmeaParser::ParseGsa(S(NmeaFixtures::kGsaA), gsa), 1);
  ASSERT_EQ(NmeaParser::ParseGsa(S(NmeaFixtures::kGsaB), gsa), 1);
  EXPECT_EQ(gsa.satellites.size(), 12u);
  EXPECT_EQ(gsa.satellites[0], 5);
  EXPECT_DOUBLE_EQ(gsa.pdop, 3.0);
  EXPECT_DOUBLE_EQ(gsa.hdop, 1.2);
  EXPECT_DOUBLE_EQ(gsa.vdop, 2.7);
}

TEST(NmeaDecoders, OtherTypes) {
  WQRM::NmeaGllData gll;
  ASSERT_EQ(NmeaParser::ParseGll(Encoded("GPGLL,4916.45,N,12311.12,W,225444.00,A,A"), gll), 1);
  EXPECT_NEAR(gll.latitude, 49.274166666666666, 1e-12);
  EXPECT_EQ(gll.longitudeHemisphere, 'W');
  EXPECT_EQ(gll.mode, 'A');
  EXPECT_EQ(gll.time.wSecond, 44);

  WQRM::NmeaVtgData vtg;
  ASSERT_EQ(NmeaParser::ParseVtg(Encoded("GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,A"), vtg), 1);
  EXPECT_DOUBLE_EQ(vtg.magneticCourse, 34.4);
  EXPECT_DOUBLE_EQ(vtg.speedKmh, 10.2);

  WQRM::NmeaZdaData zda;
  ASSERT_EQ(NmeaParser::ParseZda(Encoded("GPZDA,201530.00,04,07,2002,-3,30"), zda), 1);
  EXPECT_EQ(zda.time.wYear, 2002);
  EXPECT_EQ(zda.time.wMonth, 7);
  EXPECT_EQ(zda.time.wDay, 4);
  EXPECT_EQ(zda.time.wHour, 20);
  EXPECT_EQ(zda.zoneHours, -3);
}

TEST(NmeaDecoders, Refusals) {
  WQRM::NmeaGgaData gga;
  // No fix: empty position with its hemisphere characters decodes as 0, 0.
  ASSERT_EQ(NmeaParser::ParseGga(Encoded("GPGGA,123519.00,,N,,E,0,,,,M,,M,,"), gga), 1);
  EXPECT_EQ(gga.latitude, 0.0);
  EXPECT_EQ(gga.satellitesUsed, 0);
  EXPECT_TRUE(std::isnan(gga.hdop));

  struct {
    const char* text;
    int (*decode)(const NmeaParser::Sentence&);
  } refused[] = {
      {"GPGGA,123519.00,,,,,0,,,,M,,M,,",
       [](const NmeaParser::Sentence& s) {
         WQRM::NmeaGgaData d;
         return NmeaParser::ParseGga(s, d);
       }},
      {"GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,",
       [](const NmeaParser::Sentence& s) {
         WQRM::NmeaGgaData d;
         return NmeaParser::ParseGga(s, d);
       }},
      {"GPGGA,123519.00,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,,extra",
       [](const NmeaParser::Sentence& s) {
         WQRM::NmeaGgaData d;
         return NmeaParser::ParseGga(s, d);
       }},
      // An older RMC without the mode field, and one without the variation direction.
      {"GPRMC,123519.00,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W",
       [](const NmeaParser::Sentence& s) {
         WQRM::NmeaRmcData d;
         return NmeaParser::ParseRmc(s, d);
       }},
      {"GPRMC,123519.00,A,4807.038,N,01131.000,E,022.4,084.4,230394,,,A",
       [](const NmeaParser::Sentence& s) {
         WQRM::NmeaRmcData d;
         return NmeaParser::ParseRmc(s, d);
       }},
      {"GPGLL,4916.45,N,12311.12,W,225444.00,A",
       [](const NmeaParser::Sentence& s) {
         WQRM::NmeaGllData d;
         return NmeaParser::ParseGll(s, d);
       }},
      {"GPZDA,201530,04,07,2002,00,00",
       [](const NmeaParser::Sentence& s) {
         WQRM::NmeaZdaData d;
         return NmeaParser::ParseZda(s, d);
       }},
      {"GPGSV",
       [](const NmeaParser::Sentence& s) {
         WQRM::NmeaGsvData d;
         return NmeaParser::ParseGsv(s, d);
       }},
  };
  for (const auto& c : refused) EXPECT_EQ(c.decode(Encoded(c.text)), 0) << c.text;
}

}  // namespace
