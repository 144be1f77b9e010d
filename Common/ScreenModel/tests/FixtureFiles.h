#pragma once
// The answers made once by PROJ, GeographicLib and Python that the point models' tests compare
// with (fixtures/README.md).

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ScreenModelsTest {

inline std::string Fixture(const std::string& name) { return std::string(YQ_SCREEN_MODELS_FIXTURES) + "/" + name; }

// The numbers of each non-comment line of a fixture.
inline std::vector<std::vector<double>> FixtureRows(const std::string& name) {
  std::vector<std::vector<double>> rows;
  std::ifstream in(Fixture(name));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::vector<double> row;
    double value;
    while (fields >> value) row.push_back(value);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace ScreenModelsTest
