// Screen 255 "Edit Antenna": the staged values of the chosen user antenna, written back to its
// file on "Apply". The file is replaced in one step, so a failed write keeps the old antenna.

#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/AntennaScreens/UserAntennaScreen.h"

namespace {

class CKP4AntennaEditScreen : public UserAntennaScreen {
 public:
  explicit CKP4AntennaEditScreen(const ScreenCreateArgs& args)
      : UserAntennaScreen(args, L"Edit Antenna", L"Measure Point Height") {}

  bool StoreAntenna() override { return WriteStaged(true); }
};

[[maybe_unused]] const bool registered =
    RegisterScreen(255, L"Edit Antenna", &CreateScreen<CKP4AntennaEditScreen>, ScreenStyles::kSettings, 0);

}  // namespace
