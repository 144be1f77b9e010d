#pragma once
// A core on the do-nothing back end, 800 x 480, with the library initialised for its lifetime.

#include "CoordSystems.h"
#include "Library.h"
#include "MapControlCore.h"
#include "NullRender.h"
#include "RenderConfig.h"
#include "ShapeLayer.h"

#include <cwchar>
#include <string>

namespace CartavelBench {

// The host's height text of a point: the number in metres.
class HeightText : public Dll::ITString<wchar_t> {
 public:
  explicit HeightText(double value) {
    wchar_t buffer[32];
    std::swprintf(buffer, 32, L"%.2f", value);
    text = buffer;
  }
  void Release() override { delete this; }
  const wchar_t* GetString() const override { return text.c_str(); }
  void SetString(const wchar_t* value) override { text = value ? value : L""; }
  std::wstring text;
};
inline Dll::ITString<wchar_t>* MakeHeightText(const double* value) { return new HeightText(*value); }

// The host's translator in a language without translations: every text as it is.
class Untranslated : public Dll::ITString<wchar_t> {
 public:
  explicit Untranslated(const wchar_t* t) : text(t) {}
  void Release() override { delete this; }
  const wchar_t* GetString() const override { return text.c_str(); }
  void SetString(const wchar_t* value) override { text = value ? value : L""; }
  std::wstring text;
};
class UntranslatingProvider : public Cartavel::ITextProvider {
 public:
  Dll::ITString<wchar_t>* Translate(const wchar_t* text, const wchar_t*) override { return new Untranslated(text); }
};

// As the map control lends them before its first frame: the back end, the text factory and the
// cursor pictures.
struct BenchCore {
  BenchCore() : cursor(32, 16) {
    Cartavel::Library::Init();
    core = new Cartavel::MapControlCore();
    Cartavel::HostRecord host{};
    host.render = &render;
    host.createTextObject = MakeHeightText;
    host.textProvider = &translator;
    core->GetRenderConfigPart().SetHost(host);
    core->GetRenderConfigPart().SetViewport({0, 0, 800, 480});
    Cartavel::ResourceRecord resources{};
    resources.centerCursor = &cursor;
    resources.centerCursorSelected = &cursor;
    core->GetRenderConfigPart().SetResources(resources);
  }
  ~BenchCore() {
    core->Release();
    Cartavel::Library::Uninit();
  }
  BenchCore(const BenchCore&) = delete;
  BenchCore& operator=(const BenchCore&) = delete;
  NullRender render;
  NullImage cursor;
  UntranslatingProvider translator;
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
