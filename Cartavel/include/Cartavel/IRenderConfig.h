#pragma once
// Where and how a core draws: viewport, host services, lent resources and the settings record.

#include "Cartavel/RenderRecords.h"
#include "Cartavel/ValueTypes.h"
#include "Utils/Library/DllResult.h"

namespace Cartavel {

class IRenderConfig {
 public:
  virtual void SetViewport(const TMarshalRect<float>& viewport) = 0;
  virtual void SetResources(const ResourceRecord& resources) = 0;
  virtual void SetHost(const HostRecord& host) = 0;
  // Valid as long as the core.
  virtual RenderSettings* GetSettings() = 0;
  virtual Dll::Result ApplySettings(const RenderSettings& settings) = 0;

 protected:
  ~IRenderConfig() = default;
};

}  // namespace Cartavel
