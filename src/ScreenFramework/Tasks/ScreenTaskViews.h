#pragma once
// What the screenshot tasks ask of the two screens they step through: the spectrum analyzer
// shows one frequency band (0 GPS L1, 1 GPS L2, 2 GPS L5, 3 GLN L1, 4 GLN L2, 5 GLN L3), the
// cycle-slip screen one kind of plot. A screen of another class is photographed as it is.

namespace Tasks {

class ISpectrumBandView {
 public:
  virtual void SelectBand(int index) = 0;

 protected:
  ~ISpectrumBandView() = default;
};

class ICycleSlipsOfSnrView {
 public:
  virtual void SetPlotKind(int kind) = 0;

 protected:
  ~ICycleSlipsOfSnrView() = default;
};

}  // namespace Tasks
