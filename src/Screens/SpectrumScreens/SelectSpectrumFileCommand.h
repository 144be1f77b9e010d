#pragma once
// "Select" on the spectrum files screen: remembers the chosen test in
// "Stng/Gnss/Spectrum/Analysis/SpectraID" (the braced upper-case GUID) and opens "Select Analysis"
// (361) forward. The test is the command's own copy, all zero until a row of the list is chosen.

#include "Commands/SwitchToScreen.h"
#include "Utils/Text/GuidConversion.h"

class SelectSpectrumFileCommand : public Commands::SwitchToScreen {
 public:
  SelectSpectrumFileCommand();

  // Where the list's selection writes the chosen row's test.
  GUID& TestId() { return testId_; }
  const GUID& GetTestId() const { return testId_; }

  void Do() override;

 private:
  GUID testId_{};
};
