/*
 * Copies the theme's style groups into value records and compares those records. Each FromStyle
 * reads the style through its getters into a local record and returns it by value, so a getter
 * that throws leaves no half-filled record behind. Sets and the status bar are built from the
 * smaller records by calling their FromStyle in turn. Equality of the larger records goes through
 * the Fields helpers, which lay a record out as a tuple; a field missing from its helper would
 * change without any comparison noticing.
 */
#include "Controls/Base/StyleValues.h"

#include <tuple>

namespace {

// The list owns its ids, so the record does not depend on the storage behind the range afterwards.
std::vector<int> ToList(const StylesGen::ImageResourceRange& range) {
  return std::vector<int>(range.first, range.last);
}

// The getters return ints by value, so the tuple has to copy them: std::tie takes only lvalues and
// would not compile here.
auto Fields(const BackgroundPartsValues& v) {
  return std::make_tuple(v.GetImgCornersCentreBottom(), v.GetImgCornersCentreHorizontal(),
                         v.GetImgCornersCentreTop(), v.GetImgCornersCentre(), v.GetImgCornersLeftBottom(),
                         v.GetImgCornersLeftRectangle(), v.GetImgCornersLeftTop(), v.GetImgCornersLeft(),
                         v.GetImgCornersRightBottom(), v.GetImgCornersRightRectangle(),
                         v.GetImgCornersRightTopRectangle(), v.GetImgCornersRightTop(),
                         v.GetImgCornersRight());
}

auto Fields(const NinePartsImagesValues& v) {
  return std::make_tuple(v.GetImgCenter(), v.GetImgTop(), v.GetImgBottom(), v.GetImgLeft(), v.GetImgRight(),
                         v.GetImgTopLeftCorner(), v.GetImgTopRightCorner(), v.GetImgBottomLeftCorner(),
                         v.GetImgBottomRightCorner(), v.GetImgTopLeftRound(), v.GetImgTopRightRound(),
                         v.GetImgBottomLeftRound(), v.GetImgBottomRightRound());
}

// Unlike the two helpers above, this one ties references, as these getters return references into
// the record. Comparing therefore copies no list, but the tuple must not outlive `v`; operator==
// uses it within one expression.
auto Fields(const TopStatusBarPartsValues& v) {
  return std::tie(v.GetLANImages(), v.GetGPSImages(), v.GetBluetoothImages(), v.GetUHFImages(),
                  v.GetGSMImages(), v.GetWiFiImages(), v.GetActionImages(), v.GetMapImages(),
                  v.GetDisplayAudioImages(), v.GetBatteryImages(), v.GetTitle(), v.GetButton(),
                  v.GetButtonGPS(), v.GetButtonMap(), v.GetButtonAction(), v.GetBorder());
}

}  // namespace

TextStyleValues TextStyleValues::FromStyle(const StylesGen::ITextStyle& style) {
  TextStyleValues values;
  values.colour_ = StyleColor::FromStyle(style.GetTextColor());
  values.font_ = style.GetFont();
  // Alignments are kept as plain ints, so readers of the record compare them with the numeric
  // values of the style's own alignment type.
  values.verAlignment_ = static_cast<int>(style.GetVerAlignment());
  values.horAlignment_ = static_cast<int>(style.GetHorAlignment());
  return values;
}

// The colour takes part with its opacity, so a style that differs only in opacity counts as
// changed.
bool TextStyleValues::operator==(const TextStyleValues& o) const {
  return colour_ == o.colour_ && font_ == o.font_ && horAlignment_ == o.horAlignment_ &&
         verAlignment_ == o.verAlignment_;
}

BackgroundPartsValues BackgroundPartsValues::FromStyle(const StylesGen::IBackgroundParts& style) {
  BackgroundPartsValues v;
  v.ImgCornersCentreBottom_ = style.GetImgCornersCentreBottom();
  v.ImgCornersCentreHorizontal_ = style.GetImgCornersCentreHorizontal();
  v.ImgCornersCentreTop_ = style.GetImgCornersCentreTop();
  v.ImgCornersCentre_ = style.GetImgCornersCentre();
  v.ImgCornersLeftBottom_ = style.GetImgCornersLeftBottom();
  v.ImgCornersLeftRectangle_ = style.GetImgCornersLeftRectangle();
  v.ImgCornersLeftTop_ = style.GetImgCornersLeftTop();
  v.ImgCornersLeft_ = style.GetImgCornersLeft();
  v.ImgCornersRightBottom_ = style.GetImgCornersRightBottom();
  v.ImgCornersRightRectangle_ = style.GetImgCornersRightRectangle();
  v.ImgCornersRightTopRectangle_ = style.GetImgCornersRightTopRectangle();
  v.ImgCornersRightTop_ = style.GetImgCornersRightTop();
  v.ImgCornersRight_ = style.GetImgCornersRight();
  return v;
}

