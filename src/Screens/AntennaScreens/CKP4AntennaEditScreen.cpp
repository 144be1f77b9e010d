// Screen 255 "Edit Antenna": the staged values of the chosen user antenna, written back to its
// file on "Apply". The file is replaced in one step, so a failed write keeps the old antenna.

#include "Screens/AntennaScreens/AntennaScreenRegistration.h"
#include "Screens/AntennaScreens/UserAntennaScreen.h"

namespace {

class CKP4AntennaEditScreen : public UserAntennaScreen {
 public:
  explicit CKP4AntennaEditScreen(const ScreenCreateArgs& args)
      : UserAntennaScreen(args, L"Edit Antenna", L"Measure Point Height") {}

  bool StoreAntenna() override { return WriteStaged(true); }
};

[[maybe_unused]] const bool registered =
    AntennaScreens::RegisterSettingsScreen<CKP4AntennaEditScreen>(255, L"Edit Antenna");

}  // namespace
