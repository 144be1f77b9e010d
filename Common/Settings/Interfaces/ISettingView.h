#pragma once
// A setting's display description for one view kind, and one choice of its choice list.
// Text getters return pointers into the view's own strings, valid until that text is set again
// or the view is destroyed; item pointers are valid until the next AddItem or destruction.

namespace Settings {

// View kinds: one bit each; lookups select them by mask (-1 any kind).
enum class ViewKind : int {
  EnumItem = 1,
  Text = 2,
  Real = 4,
  Choice = 8,
  ValueText = 16,
  EditorScreen = 32,
  Integer = 64,
  Angle = 128,
  MultilineText = 256,
  IpAddress = 512,
  AltText = 1024,
  DigitText = 2048,
  UnsignedInteger = 4096,
  UnsignedReal = 8192
};

// The same kinds as plain ints (masks, GetKind), under the names the program's screens use.
enum : int {
  kItemView = static_cast<int>(ViewKind::EnumItem),
  kTextView = static_cast<int>(ViewKind::Text),
  kSignedRealView = static_cast<int>(ViewKind::Real),
  kChoiceListView = static_cast<int>(ViewKind::Choice),
  kPresetListView = static_cast<int>(ViewKind::ValueText),
  kEditorScreenView = static_cast<int>(ViewKind::EditorScreen),
  kSignedIntegerView = static_cast<int>(ViewKind::Integer),
  kAngleView = static_cast<int>(ViewKind::Angle),
  kMultilineTextView = static_cast<int>(ViewKind::MultilineText),
  kIpAddressView = static_cast<int>(ViewKind::IpAddress),
  kAltTextView = static_cast<int>(ViewKind::AltText),
  kDigitTextView = static_cast<int>(ViewKind::DigitText),
  kUnsignedIntegerView = static_cast<int>(ViewKind::UnsignedInteger),
  kUnsignedRealView = static_cast<int>(ViewKind::UnsignedReal)
};

class IValueEnumerator {
 public:
  // Public: the maker of an enumerator owns it and deletes it once a view has copied it.
  virtual ~IValueEnumerator() = default;
  virtual const wchar_t* GetName() const = 0;
  virtual int GetUnitKind() const = 0;
  virtual const wchar_t* GetCaption() const = 0;
  // The caption of the setting the choice belongs to.
  virtual const wchar_t* GetParentCaption() const = 0;
};

class ISettingView {
 public:
  // The virtual operations in their slot order.
  virtual ~ISettingView() = default;
  virtual const wchar_t* GetShortName() const = 0;
  virtual const wchar_t* GetCaption() const = 0;
  virtual int GetKind() const = 0;
  virtual int GetColumnCount() const = 0;
  virtual int GetItemCount() const = 0;
  // Null when index is not below the item count.
  virtual const IValueEnumerator* GetItem(int index) const = 0;
  // The first item whose name equals name exactly, or null.
  virtual const IValueEnumerator* FindItem(const wchar_t* name) const = 0;
  virtual double GetColumnWidth() const = 0;
  virtual const wchar_t* GetFormat() const = 0;
  virtual int GetEditorScreenId() const = 0;
  virtual void SetShortName(const wchar_t* text) = 0;
  virtual void SetCaption(const wchar_t* text) = 0;
  // Appends a copy; the caller keeps (and later deletes) its own item.
  virtual void AddItem(const IValueEnumerator* item) = 0;
  virtual void SetColumnCount(int count) = 0;
  virtual void SetColumnWidth(double width) = 0;
  virtual void SetFormat(const wchar_t* text) = 0;
  virtual void SetKind(int kind) = 0;
  virtual void SetEditorScreenId(int id) = 0;
};

}  // namespace Settings
