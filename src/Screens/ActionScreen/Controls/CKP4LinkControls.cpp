/*
 * Shows the state of the incoming and outgoing correction links. An Update has the LinkInfo
 * functions fill a struct, then writes its fields into labels and icons; the struct is kept as a
 * member so that the test properties report the values last drawn without asking the link again.
 * CKP4SingleLinkControl holds the layout shared by the one-link tiles, and the two-link tile
 * reuses the same text builders. These tiles ask for a redraw at each Update, whether or not
 * something changed.
 */
#include "Screens/ActionScreen/Controls/CKP4LinkControls.h"

#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Wrappers/KitControls.h"
#include "Enumerations/StyleEnumerations.h"
#include "Screens/ActionScreen/Controls/ActionTexts.h"
#include "Screens/ActionScreen/Controls/CKP4SurveyManagingControls.h"
#include "Utils/Text/TextConversion.h"

namespace ActionScreen {

namespace {

constexpr eC_Value kWidth = 202, kHeight = 137;

std::string Narrow(const std::wstring& text) { return Util::WideToUtf8(text); }

// Sets the picture only when it differs, and returns true if it did.
bool ShowImage(CKP4Image& icon, int image) {
  if (icon.GetImage() == image) return false;
  icon.SetImage(ImageResource_t{image});
  return true;
}

// Hidden while GGA sending is off; white once a GGA went out in the last cycle, else grey.
bool ShowGga(CKP4LabelControl& label, const ReceiverLinkInfo& info) {
  // Must be read before the visibility is set below, since the result depends on the change
  // between the two: switching GGA off is a change only if the label was visible.
  const bool wasShown = !label.IsInvisible();
  label.SetInvisible(!info.ggaEnabled);
  if (!info.ggaEnabled) return wasShown;
  // Works on a copy of the label's own style, so only the colour changes, and the copy can be
  // compared with the stored style to skip a needless set.
  TextStyleValues style = label.GetStoredTextStyle();
  style.SetColor(info.ggaSent ? StyleColor::FromStyle({255, 255, 255, 255})
                              : StyleColor::FromStyle({128, 128, 128, 255}));
  const bool recoloured = style != label.GetStoredTextStyle();
  if (recoloured) label.SetTextStyle(style);
  // A label that has just appeared counts as changed even if its colour is the same as before.
  return recoloured || !wasShown;
}

// Hands the same label back, so that it can wrap AddTileLabel within an assignment. The value
// texts hold line breaks and need this mode.
CKP4LabelControl* MultiLine(CKP4LabelControl* label) {
  label->GetLabel()->SetMultiLine(true);
  return label;
}

std::wstring TransmitterValueText(const TransmitterLinkInfo& info) { return info.messagesCount + L"\n" + info.power; }

}  // namespace

std::wstring ReceiverValueText(const ReceiverLinkInfo& info) {
  // With age 1, extrapolation 2, quality 99 and count 50 the three lines read "1(2)", "99%" and
  // "50".
  return info.elapsedTime + L"(" + info.extrapolation + L")\n" + info.quality + L"%\n" + info.messagesCount;
}

// Makes the two labels but neither the icon nor a first Update. Both are left to the derived
// constructors: they may add labels that belong under the icon, and a virtual call from here would
// not reach their Update.
CKP4SingleLinkControl::CKP4SingleLinkControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                             const StylesGen::IControlTemplates& templates, const wchar_t* name)
    : CKP4BaseActionScreenControl(parent, x, y, kWidth, kHeight, templates) {
  SetName(name);
  format_ = AddTileLabel(*this, 0, 3, 190, 34, templates.GetMediumReceiverLabel().Storage());
  value_ = MultiLine(AddTileLabel(*this, 0, 34, 190, 102, templates.GetLargeReceiverLabel().Storage()));
}

// icon_ is null until this runs, so a derived constructor must call it before its first Update,
// which reaches ShowLink.
void CKP4SingleLinkControl::AddIcon(int image) { icon_ = AddTileIcon(*this, 8, 78, image); }

// The image, the format and the value are applied one after another without short-circuiting, so
// one change never hides the next.
bool CKP4SingleLinkControl::ShowLink(int image, const std::wstring& format, const std::wstring& value) {
  bool changed = ShowImage(*icon_, image);
  changed |= SetLabelText(*format_, format);
  changed |= SetLabelText(*value_, value);
  return changed;
}

std::string CKP4SingleLinkControl::FormatShown() const { return Narrow(LabelText(*format_)); }

CKP4ReceiverControl::CKP4ReceiverControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                         const StylesGen::IControlTemplates& templates)
    : CKP4SingleLinkControl(parent, x, y, templates, L"Receiver") {
  // Takes the same strip as the format line, so both are read as one line. Its text is set once
  // here; later updates touch only its visibility and colour.
  gga_ = AddTileLabel(*this, 0, 3, 190, 34, templates.GetMediumGGAReceiverLabel().Storage());
  SetLabelText(*gga_, L" " + Tr(L"GGA"));
  // Made after the labels, so drawn over them.
  AddIcon(IMG_CONTROLS_ACTIONSCREEN_COMMUNICATION_UHFRECEIVE);
  Update();
}

bool CKP4ReceiverControl::IsGgaShown() const { return !gga_->IsInvisible(); }

