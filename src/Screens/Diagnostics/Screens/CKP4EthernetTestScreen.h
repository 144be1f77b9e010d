#pragma once
// Screen 71 "Ethernet Test": the MAC address and the flash's unique id, and "Generate", which
// derives a MAC address from the id and writes it. A driver that is missing or refuses shows its
// error text in place of the value.

#include <string>

#include "Diagnostics/Helpers/CKP4MacAddressHelper.h"
#include "Screens/Diagnostics/Screens/CKP4LocalTestScreenBase.h"

namespace Diagnostics {
namespace Screens {

class CKP4EthernetTestScreen : public CKP4LocalTestScreenBase {
 public:
  static constexpr int kScreenId = 71;

  explicit CKP4EthernetTestScreen(const ScreenCreateArgs& args);

  void CreateContent(CKP4BaseScreenDtoPtr dto) override;
  // Reads the id, derives the address from it and writes it.
  void OnGenerate();
  // "CommunicateGPD1Error(2)": the code's name and the system's last error; logged.
  static std::string ExceptionHandler(Helpers::CKP4MacAddressHelper::ExceptionCode code);

  CKP4ButtonControl* GetMacAddressDisplay() const { return macAddressDisplay_; }
  CKP4ButtonControl* GetNandIdDisplay() const { return nandIdDisplay_; }
  CKP4ButtonControl* GetGenerateButton() const { return generateButton_; }

 private:
  void Display(CKP4ButtonControl* display, const std::string& text);

  CKP4ButtonControl* macAddressDisplay_ = nullptr;
  CKP4ButtonControl* nandIdDisplay_ = nullptr;
  CKP4ButtonControl* generateButton_ = nullptr;
};

}  // namespace Screens
}  // namespace Diagnostics
