/*
 * Brackets each frame: BeginFrame clears what the previous one left, and EndFrame adds to sums
 * that become averages once AvgTimeSpan has passed.
 */
#include "FrameState.h"

#include "Cartavel/RenderRecords.h"

#include <cmath>

namespace Cartavel {

FrameState::FrameState(MapControlCore& core, const SecondsSource& clock)
    : CartavelObjectBase(core), clock_(clock), frameClock_(clock), periodClock_(clock) {}

void FrameState::BeginFrame() {
  // Passing through 64 bits makes the tick wrap modulo 2^32; converting an oversized double
  // straight to 32 bits is undefined.
  frameStartTick_.store(static_cast<std::uint32_t>(static_cast<std::uint64_t>(std::llround(clock_() * 1000.0))));
  renderedQuads.clear();
  presentationCounts_.fill(0);
  frameNumber_.fetch_add(1);
  frameClock_.Restart();
}

void FrameState::EndFrame(const RenderSettings& settings) {
  const float t = frameClock_.GetElapsedSeconds();
  frameCount_ += 1.0f;
  frameTimeSum_ += t;
  const float p = periodClock_.GetElapsedSeconds();
  if (p < settings.AvgTimeSpan) return;
  framesPerSecond_ = frameCount_ / p;
  averageFrameTime_ = frameTimeSum_ / frameCount_;
  periodClock_.Restart();
  frameCount_ = 0.0f;
  frameTimeSum_ = 0.0f;
}

}  // namespace Cartavel
