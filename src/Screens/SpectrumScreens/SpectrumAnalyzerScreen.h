#pragma once
// Screen 356 "Spectrum Analyzer Screen": the IF spectrum of one band of the receiver's latest
// spectrum result over the whole display, cut into one to three strips, with two green header
// lines of the band's figures. Keys 22 and 23 step through the bands, key 1 goes back. It shows
// the result the receiver holds when the screen is built and measures nothing itself. The
// status bar it hides comes back when the screen is left.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Tasks/ScreenTaskViews.h"
#include "Screens/SpectrumScreens/BandSelector.h"
#include "Screens/SpectrumScreens/SpectrumGraphSlice.h"
#include "Spectrum/Reading/SpectrumGraphData.h"

class SpectrumAnalyzerScreen : public CKP4BaseScreen, public Tasks::ISpectrumBandView {
 public:
  using SourceProvider = std::function<std::shared_ptr<WQRM::IFSpectrum>()>;
  // The spectrum the next screens show; by default the device manager's receiver's (none without
  // a receiver). Empty restores the default.
  static void SetSourceProvider(SourceProvider provider);

  explicit SpectrumAnalyzerScreen(const ScreenCreateArgs& args);
  ~SpectrumAnalyzerScreen() override;

  bool DoDraw() override;
  bool OnKeyDown(int key) override;
  eC_String GetTitle() const override;
  void OnDeactivate() override;

  // The walk's band: 0 GPS L1 to 5 GLN L3. A band the result does not show keeps the selected
  // one; either way the band is loaded again and drawn.
  void SelectBand(int bandIndex) override;
  void SelectIndex(unsigned index);
  void NextBand();
  void PreviousBand();

  // Takes the spectrum from the source provider and lays the strips out again from the settings
  // (construction; the gallery's states).
  void ReloadGraph();

  std::wstring BuildHeaderText(int line) const;
  const SpectrumScreens::BandSelector& GetBandSelector() const { return bands_; }
  const std::vector<std::shared_ptr<SpectrumScreens::SpectrumGraphSlice>>& GetSlices() const { return slices_; }
  const WQRM::SpectrumGraphData& GetGraphData() const { return graph_; }
  // Black rectangles between consecutive strips.
  std::vector<SpectrumScreens::SliceRect> GetSliceGaps() const;
  static float HeaderLineY(int line, int slices);

 private:
  void LoadSelectedBand();

  WQRM::SpectrumGraphData graph_;
  SpectrumScreens::BandSelector bands_;
  // The header lines' font stays loaded while the screen lives.
  FontResourceRef headerFont_;
  std::vector<std::shared_ptr<SpectrumScreens::SpectrumGraphSlice>> slices_;
};
