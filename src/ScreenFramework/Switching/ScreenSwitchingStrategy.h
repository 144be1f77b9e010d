#pragma once
// The general form of an animated screen switch: one renderer stands for the screen being left,
// one for the new screen; Start attaches both, Step moves them (true while the animation goes
// on, each such step followed by Redraw), Finish detaches both and puts the new screen at
// (0, 0). The strategy holds its renderers through shared pointers; they are replaced (when the
// snapshot setting changed), never removed. GUI thread only.

#include <memory>

#include "GuiKit/Core/KitTypes.h"
#include "ScreenFramework/Switching/ObjectSnapshotRenderer.h"

class CGUIObject;

class ScreenSwitchingStrategy {
 public:
  using RendererPtr = std::shared_ptr<ObjectSnapshotRenderer>;

  // Takes ownership of both renderers (allocated with new).
  ScreenSwitchingStrategy(ObjectSnapshotRenderer* oldRenderer, ObjectSnapshotRenderer* newRenderer);
  ScreenSwitchingStrategy(const ScreenSwitchingStrategy&) = delete;
  ScreenSwitchingStrategy& operator=(const ScreenSwitchingStrategy&) = delete;
  virtual ~ScreenSwitchingStrategy() = default;

  virtual void Start(CGUIObject* oldScreen, CGUIObject* newScreen, int mode);
  virtual bool Step(const eC_Value& delta) = 0;
  virtual void Redraw();
  virtual void Finish();

  // A null renderer is ignored: both sides always have one.
  void SetOldRenderer(ObjectSnapshotRenderer* renderer);
  void SetNewRenderer(ObjectSnapshotRenderer* renderer);
  int GetOldRendererKind() const { return oldRenderer_ ? oldRenderer_->GetKind() : 0; }
  int GetNewRendererKind() const { return newRenderer_ ? newRenderer_->GetKind() : 0; }

  int GetMode() const { return mode_; }
  eC_Value GetWidth() const { return width_; }
  const RendererPtr& GetOldRenderer() const { return oldRenderer_; }
  const RendererPtr& GetNewRenderer() const { return newRenderer_; }

 private:
  int mode_ = 0;
  eC_Value width_ = 0;
  RendererPtr oldRenderer_;
  RendererPtr newRenderer_;
};
