#pragma once
// The base of the edited text above the keys: the white field, the buffer, the cursor style (0
// overwrite, 1 insert), the edit stopwatch that steadies the cursor for a second after a key, and
// a redraw every 50 ms that drives the blinking. A secret shows "*" for every character but the
// one just typed. The standard and multi-line controls lay out and draw the text.

#include <cstdint>

#include "Controls/Base/CKP4BGContainer.h"
#include "KeyboardCore/Text/CKP4TextBuffer.h"
#include "StyleAccessors.h"

namespace KP4Keyboard {

class CKP4BaseOutputControl : public CKP4BGContainer {
 public:
  // `controlTemplate` is the container's (null: the style's BGContainer template); the text takes
  // the screens' label font.
  CKP4BaseOutputControl(CGUICompositeObject* parent, float width, float height,
                        const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* controlTemplate,
                        ObjectHandle_t id);
  ~CKP4BaseOutputControl() override;

  void SetTextBuffer(const CKP4TextBuffer* buffer) { buffer_ = buffer; }
  void SetInsertMode(int insert) { insert_ = insert; }
  int GetInsertMode() const { return insert_; }
  void SetMasked(bool masked) { masked_ = masked; }
  // Whether the character before the cursor shows while masked (right after it was typed).
  void SetShowLastTyped(bool show) { showLastTyped_ = show; }
  void RestartCursor();

  // The fragment texts as shown (masked for a secret).
  std::wstring ShownText(std::size_t fragment) const;
  void DoAnimate(const eC_Value& tick) override;
  // The white field in place of the container's background (the theme's output background is
  // dark, and the value's colours would not read on it), then the text when a buffer is set.
  bool DoDraw() override;
  // The text shows the same in every state.
  void OnStateChanged(const int&) override {}

  // The blink on the kit's clock and the edit stopwatch (IsCursorShownAt).
  bool IsCursorShown() const;

 protected:
  virtual void DrawText(const CKP4TextBuffer& buffer) = 0;
  const CKP4TextBuffer* GetTextBuffer() const { return buffer_; }
  int GetFont() const { return font_; }
  static constexpr float kTextMargin = 6.0f;

 private:
  const CKP4TextBuffer* buffer_ = nullptr;
  int insert_ = 0;
  bool masked_ = false;
  bool showLastTyped_ = false;
  int font_ = 0;
  std::int64_t cursorStart_ = 0;  // kit clock, ms
};

}  // namespace KP4Keyboard
