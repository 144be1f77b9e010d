/*
 * Holds the records the host hands over and lends them to the drawing code by const reference,
 * beside the buffer and frame state, which drawing may change. Each setter replaces its record
 * whole, and of them ApplySettings alone asks for a redraw.
 */
#pragma once
// Where and how a core draws, with the frame's buffer and frame state.

#include "BufferedRender.h"
#include "Cartavel/IRenderConfig.h"
#include "CartavelObjectBase.h"
#include "FrameState.h"

namespace Cartavel {

class RenderConfig : public CartavelObjectBase, public virtual IRenderConfig {
 public:
  RenderConfig(MapControlCore& core, const SecondsSource& clock);
  ~RenderConfig() override = default;

  void SetViewport(const TMarshalRect<float>& viewport) override { viewport_ = viewport; }
  void SetResources(const ResourceRecord& resources) override { resources_ = resources; }
  void SetHost(const HostRecord& host) override { host_ = host; }
  // Points at the live record, so a write through it changes settings_ at once, without the redraw
  // request.
  RenderSettings* GetSettings() override { return &settings_; }
  Dll::Result ApplySettings(const RenderSettings& settings) override;

  const TMarshalRect<float>& GetViewport() const { return viewport_; }
  // The mean of opposite edges, so the viewport's offset counts: left 100 and right 500 give x =
  // 300.
  PointF GetViewportCenter() const {
    return {(viewport_.left + viewport_.right) * 0.5f, (viewport_.top + viewport_.bottom) * 0.5f};
  }
  const RenderSettings& GetSettingsRecord() const { return settings_; }
  const HostRecord& GetHost() const { return host_; }
  // Read only once the host has lent them (SetResources), before any frame.
  const ResourceRecord& GetResources() const { return resources_; }
  BufferedRender& GetBuffer() { return bufferedRender_; }
  FrameState& GetFrameState() { return frameState_; }

 private:
  BufferedRender bufferedRender_;
  RenderSettings settings_{};
  HostRecord host_{};
  TMarshalRect<float> viewport_{};
  FrameState frameState_;
  ResourceRecord resources_;
};

}  // namespace Cartavel
