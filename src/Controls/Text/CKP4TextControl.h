#pragma once
// A styled container that shows one text in the theme's text style of its visual state. It takes
// no input: the pointer goes through it and it never takes the focus. Settings can be bound to
// it, so it is an observable subject.

#include "Controls/Base/CKP4BGContainer.h"
#include "Controls/Wrappers/KitControls.h"
#include "Controls/Basics/KP4Subject.h"

class CKP4TextControl : public CKP4BGContainer, public KP4Subject {
 public:
  // Without a style the templates' "TextControl" group is used.
  CKP4TextControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                  const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style,
                  ObjectHandle_t id);

  void SetText(const eC_String& text) { label_->SetTextIfChanged(text); }
  eC_String GetText() const { return label_->GetLabel()->GetText(); }
  CKP4Label* GetLabel() const { return label_; }

  void SetTextAndHint(const eC_String& text, const eC_String& hint) override;
  void OnStateChanged(const int& state) override;

 private:
  CKP4Label* label_;
};
