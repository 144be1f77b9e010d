#include "Controls/Base/StyleValues.h"

#include <tuple>

namespace {

std::vector<int> ToList(const StylesGen::ImageResourceRange& range) {
  return std::vector<int>(range.first, range.last);
}

auto Fields(const BackgroundPartsValues& v) {
  return std::tie(v.ImgCornersCentreBottom, v.ImgCornersCentreHorizontal, v.ImgCornersCentreTop, v.ImgCornersCentre,
                  v.ImgCornersLeftBottom, v.ImgCornersLeftRectangle, v.ImgCornersLeftTop, v.ImgCornersLeft,
                  v.ImgCornersRightBottom, v.ImgCornersRightRectangle, v.ImgCornersRightTopRectangle,
                  v.ImgCornersRightTop, v.ImgCornersRight);
}

auto Fields(const NinePartsImagesValues& v) {
  return std::tie(v.ImgCenter, v.ImgTop, v.ImgBottom, v.ImgLeft, v.ImgRight, v.ImgTopLeftCorner, v.ImgTopRightCorner,
                  v.ImgBottomLeftCorner, v.ImgBottomRightCorner, v.ImgTopLeftRound, v.ImgTopRightRound,
                  v.ImgBottomLeftRound, v.ImgBottomRightRound);
}

auto Fields(const TopStatusBarPartsValues& v) {
  return std::tie(v.LANImages, v.GPSImages, v.BluetoothImages, v.UHFImages, v.GSMImages, v.WiFiImages, v.ActionImages,
                  v.MapImages, v.DisplayAudioImages, v.BatteryImages, v.Title, v.Button, v.ButtonGPS, v.ButtonMap,
                  v.ButtonAction, v.Border);
}

}  // namespace

TextStyleValues TextStyleValues::FromStyle(const StylesGen::ITextStyle& style) {
  TextStyleValues values;
  values.colour_ = StyleColor::FromStyle(style.GetTextColor());
  values.font_ = style.GetFont();
  values.verAlignment_ = static_cast<int>(style.GetVerAlignment());
  values.horAlignment_ = static_cast<int>(style.GetHorAlignment());
  return values;
}

bool TextStyleValues::operator==(const TextStyleValues& o) const {
  return colour_ == o.colour_ && font_ == o.font_ && horAlignment_ == o.horAlignment_ &&
         verAlignment_ == o.verAlignment_;
}

BackgroundPartsValues BackgroundPartsValues::FromStyle(const StylesGen::IBackgroundParts& style) {
  BackgroundPartsValues v;
  v.ImgCornersCentreBottom = style.GetImgCornersCentreBottom();
  v.ImgCornersCentreHorizontal = style.GetImgCornersCentreHorizontal();
  v.ImgCornersCentreTop = style.GetImgCornersCentreTop();
  v.ImgCornersCentre = style.GetImgCornersCentre();
  v.ImgCornersLeftBottom = style.GetImgCornersLeftBottom();
  v.ImgCornersLeftRectangle = style.GetImgCornersLeftRectangle();
  v.ImgCornersLeftTop = style.GetImgCornersLeftTop();
  v.ImgCornersLeft = style.GetImgCornersLeft();
  v.ImgCornersRightBottom = style.GetImgCornersRightBottom();
  v.ImgCornersRightRectangle = style.GetImgCornersRightRectangle();
  v.ImgCornersRightTopRectangle = style.GetImgCornersRightTopRectangle();
  v.ImgCornersRightTop = style.GetImgCornersRightTop();
  v.ImgCornersRight = style.GetImgCornersRight();
  return v;
}

bool BackgroundPartsValues::operator==(const BackgroundPartsValues& o) const { return Fields(*this) == Fields(o); }

NinePartsImagesValues NinePartsImagesValues::FromStyle(const StylesGen::INinePartsBGImages& style) {
  NinePartsImagesValues v;
  v.ImgCenter = style.GetImgCenter();
  v.ImgTop = style.GetImgTop();
  v.ImgBottom = style.GetImgBottom();
  v.ImgLeft = style.GetImgLeft();
  v.ImgRight = style.GetImgRight();
  v.ImgTopLeftCorner = style.GetImgTopLeftCorner();
  v.ImgTopRightCorner = style.GetImgTopRightCorner();
  v.ImgBottomLeftCorner = style.GetImgBottomLeftCorner();
  v.ImgBottomRightCorner = style.GetImgBottomRightCorner();
  v.ImgTopLeftRound = style.GetImgTopLeftRound();
  v.ImgTopRightRound = style.GetImgTopRightRound();
  v.ImgBottomLeftRound = style.GetImgBottomLeftRound();
  v.ImgBottomRightRound = style.GetImgBottomRightRound();
  return v;
}

bool NinePartsImagesValues::operator==(const NinePartsImagesValues& o) const { return Fields(*this) == Fields(o); }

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
  v.Normal = style.GetNormal();
  v.Selected = style.GetSelected();
  v.Pressed = style.GetPressed();
  return v;
}

TopStatusBarPartsValues TopStatusBarPartsValues::FromStyle(const StylesGen::ITopStatusBarParts& style) {
  TopStatusBarPartsValues v;
  v.LANImages = ToList(style.GetLANImages());
  v.GPSImages = ToList(style.GetGPSImages());
  v.BluetoothImages = ToList(style.GetBluetoothImages());
  v.UHFImages = ToList(style.GetUHFImages());
  v.GSMImages = ToList(style.GetGSMImages());
  v.WiFiImages = ToList(style.GetWiFiImages());
  v.ActionImages = ToList(style.GetActionImages());
  v.MapImages = ToList(style.GetMapImages());
  v.DisplayAudioImages = ToList(style.GetDisplayAudioImages());
  v.BatteryImages = ToList(style.GetBatteryImages());
  v.Title = TextStyleValues::FromStyle(style.GetTitle());
  v.Button = TextStyleValues::FromStyle(style.GetButton());
  v.ButtonGPS = TextStyleValues::FromStyle(style.GetButtonGPS());
  v.ButtonMap = TextStyleValues::FromStyle(style.GetButtonMap());
  v.ButtonAction = TextStyleValues::FromStyle(style.GetButtonAction());
  v.Border = TopStatusBarBorderValues::FromStyle(style.GetBorder());
  return v;
}

bool TopStatusBarPartsValues::operator==(const TopStatusBarPartsValues& o) const { return Fields(*this) == Fields(o); }
