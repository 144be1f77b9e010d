/*
 * Measures text by plain arithmetic and writes drawn text into the graphics recorder's list, so
 * text and shapes appear there in drawing order.
 */
#include "GuiKit/TestSupport/CFntWrapRecorder.h"

#include "GuiKit/TestSupport/CGfxWrapRecorder.h"

void CFntWrapRecorder::GetTextExtent(const eC_String& text, eC_Value& width, eC_Value& height) {
  eC_Value size = static_cast<eC_Value>(GetFontSize(GetCurrentFont()));
  // At font size 12, three characters are 18 wide and 12 high.
  width = size / 2 * static_cast<eC_Value>(text.GetLength());
  height = size;
}

void CFntWrapRecorder::Text(eC_Value x, eC_Value y, const eC_String& text) {
  if (!log_) return;
  log_->Record("Text " + std::to_string(GetCurrentFont()) + " " + FormatRecordedValue(x) + " " +
               FormatRecordedValue(y) + " " + text.ToUtf8());
}
