// Damaged ".yq3d" model files: any bytes are read as the program reads a model file. A file the
// reader refuses gives one of its codes and leaves an empty model; a file it takes is written
// back, and that writing is read again into the very same bytes, so reading and writing agree.
#include "../FuzzCheck.h"

#include <numeric>
#include <vector>

#include "Surface/SurfaceModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SurfaceModel model;
  const int rc = model.LoadFromBytes(data, size);
  FUZZ_CHECK(rc >= SurfaceOk && rc <= SurfaceFormatError);
  if (rc != SurfaceOk) {
    FUZZ_CHECK(model.Count() == 0);
    return 0;
  }
  FUZZ_CHECK(model.defaultObject >= -1);
  std::vector<int> all(static_cast<size_t>(model.Count()));
  std::iota(all.begin(), all.end(), 0);
  const std::vector<unsigned char> first = model.SaveObjectsToBytes(all.data(), model.Count());
  if (model.Count() == 0) return 0;  // an empty file: nothing to write back
  SurfaceModel again;
  FUZZ_CHECK(again.LoadFromBytes(first.data(), first.size()) == SurfaceOk);
  FUZZ_CHECK(again.Count() == model.Count());
  FUZZ_CHECK(again.SaveObjectsToBytes(all.data(), again.Count()) == first);
  return 0;
}
