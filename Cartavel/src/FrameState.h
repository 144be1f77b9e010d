#pragma once
// Counts and times frames. The frame number and start tick are read by the tile loader thread,
// so both are atomics; the tick is the 32-bit millisecond count of the core's clock, which wraps
// as the system's tick count does.

#include "CartavelObjectBase.h"
#include "CoreClock.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace Cartavel {

struct RenderSettings;
class RenderedBackgroundQuad;

class FrameState : public CartavelObjectBase {
 public:
  FrameState(MapControlCore& core, const SecondsSource& clock);

  void BeginFrame();
  void EndFrame(const RenderSettings& settings);

  std::int32_t GetFrameNumber() const { return frameNumber_.load(); }
  std::uint32_t GetFrameStartTick() const { return frameStartTick_.load(); }
  float GetAverageFrameTime() const { return averageFrameTime_; }
  float GetFramesPerSecond() const { return framesPerSecond_; }
  // The first is the basic and the second the additional presentation count of the frame.
  std::array<std::int32_t, 5>& PresentationCounts() { return presentationCounts_; }
  // The background tiles of the frame; dropped when the next frame begins.
  std::vector<std::shared_ptr<RenderedBackgroundQuad>> renderedQuads;

 private:
  const SecondsSource& clock_;
  std::atomic<std::int32_t> frameNumber_{0};
  std::atomic<std::uint32_t> frameStartTick_{0};
  std::array<std::int32_t, 5> presentationCounts_{};
  float averageFrameTime_ = 0.0f;
  float framesPerSecond_ = 0.0f;
  float frameCount_ = 0.0f;
  float frameTimeSum_ = 0.0f;
  CoreStopwatch frameClock_;
  CoreStopwatch periodClock_;
};

}  // namespace Cartavel
