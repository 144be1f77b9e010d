#pragma once
// Recorded-style vectors made with the tests' own encoders and checked once with external decoders
// (gpsdecode for RTCM 2 and RTCM 3); kept here as they stand so that a change of an encoder cannot
// silently change what the parsers are tested against.

namespace Fixtures {

// RTCM 2 stream of five messages: type 1 (station 17, no data words), type 16 "HI TEST!!" (three
// data words), type 1 (station 42, begins in inverted polarity), type 3 (four data words), type 1.
// Message lengths: 10, 25, 10, 30, 10 bytes.
constexpr const char* kRtcm2Stream =
    "66414262715B5A737F78"
    "59767F5D605B5A73794A52484941526A486A726C556F775E4F"
    "664142555B64654C4062"
    "597E7C6A6E5B5A737E7B774E5D655F664A4C614970434F7C5B4F7C70434E"
    "66414262715B5A737F78";

// RTCM 2 type 1, station 17, N = 0, sent in inverted polarity from the first word on.
constexpr const char* kRtcm2Inverted = "597E7D5D6B5B5A737F5D";

// RTCM 3 message 1005 (station 2003, L = 19) and 1029 (station 79, L = 12).
constexpr const char* kRtcm3Msg1005 = "D300133ED7D3020980E30A47FF0F3E9A9C23F6E0A23B5647AA";
constexpr const char* kRtcm3Msg1029 = "D3000C40504F7499BEE3082D52779C0C9A5A";

// The classic GGA example sentence.
constexpr const char* kGga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47";

}  // namespace Fixtures
