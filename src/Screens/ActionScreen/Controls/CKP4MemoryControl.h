#pragma once
// "Memory": where raw receiver data is recorded (format and period per target, or "No
// Recording") and the room left on the receiver, the SD card and the flash memory.

#include <string>

#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"

class CKP4Image;

namespace ActionScreen {

// "total/ freeUNIT" in the unit of total (divided by 1024 while at least 1000); "-- / -- GB"
// for a negative or unknown figure.
std::wstring FormatMemoryPair(double total, double free, int totalDecimals, int freeDecimals);

class CKP4MemoryControl : public CKP4BaseActionScreenControl {
 public:
  CKP4MemoryControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates);
  void Update() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;

 private:
  bool AddRecordingLine(const char* formatSetting, const char* periodSetting, int memory, std::string& format,
                        std::string& period, std::wstring& text);

  CKP4Image* icon_;
  CKP4LabelControl* recording_;
  CKP4LabelControl* internalCaption_;
  CKP4LabelControl* internalValue_;
  CKP4LabelControl* sdCaption_;
  CKP4LabelControl* sdValue_;
  CKP4LabelControl* flashCaption_;
  CKP4LabelControl* flashValue_;
  std::string internalFormat_, internalPeriod_, sdFormat_, sdPeriod_;
};

}  // namespace ActionScreen
