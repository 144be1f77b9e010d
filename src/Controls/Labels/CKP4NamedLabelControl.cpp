/*
 * Reports the label's current text beside the base properties, or those alone without a text
 * object.
 */
#include "Controls/Labels/CKP4NamedLabelControl.h"

AutoTests::PropertyMap CKP4NamedLabelControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = AutoTestIdentifiableBase::GetAutoTestProperties();
  if (const CGUIText* text = GetLabel()) properties.emplace("Text", text->GetText().ToUtf8());
  return properties;
}
