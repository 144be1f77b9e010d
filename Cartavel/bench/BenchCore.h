#pragma once
// A core on the do-nothing back end, 800 x 480, with the library initialised for its lifetime.

#include "CoordSystems.h"
#include "Library.h"
#include "MapControlCore.h"
#include "NullRender.h"
#include "RenderConfig.h"
#include "ShapeLayer.h"

namespace CartavelBench {

struct BenchCore {
  BenchCore() {
    Cartavel::Library::Init();
    core = new Cartavel::MapControlCore();
    Cartavel::HostRecord host{};
    host.render = &render;
    core->GetRenderConfigPart().SetHost(host);
    core->GetRenderConfigPart().SetViewport({0, 0, 800, 480});
    core->GetRenderConfigPart().SetResources(Cartavel::ResourceRecord{});
  }
  ~BenchCore() {
    core->Release();
    Cartavel::Library::Uninit();
  }
  BenchCore(const BenchCore&) = delete;
  BenchCore& operator=(const BenchCore&) = delete;
  NullRender render;
  Cartavel::MapControlCore* core;
};

// A layer outside any manager: visible, absolute system, names shown.
class BenchLayer : public Cartavel::IShapeLayer {
 public:
  const Cartavel::LayerStyle& GetShapeStyle() const override { return style; }
  std::int32_t GetDrawingLevel() const override { return 3; }
  const Cartavel::InnerCoordSystemBase& GetInnerCoordSystem() const override { return *Cartavel::GetAbsoluteCoordSystem(); }
  Cartavel::ILayer* GetLayerInterface() override { return nullptr; }
  bool IsViewAttributeOn(int attribute) const override { return attribute == 1; }
  Cartavel::LayerStyle style{{0, 0, 0, 255}, 52, 1};
};

}  // namespace CartavelBench
