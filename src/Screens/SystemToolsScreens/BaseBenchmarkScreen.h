#pragma once
// The base of the continuity research screens: "Run benchmark", the duration setting, six result
// lines of the longest pauses in their colours and the run's strip across the screen. The derived
// screens only sample: in a tight loop (59) or from a 30 ms timer (60).

#include <array>
#include <functional>
#include <vector>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/SystemToolsScreens/ContinuitySampler.h"

class CKP4LabelControl;

class BaseBenchmarkScreen : public CKP4BaseScreen {
 public:
  static constexpr const char* kDurationSetting = "Stng/Temporary/Benchmark/ContinuityThreadResearch/Duration";
  using Clock = std::function<float()>;

  explicit BaseBenchmarkScreen(const ScreenCreateArgs& args);

  bool DoDraw() override;
  void OnRunBenchmark();
  bool IsRunning() const { return running_; }
  bool IsStripVisible() const { return stripVisible_; }
  const SystemToolsScreens::ContinuitySampler& GetSampler() const { return sampler_; }
  const std::vector<SystemToolsScreens::ContinuitySampler::Colour>& GetStrip() const { return strip_; }
  std::wstring GetResultText(int line) const;
  // Seconds of a steady clock; tests give their own. Null restores the steady clock.
  static void SetClock(Clock clock);

 protected:
  virtual void RunBenchmark() = 0;
  virtual void PrepareBenchmark() {}

  void StartRun();
  void TakeSample();
  bool IsTimeUp() const;
  void FinishRun();
  void SetStripVisible(bool visible);
  float Elapsed() const;

 private:
  void ClearResults();

  SystemToolsScreens::ContinuitySampler sampler_;
  std::vector<SystemToolsScreens::ContinuitySampler::Colour> strip_;
  std::array<CKP4LabelControl*, SystemToolsScreens::ContinuitySampler::kPauses> lines_{};
  bool running_ = false;
  bool stripVisible_ = false;
  float startTime_ = 0;
};
