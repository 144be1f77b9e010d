#pragma once
// The link tile of the right column, one of four by what the links do: "Receiver" (the incoming
// link's format, age, extrapolation, quality and count), "Transmitter" (the outgoing link's
// format, count and power), "Receiver and Transmitter" (both in two halves) and "Neither
// Receiver nor Transmitter" ("None"). 202 x 137 each.

#include <string>

#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"
#include "Screens/ActionScreen/Controls/LinkInfo.h"

class CKP4Image;

namespace ActionScreen {

// A tile of one link: its icon, the format line and the value lines.
class CKP4SingleLinkControl : public CKP4BaseActionScreenControl {
 public:
  CKP4SingleLinkControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                        const StylesGen::IControlTemplates& templates, const wchar_t* name);

 protected:
  // The icon at its picture's size, after the tile's own labels.
  void AddIcon(int image);
  // True when anything shown changed.
  bool ShowLink(int image, const std::wstring& format, const std::wstring& value);
  std::string FormatShown() const;

 private:
  CKP4Image* icon_ = nullptr;
  CKP4LabelControl* format_;
  CKP4LabelControl* value_;
};

class CKP4ReceiverControl : public CKP4SingleLinkControl {
 public:
  CKP4ReceiverControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                      const StylesGen::IControlTemplates& templates);
  void Update() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;
  bool IsGgaShown() const;

 private:
  CKP4LabelControl* gga_;
  ReceiverLinkInfo shown_;
};

class CKP4TransmitterControl : public CKP4SingleLinkControl {
 public:
  CKP4TransmitterControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                         const StylesGen::IControlTemplates& templates);
  void Update() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;

 private:
  TransmitterLinkInfo shown_;
};

class CKP4RecAndTransControl : public CKP4BaseActionScreenControl {
 public:
  CKP4RecAndTransControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                         const StylesGen::IControlTemplates& templates);
  void Update() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;

 private:
  CKP4Image* receiveIcon_;
  CKP4Image* transmitIcon_;
  CKP4LabelControl* gga_;
  CKP4LabelControl* receive_;
  CKP4LabelControl* transmit_;
  ReceiverLinkInfo received_;
  TransmitterLinkInfo transmitted_;
};

class CKP4NoReceiverControl : public CKP4BaseActionScreenControl {
 public:
  CKP4NoReceiverControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                        const StylesGen::IControlTemplates& templates);
  void Update() override;

 private:
  CKP4LabelControl* label_;
};

// "%1%(%2%)\n%3%%\n%4%": age (extrapolation), quality %, count.
std::wstring ReceiverValueText(const ReceiverLinkInfo& info);

}  // namespace ActionScreen
