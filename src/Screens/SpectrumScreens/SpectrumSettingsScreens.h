#pragma once
// The spectrum settings screens: bindings only, read by the analyzer, its screenshot tasks and
// the upload. 172 "Spectrum Settings" (the settings menu's "Interference Spectrum"), 362
// "Spectrum Set." (the analyzer's "Settings"; its "Combinations" button only in the device's
// test mode), 358 "Combinations", 364 "What To Record".

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ButtonControl;

class CKP4InterferenceSpectrum : public CKP4BaseScreen {
 public:
  explicit CKP4InterferenceSpectrum(const ScreenCreateArgs& args);
};

class CKP4SpectrumSettings : public CKP4BaseScreen {
 public:
  explicit CKP4SpectrumSettings(const ScreenCreateArgs& args);
  CKP4ButtonControl* GetCombinationsButton() const { return combinations_; }
  // The "Combinations" button exists only in the device's test mode, which may be entered while
  // this screen is open; null otherwise.
  bool IsCombinationsShown() const;
  void ShowCombinations(bool testMode);

 private:
  void OnActivate() override;

  CKP4ButtonControl* combinations_ = nullptr;
  // The grid row of "What to Record", which the button shares.
  int combinationsRow_ = 0;
};

class CKP4SpectrumCombinations : public CKP4BaseScreen {
 public:
  explicit CKP4SpectrumCombinations(const ScreenCreateArgs& args);
};

class CKP4SpectrumWhatToRecord : public CKP4BaseScreen {
 public:
  explicit CKP4SpectrumWhatToRecord(const ScreenCreateArgs& args);
};