// The tuples are compared element by element, so one differing image is enough to make the records
// unequal.
bool BackgroundPartsValues::operator==(const BackgroundPartsValues& o) const {
  return Fields(*this) == Fields(o);
}

NinePartsImagesValues NinePartsImagesValues::FromStyle(const StylesGen::INinePartsBGImages& style) {
  NinePartsImagesValues v;
  v.ImgCenter_ = style.GetImgCenter();
  v.ImgTop_ = style.GetImgTop();
  v.ImgBottom_ = style.GetImgBottom();
  v.ImgLeft_ = style.GetImgLeft();
  v.ImgRight_ = style.GetImgRight();
  v.ImgTopLeftCorner_ = style.GetImgTopLeftCorner();
  v.ImgTopRightCorner_ = style.GetImgTopRightCorner();
  v.ImgBottomLeftCorner_ = style.GetImgBottomLeftCorner();
  v.ImgBottomRightCorner_ = style.GetImgBottomRightCorner();
  v.ImgTopLeftRound_ = style.GetImgTopLeftRound();
  v.ImgTopRightRound_ = style.GetImgTopRightRound();
  v.ImgBottomLeftRound_ = style.GetImgBottomLeftRound();
  v.ImgBottomRightRound_ = style.GetImgBottomRightRound();
  return v;
}

bool NinePartsImagesValues::operator==(const NinePartsImagesValues& o) const {
  return Fields(*this) == Fields(o);
}

// Each accessor returns a reference into the set, so the assignments fill its four slots in place.
BackgroundSetValues BackgroundSetValues::FromStyle(const StylesGen::IBackgroundSet& style) {
  BackgroundSetValues set;
  set.Pressed() = BackgroundPartsValues::FromStyle(style.GetPressed());
  set.Selected() = BackgroundPartsValues::FromStyle(style.GetSelected());
  set.Empty() = BackgroundPartsValues::FromStyle(style.GetEmpty());
  set.Disabled() = BackgroundPartsValues::FromStyle(style.GetDisabled());
  return set;
}

NinePartsSetValues NinePartsSetValues::FromStyle(const StylesGen::INinePartsBGSet& style) {
  NinePartsSetValues set;
  set.Pressed() = NinePartsImagesValues::FromStyle(style.GetPressed());
  set.Selected() = NinePartsImagesValues::FromStyle(style.GetSelected());
  set.Empty() = NinePartsImagesValues::FromStyle(style.GetEmpty());
  set.Disabled() = NinePartsImagesValues::FromStyle(style.GetDisabled());
  return set;
}

TopStatusBarBorderValues TopStatusBarBorderValues::FromStyle(const StylesGen::ITopStatusBarBorder& style) {
  TopStatusBarBorderValues v;
  v.Normal_ = style.GetNormal();
  v.Selected_ = style.GetSelected();
  v.Pressed_ = style.GetPressed();
  return v;
}

// The nested records are read by their own FromStyle, so an exception from one of them, for
// example from a single text style, abandons the whole status bar record.
TopStatusBarPartsValues TopStatusBarPartsValues::FromStyle(const StylesGen::ITopStatusBarParts& style) {
  TopStatusBarPartsValues v;
  // The length of each list is whatever the theme gives; code that picks an image by index must
  // check it against the size.
  v.LANImages_ = ToList(style.GetLANImages());
  v.GPSImages_ = ToList(style.GetGPSImages());
  v.BluetoothImages_ = ToList(style.GetBluetoothImages());
  v.UHFImages_ = ToList(style.GetUHFImages());
  v.GSMImages_ = ToList(style.GetGSMImages());
  v.WiFiImages_ = ToList(style.GetWiFiImages());
  v.ActionImages_ = ToList(style.GetActionImages());
  v.MapImages_ = ToList(style.GetMapImages());
  v.DisplayAudioImages_ = ToList(style.GetDisplayAudioImages());
  v.BatteryImages_ = ToList(style.GetBatteryImages());
  v.Title_ = TextStyleValues::FromStyle(style.GetTitle());
  v.Button_ = TextStyleValues::FromStyle(style.GetButton());
  v.ButtonGPS_ = TextStyleValues::FromStyle(style.GetButtonGPS());
  v.ButtonMap_ = TextStyleValues::FromStyle(style.GetButtonMap());
  v.ButtonAction_ = TextStyleValues::FromStyle(style.GetButtonAction());
  v.Border_ = TopStatusBarBorderValues::FromStyle(style.GetBorder());
  return v;
}

// Lists are equal only with the same length and the same ids in the same order: {7, 8} and {8, 7}
// count as a change.
bool TopStatusBarPartsValues::operator==(const TopStatusBarPartsValues& o) const {
  return Fields(*this) == Fields(o);
}
