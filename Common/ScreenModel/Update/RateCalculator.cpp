#include "ScreenModel/Update/RateCalculator.h"

#include <iterator>

RateCalculator::RateCalculator(std::uint64_t windowMs, std::uint32_t minSamples, std::uint32_t maxSamples)
    : window_(windowMs), minSamples_(minSamples), maxSamples_(maxSamples) {}

void RateCalculator::Clear() {
  samples_.clear();
  rate_ = 0.0;
}

void RateCalculator::Calculate() {
  if (samples_.empty()) return;
  // Unsigned on purpose: a clock set back gives a huge span and so a rate close to 0.
  const std::uint64_t span = Span();
  if (span == 0) {
    rate_ = 0.0;
    return;
  }
  // The count only grows within a download (the model clears the calculator when one starts).
  const std::uint64_t growth =
      static_cast<std::uint64_t>(samples_.back().bytes) - static_cast<std::uint64_t>(samples_.front().bytes);
  rate_ = static_cast<double>(growth) * 1000.0 / static_cast<double>(span);
}

void RateCalculator::AddSample(std::uint64_t time, std::int64_t bytes) {
  samples_.push_back(Sample{time, bytes});
  if (samples_.size() < minSamples_) return;
  if (Span() > window_ || samples_.size() > maxSamples_) Calculate();
  // The oldest samples go while more than the minimum would remain and those still span more
  // than the window, and always while more than the maximum would remain: the rate then follows
  // about one window of reports.
  while (samples_.size() > std::size_t{minSamples_} + 1) {
    const bool overMaximum = samples_.size() > std::size_t{maxSamples_} + 1;
    const bool restSpansWindow = samples_.back().time - std::next(samples_.begin())->time > window_;
    if (!overMaximum && !restSpansWindow) break;
    samples_.pop_front();
  }
}
