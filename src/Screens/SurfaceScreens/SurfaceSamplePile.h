#pragma once
// A reproducible heap of surveyed points for the gallery and the tests: n points on and inside a
// cone 20 m across and 6 m high near 47 N 15 E, as WGS-84 earth-centred X, Y, Z.
#include <vector>

std::vector<double> MakeSurfaceSamplePile(int n);
