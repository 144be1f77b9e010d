#pragma once
// The edited text above the keys: the buffer's fragments in their colours, flowing or at their
// columns, and the cursor (a bar before the character when inserting, a block under it when
// overwriting) that blinks by its stopwatch; the control redraws every 50 ms. The multi-line form
// wraps the text over two lines. A secret shows "*" for every character but the one just typed.

#include <cstdint>

#include "GuiKit/Object/CGUICompositeObject.h"
#include "Screens/Keyboard/Text/CKP4TextBuffer.h"
#include "StyleAccessors.h"

namespace KP4Keyboard {

class CKP4BaseOutputControl : public CGUICompositeObject {
 public:
  CKP4BaseOutputControl(CGUICompositeObject* parent, float width, float height,
                        const StylesGen::IControlTemplates& templates, ObjectHandle_t id);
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
  bool DoDraw() override;

 protected:
  virtual int Lines() const = 0;

 private:
  const CKP4TextBuffer* buffer_ = nullptr;
  int insert_ = 0;
  bool masked_ = false;
  bool showLastTyped_ = false;
  int font_ = 0;
  std::int64_t cursorStart_ = 0;  // kit clock, ms
};

class CKP4StandardOutputControl : public CKP4BaseOutputControl {
 public:
  using CKP4BaseOutputControl::CKP4BaseOutputControl;

 protected:
  int Lines() const override { return 1; }
};

class CKP4MultilineOutputControl : public CKP4BaseOutputControl {
 public:
  using CKP4BaseOutputControl::CKP4BaseOutputControl;

 protected:
  int Lines() const override { return 2; }
};

}  // namespace KP4Keyboard
