#pragma once
// NMEA sentences with the values gpsd's gpsdecode (3.22, `gpsdecode -j`) gave for them, run once
// and kept here. Each set was fed as one reporting cycle (RMC, GGA, GSA, GSV...) repeated, then one
// later RMC and GGA to close the cycle; the TPV and SKY reports of that run are summarised below.

namespace NmeaFixtures {

// Set A. TPV: lat 48.117300000, lon 11.516666667, altHAE 592.3, altMSL 545.4, track 84.4,
// magvar -3.1, speed 11.524 m/s, status 3 (RTK fixed), dgpsAge 1.5, dgpsSta 31.
// SKY: pdop 2.50, hdop 0.90, vdop 2.10, nSat 8; PRN 70 -> GLONASS svid 6, 80 -> GLONASS 16,
// 33 -> SBAS 120, 193 -> QZSS; 1, 2, 12, 14 GPS; PRN 1 el 40 az 83 ss 46.
constexpr const char* kRmcA = "$GPRMC,123519.25,A,4807.038,N,01131.000,E,022.4,084.4,230324,003.1,W,A*25";
constexpr const char* kGgaA = "$GPGGA,123519.25,4807.038,N,01131.000,E,4,08,0.9,545.4,M,46.9,M,1.5,0031*43";
constexpr const char* kGsaA = "$GPGSA,A,3,01,02,12,14,,,,,,,,,2.5,1.3,2.1*31";
constexpr const char* kGsv1A = "$GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75";
constexpr const char* kGsv2A = "$GPGSV,2,2,08,70,30,120,40,80,10,200,35,33,45,180,38,193,60,090,44*48";

// Set B. TPV: lat -33.853900000, lon -151.205750000, altHAE -8.5, altMSL 12.0, track 271.0,
// magvar 11.2, speed 0.257 m/s, status 2 (DGPS), time 2024-12-31T00:00:00.500Z of the closing GGA.
// SKY: pdop 3.00, hdop 1.20, vdop 2.70, nSat 2; PRN 5 el 85 az 0 ss 0; PRN 7 el -3 az 359 ss 20.
constexpr const char* kRmcB = "$GPRMC,235959.50,A,3351.234,S,15112.345,W,000.5,271.0,311224,011.2,E,D*3A";
constexpr const char* kGgaB = "$GPGGA,235959.50,3351.234,S,15112.345,W,2,10,1.2,12.0,M,-20.5,M,,*7A";
constexpr const char* kGsaB = "$GPGSA,A,3,05,07,,,,,,,,,,,3.0,1.2,2.7*35";
constexpr const char* kGsvB = "$GPGSV,1,1,02,05,85,000,,07,-3,359,20*67";

}  // namespace NmeaFixtures
