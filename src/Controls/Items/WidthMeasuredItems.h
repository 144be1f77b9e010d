#pragma once
// The smallest units of horizontal placement: things that know how wide they are. Their creator
// sets the width (the grid from its cell, the label with icons by measuring its words and
// pictures); an item never measures itself. Items are shared: every row or line list that holds
// one keeps it alive, and copies of a row see the same items.

#include <memory>

#include "GuiKit/Core/eC_String.h"

class CKP4WidthMeasuredItem {
 public:
  CKP4WidthMeasuredItem() = default;
  virtual ~CKP4WidthMeasuredItem();

  void SetWidth(float width) { width_ = width; }
  float GetWidth() const { return width_; }

 private:
  float width_ = 0.0f;
};

using CKP4WidthMeasuredItemPtr = std::shared_ptr<CKP4WidthMeasuredItem>;

// An item that says whether it is a word of text or a picture.
class CKP4WidthAndTypeItem : public CKP4WidthMeasuredItem {
 public:
  static constexpr int KIND_TEXT = 0;
  static constexpr int KIND_IMAGE = 1;

  int GetKind() const { return kind_; }

 protected:
  explicit CKP4WidthAndTypeItem(int kind) : kind_(kind) {}

 private:
  int kind_;
};

class CKP4WidthMeasuredString : public CKP4WidthAndTypeItem {
 public:
  CKP4WidthMeasuredString() : CKP4WidthAndTypeItem(KIND_TEXT) {}

  void SetText(const eC_String& text) { text_ = text; }
  const eC_String& GetText() const { return text_; }

 private:
  eC_String text_;
};

class CKP4WidthMeasuredImage : public CKP4WidthAndTypeItem {
 public:
  CKP4WidthMeasuredImage() : CKP4WidthAndTypeItem(KIND_IMAGE) {}

  void SetImageId(int imageId) { imageId_ = imageId; }
  int GetImageId() const { return imageId_; }

 private:
  int imageId_ = 0;
};
