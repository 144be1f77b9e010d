#pragma once
// A core on the do-nothing back end, 800 x 480, with the library initialised for its lifetime.

#include "Library.h"
#include "MapControlCore.h"
#include "NullRender.h"
#include "RenderConfig.h"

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

}  // namespace CartavelBench
