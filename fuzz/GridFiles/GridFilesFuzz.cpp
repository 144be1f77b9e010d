// Every grid-file reader of PelmorLib over any file: the datum-shift grids (NTv2, NADCON), the
// height grids (VERTCON, the geoid grids, EGM96, the US geoids), the two-component shift models
// and the Romanian quasi-geoid. A file is read or refused; a transformation on it answers or fails,
// never a fault, and whatever fails leaves the copied inputs or NaN.
#include "../FuzzCheck.h"
#include "../FuzzScratchFolder.h"

#include "PelmorLib/PelmorBase.h"
#include "PelmorLib/PelmorFactory.h"
#include "PelmorLib/PelmorGeodetic2dDigitalModel.h"
#include "PelmorLib/PelmorGeographic3dGeoid.h"
#include "PelmorLib/PelmorGeographic3dToGravityrelatedheightEgm.h"
#include "PelmorLib/PelmorGeographic3dToGravityrelatedheightUs.h"
#include "PelmorLib/PelmorGrid2dDigitalModel.h"
#include "PelmorLib/PelmorGridGeoid.h"
#include "PelmorLib/PelmorNadcon.h"
#include "PelmorLib/PelmorNtv2.h"
#include "PelmorLib/PelmorRomanianQgeoid.h"
#include "PelmorLib/PelmorVertcon.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int kReaders = 10;

// One folder per process, the data folder of every reader (given with its separator: the readers
// put the name straight after it).
const std::string& Folder() {
  static const FuzzScratchFolder folder("yq-grid-fuzz");
  static const bool readersPointed =
      (SpacialReferencing::PelmorBase::SetDataPathUtf8((folder.Path() + "/").c_str()), true);
  (void)readersPointed;
  return folder.Path();
}

void Write(const std::string& name, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(Folder() + "/" + name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::unique_ptr<SpacialReferencing::PelmorBase> Make(int reader) {
  using namespace SpacialReferencing;
  switch (reader) {
    case 0:
      return std::make_unique<PelmorNtv2>("g.gsb");
    case 1:
      return std::make_unique<PelmorNadcon>("g.las", "g.los");
    case 2:
      return std::make_unique<PelmorVertcon>("g.94");
    case 3:
      return std::make_unique<PelmorGridGeoid>("g.geo");
    case 4:
      return std::make_unique<PelmorGeographic3dGeoid>("g.geo");
    case 5:
      return std::make_unique<PelmorGeographic3dToGravityrelatedheightEgm>("g.egm");
    case 6:
      return std::make_unique<PelmorGeographic3dToGravityrelatedheightUs>("g.bin");
    case 7:
      return std::make_unique<PelmorGrid2dDigitalModel>("g.dgm");
    case 8:
      return std::make_unique<PelmorGeodetic2dDigitalModel>("g.dgm", 0.0, 0.0);
    default:
      return std::make_unique<PelmorRomanianQgeoid>("g.geo");
  }
}

// What a failed call leaves: a copy of its inputs, or NaN in all three outputs.
bool FailedCleanly(const double in[3], const double out[3]) {
  const bool copied = out[0] == in[0] && out[1] == in[1] && out[2] == in[2];
  return copied || (std::isnan(out[0]) && std::isnan(out[1]) && std::isnan(out[2]));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int reader = data[0] % kReaders;
  const std::uint8_t* file = data + 1;
  const std::size_t length = size - 1;
  if (reader == 1) {
    // The two NADCON files: the first half the latitude shifts, the rest the longitude shifts.
    Write("g.las", file, length / 2);
    Write("g.los", file + length / 2, length - length / 2);
  } else {
    static const char* const kNames[kReaders] = {"g.gsb", "",      "g.94",  "g.geo", "g.geo",
                                                 "g.egm", "g.bin", "g.dgm", "g.dgm", "g.geo"};
    Write(kNames[reader], file, length);
  }
  {
    const std::unique_ptr<SpacialReferencing::PelmorBase> model = Make(reader);
    // Points inside and outside any grid, the poles and the antimeridian among them.
    static const double kPoints[][2] = {
        {0.9, 0.2},  {0.6, -1.4}, {-0.5, 3.1}, {1.5707963267948966, 0.0}, {0.0, 3.141592653589793},
        {0.87, 0.12}};
    const std::unique_ptr<SpacialReferencing::PelmorBase> copy(model->clone());
    for (const auto& point : kPoints) {
      const double in[3] = {point[0], point[1], 100.0};
      double out[3] = {0, 0, 0};
      if (!model->forward(in[0], in[1], in[2], out[0], out[1], out[2])) FUZZ_CHECK(FailedCleanly(in, out));
      double back[3] = {0, 0, 0};
      if (!model->inverse(in[0], in[1], in[2], back[0], back[1], back[2]))
        FUZZ_CHECK(FailedCleanly(in, back));
      copy->forward(in[0], in[1], in[2], out[0], out[1], out[2]);
    }
  }
  // A file rewritten under the same name must be read afresh for the next input.
  SpacialReferencing::PelmorFactory::ClearMapFileList();
  return 0;
}
