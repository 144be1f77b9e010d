// Build step: writes the cursor marker models into the folder given as the only argument.
#include <cstdio>
#include <string>

#include "Surface/SurfaceMarkerModels.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: MakeMarkerModels FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  if (MakeArrowModel().Save(folder + "/arrow.yq3d") != SurfaceOk ||
      MakeBladeModel().Save(folder + "/blade.yq3d") != SurfaceOk) {
    std::fprintf(stderr, "cannot write the marker models into %s\n", folder.c_str());
    return 1;
  }
  return 0;
}
