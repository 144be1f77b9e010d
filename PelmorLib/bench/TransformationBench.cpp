#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "PelmorLib/PelmorFactory.h"
#include "PelmorLib/PelmorGeodetic.h"

namespace {

using SpacialReferencing::PelmorBase;
using SpacialReferencing::PelmorFactory;

// Degrees in, a seven-parameter shift between two geodetic ends, a local grid out: the shape of
// the chain the program runs for every displayed coordinate.
const char* kScript =
    "<TRANSFORM_LIST><TRANSFORM>"
    "<MDL_UNIT_OF_MEASURE PAR_X_FACTOR=\"0.017453292519943295\" PAR_Y_FACTOR=\"0.017453292519943295\" "
    "PAR_Z_FACTOR=\"1\"/>"
    "<MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION PAR_X_AXIS_TRANSLATION=\"-582\" "
    "PAR_Y_AXIS_TRANSLATION=\"-105\" "
    "PAR_Z_AXIS_TRANSLATION=\"-414\" PAR_X_AXIS_ROTATION=\"5e-6\" PAR_Y_AXIS_ROTATION=\"1.7e-6\" "
    "PAR_Z_AXIS_ROTATION=\"-1.5e-5\" PAR_SCALE_DIFFERENCE=\"-8.3e-6\" PAR_SEMI_MAJOR_AXIS_SOURCE=\"6378137\" "
    "PAR_FLATTENING_SOURCE=\"0.0033528106647474807\" PAR_SEMI_MAJOR_AXIS_TARGET=\"6377397.155\" "
    "PAR_FLATTENING_TARGET=\"0.0033427731821747\"/>"
    "<MDL_GEODETIC_LOCALIZATION PAR_LATITUDE_OFFSET=\"0.84\" PAR_LONGITUDE_OFFSET=\"0.23\" "
    "PAR_SEMI_MAJOR_AXIS_SOURCE=\"6377397.155\" PAR_FLATTENING_SOURCE=\"0.0033427731821747\" "
    "PAR_SEMI_MAJOR_AXIS_TARGET=\"-1\" PAR_FLATTENING_TARGET=\"-1\"/>"
    "</TRANSFORM></TRANSFORM_LIST>";

void BM_ChainForward(benchmark::State& state) {
  std::unique_ptr<PelmorBase> chain(PelmorFactory::createUtf8(kScript));
  double lat = 48.2, y1, y2, y3;
  for (auto _ : state) {
    chain->forward(lat, 13.3, 410, y1, y2, y3);
    benchmark::DoNotOptimize(y1);
    lat += 1e-9;
  }
}
BENCHMARK(BM_ChainForward);

void BM_ChainInverse(benchmark::State& state) {
  std::unique_ptr<PelmorBase> chain(PelmorFactory::createUtf8(kScript));
  double y1, y2, y3;
  for (auto _ : state) {
    chain->inverse(1000.0, 2000.0, 410, y1, y2, y3);
    benchmark::DoNotOptimize(y1);
  }
}
BENCHMARK(BM_ChainInverse);

void BM_EarthCentredToGeodetic(benchmark::State& state) {
  const SpacialReferencing::PelmorGeodetic wgs84(6378137.0, 0.0033528106647474805, 0);
  double x = 4161185.164, lat, lon, h;
  for (auto _ : state) {
    wgs84.forward(x, 510929.293, 4790558.747, lat, lon, h);
    benchmark::DoNotOptimize(lat);
    x += 1e-6;
  }
}
BENCHMARK(BM_EarthCentredToGeodetic);

void BM_ReadScript(benchmark::State& state) {
  for (auto _ : state) {
    std::unique_ptr<PelmorBase> chain(PelmorFactory::createUtf8(kScript));
    benchmark::DoNotOptimize(chain.get());
  }
}
BENCHMARK(BM_ReadScript);

}  // namespace

namespace {

const char* kSevenParameters =
    "<MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION PAR_X_AXIS_TRANSLATION=\"-87\" PAR_Y_AXIS_TRANSLATION=\"-98\" "
    "PAR_Z_AXIS_TRANSLATION=\"-121\" PAR_SEMI_MAJOR_AXIS_SOURCE=\"6378388\" PAR_FLATTENING_SOURCE=\"0.0033670033670033669\" "
    "PAR_SEMI_MAJOR_AXIS_TARGET=\"6378137\" PAR_FLATTENING_TARGET=\"0.0033528106647474805\"/>";

// The shift alone, or chosen among `candidates` boxes of which only the last holds the point
// (the most box tests a point can cost), with the shift for everything else behind them.
std::string shiftScript(int candidates) {
  std::string steps = kSevenParameters;
  if (candidates > 0) {
    steps = "<SHIFT_BY_AREA>";
    for (int i = 0; i < candidates; ++i) {
      const bool holds = i + 1 == candidates;
      steps += std::string("<AREA_OF_USE SOUTH=\"") + (holds ? "0.6" : "-0.5") + "\" NORTH=\"" +
               (holds ? "0.8" : "-0.4") + "\" WEST=\"0\" EAST=\"0.1\">" + kSevenParameters + "</AREA_OF_USE>";
    }
    steps += std::string("<AREA_OF_USE>") + kSevenParameters + "</AREA_OF_USE></SHIFT_BY_AREA>";
  }
  return "<TRANSFORM_LIST><TRANSFORM>" + steps + "</TRANSFORM></TRANSFORM_LIST>";
}

// A seven-parameter shift between geodetic ends, alone (0) and chosen per point among 16 shifts
// as the ED50 pairs of the catalogue are.
void BM_ShiftByArea(benchmark::State& state) {
  std::unique_ptr<PelmorBase> chain(PelmorFactory::createUtf8(shiftScript(static_cast<int>(state.range(0))).c_str()));
  double lat = 0.7, y1, y2, y3;
  for (auto _ : state) {
    chain->forward(lat, 0.05, 100, y1, y2, y3);
    benchmark::DoNotOptimize(y1);
    lat += 1e-12;
  }
}
BENCHMARK(BM_ShiftByArea)->Arg(0)->Arg(1)->Arg(16);

}  // namespace