void CKP4ReceiverControl::Update() {
  // Has to come first: the icon, the texts and the GGA label below are all drawn from this one
  // filling.
  FillReceiverLinkInfo(shown_);
  ShowLink(shown_.image, shown_.format, ReceiverValueText(shown_));
  ShowGga(*gga_, shown_);
  InvalidateIfChanged(true);
}

AutoTests::PropertyMap CKP4ReceiverControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  // The format has a label of its own and is read back from it. The other values are joined into
  // one label, so they come from the struct.
  properties["Format"] = FormatShown();
  properties["Elapsed Time"] = Narrow(shown_.elapsedTime);
  properties["Extrapolation"] = Narrow(shown_.extrapolation);
  properties["Quality"] = Narrow(shown_.quality);
  properties["Messages Count"] = Narrow(shown_.messagesCount);
  // The icon is reported by the link's name, not by its picture number.
  properties["Icon"] = shown_.linkName;
  return properties;
}

CKP4TransmitterControl::CKP4TransmitterControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                               const StylesGen::IControlTemplates& templates)
    : CKP4SingleLinkControl(parent, x, y, templates, L"Transmitter") {
  // Only a starting picture; the Update that follows replaces it with the one in the link info if
  // they differ.
  AddIcon(IMG_CONTROLS_ACTIONSCREEN_COMMUNICATION_UHFTRANSMIT);
  Update();
}

void CKP4TransmitterControl::Update() {
  FillTransmitterLinkInfo(shown_);
  ShowLink(shown_.image, shown_.format, TransmitterValueText(shown_));
  InvalidateIfChanged(true);
}

AutoTests::PropertyMap CKP4TransmitterControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  properties["Format"] = FormatShown();
  properties["Messages Count"] = Narrow(shown_.messagesCount);
  properties["Power"] = Narrow(shown_.power);
  properties["Icon"] = shown_.linkName;
  return properties;
}

CKP4RecAndTransControl::CKP4RecAndTransControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                               const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, kWidth, kHeight, templates) {
  SetName(L"Receiver and Transmitter");
  // The receiving half has to hold four lines, the format and three value lines, and the sending
  // half three.
  receive_ = MultiLine(AddTileLabel(*this, 0, 3, 190, 68, templates.GetSmallReceiverLabel().Storage()));
  transmit_ = MultiLine(AddTileLabel(*this, 0, 70, 190, 68, templates.GetSmallReceiverLabel().Storage()));
  // Lies over the first line of the receiving half, where the format stands.
  gga_ = AddTileLabel(*this, 0, 3, 190, 34, templates.GetSmallGGAReceiverLabel().Storage());
  SetLabelText(*gga_, Tr(L"GGA"));
  receiveIcon_ = AddTileIcon(*this, 8, 10, IMG_CONTROLS_ACTIONSCREEN_COMMUNICATION_UHFRECEIVE);
  transmitIcon_ = AddTileIcon(*this, 8, 78, IMG_CONTROLS_ACTIONSCREEN_COMMUNICATION_UHFTRANSMIT);
  Update();
}

void CKP4RecAndTransControl::Update() {
  // The receiving half is completed before the transmitter is read; the two halves share no data.
  FillReceiverLinkInfo(received_);
  ShowImage(*receiveIcon_, received_.image);
  ShowGga(*gga_, received_);
  SetLabelText(*receive_, received_.format + L"\n" + ReceiverValueText(received_));
  FillTransmitterLinkInfo(transmitted_);
  ShowImage(*transmitIcon_, transmitted_.image);
  SetLabelText(*transmit_, transmitted_.format + L"\n" + TransmitterValueText(transmitted_));
  InvalidateIfChanged(true);
}

AutoTests::PropertyMap CKP4RecAndTransControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  properties["GGA"] = Narrow(LabelText(*gga_));
  properties["Rec Format"] = Narrow(received_.format);
  properties["Rec Elapsed Time"] = Narrow(received_.elapsedTime);
  properties["Rec Extrapolation"] = Narrow(received_.extrapolation);
  properties["Rec Quality"] = Narrow(received_.quality);
  properties["Rec Messages Count"] = Narrow(received_.messagesCount);
  properties["Trans Format"] = Narrow(transmitted_.format);
  properties["Trans Messages Count"] = Narrow(transmitted_.messagesCount);
  properties["Trans Power"] = Narrow(transmitted_.power);
  properties["RecIcon"] = received_.linkName;
  properties["TransIcon"] = transmitted_.linkName;
  return properties;
}

CKP4NoReceiverControl::CKP4NoReceiverControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                             const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, kWidth, kHeight, templates) {
  SetName(L"Neither Receiver nor Transmitter");
  label_ = AddTileLabel(*this, 0, 3, 190, 136, templates.GetLargeReceiverLabel().Storage());
  // The icon's pointer is not kept because nothing changes it afterwards.
  AddTileIcon(*this, 8, 78, IMG_CONTROLS_ACTIONSCREEN_COMMUNICATION_TRANSMIT);
  Update();
}

void CKP4NoReceiverControl::Update() {
  // The word is translated again at each update, not just once at construction.
  SetLabelText(*label_, Tr(L"None"));
  InvalidateIfChanged(true);
}

}  // namespace ActionScreen
