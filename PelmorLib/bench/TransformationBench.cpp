/*
 * Measures a complete transformation chain in both directions, the building of that chain from its
 * script, and a single conversion from Earth-centred to geodetic coordinates. The chain cases
 * create their object through the factory before the timed loop, so they measure conversion alone.
 * The reading case does the same creation inside the loop and measures that cost by itself.
 */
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
    // The tiny step gives each iteration a new input yet hardly moves the point: 100 million
    // iterations add 0.1 degree.
    lat += 1e-9;
  }
}
BENCHMARK(BM_ChainForward);

void BM_ChainInverse(benchmark::State& state) {
  std::unique_ptr<PelmorBase> chain(PelmorFactory::createUtf8(kScript));
  double y1, y2, y3;
  for (auto _ : state) {
    // The inverse starts from the chain's output end, so these are local grid coordinates and not
    // degrees.
    chain->inverse(1000.0, 2000.0, 410, y1, y2, y3);
    benchmark::DoNotOptimize(y1);
  }
}
BENCHMARK(BM_ChainInverse);

void BM_EarthCentredToGeodetic(benchmark::State& state) {
  const SpacialReferencing::PelmorGeodetic wgs84(6378137.0, 0.0033528106647474805, 0);
  // The start point lies near 49 degrees north, 7 degrees east. The step of 1e-6 m below is still
  // well above the resolution of a double of this size.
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
    // The chain is destroyed at the end of each iteration, so its destruction is timed as well.
    std::unique_ptr<PelmorBase> chain(PelmorFactory::createUtf8(kScript));
    benchmark::DoNotOptimize(chain.get());
  }
}
BENCHMARK(BM_ReadScript);

}  // namespace
