#pragma once
// The records the host hands to the render configuration: the settings switches, the host's
// drawing and service functions, and the pictures and numbers it lends. Typed pointer fields, so
// the records keep their meaning on 64-bit hosts.

#include "Cartavel/IRender.h"
#include "Settings/Interfaces/TranslatedText.h"

#include <cstdint>

namespace Cartavel {

// The host's translator of the label formats of line shapes, laid out as the program's string
// resource provider is: its kind first, the translation second. The renderer calls only the
// translation.
class ITextProvider {
 public:
  // 0 untranslated, 1 a language file.
  virtual int GetProviderType() const { return 0; }
  // A new text object the caller releases; null when there is no translation.
  virtual Dll::ITString<wchar_t>* Translate(const wchar_t* text, const wchar_t* context) = 0;

 protected:
  ~ITextProvider() = default;
};

// Filled by the host from its map drawing settings; flags are 0 off, anything else on.
struct RenderSettings {
  std::int32_t ShowDebugInfo;
  std::int32_t IsBufferedRenderDisabled;
  std::int32_t IsBasicPresentationDisabled;
  std::int32_t IsAdditionalPresentationDisabled;
  std::int32_t IsRedrawForced;
  std::int32_t IsZoomOverrided;
  std::int32_t IsDrawerToBufferVisitorDummy;
  std::int32_t IsShapeSelectionDisabled;
  std::int32_t IsSnapToPointDisabled;
  std::int32_t IsBackgroundDisabled;
  std::int32_t IsBasicQuadTreeItemBorderVisible;
  float OverridedZoomValue;
  float AvgTimeSpan;  // seconds
};

struct HostRecord {
  ITextProvider* textProvider;
  IRender* render;
  IImageHandle* (*createImageHandle)();       // a new empty handle, owned by the renderer
  void (*log)(const wchar_t* line);           // one line of the host's log
  Dll::ITString<wchar_t>* (*createTextObject)(const double* value);  // the host's text of a number; released by the caller
};

// The handles stay the host's and must outlive the core.
struct ResourceRecord {
  IImageHandle* rawDataIcon;
  IImageHandle* imageIcon;
  IImageHandle* audioIcon;
  IImageHandle* positionMarker;
  IImageHandle* centerCursor;
  IImageHandle* centerCursorSelected;
  std::int32_t symbolFont;      // font of the point symbols
  std::int32_t labelFont;       // font of point names and of the CoGo layers
  std::int32_t statisticsFont;  // font of the statistics overlay
};

}  // namespace Cartavel
