#pragma once
// "Delete" on the spectrum files screen, run by the message screen once the user confirms. It holds
// its own copy of the test: the files screen is gone by then (the message screen took its place),
// and the list is read again when the user comes back to it. All zero until a row is chosen.

#include "GuiKit/Commands/CGUICommand.h"
#include "Utils/Text/GuidConversion.h"

class DeleteSpectrumFileCommand : public CGUICommand {
 public:
  // Where the list's selection writes the chosen row's test.
  GUID& TestId() { return testId_; }
  const GUID& GetTestId() const { return testId_; }

  // Deletes the test from the map; the result is not looked at.
  void Do() override;

 private:
  GUID testId_{};
};
