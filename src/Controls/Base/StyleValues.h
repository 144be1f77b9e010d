#pragma once
// Value copies of the theme's style groups. Controls read their look once, at construction or
// when a style is applied, into these records, compare them field by field so that they redraw
// only when a value really changed, and never query the style pool while drawing. Reading a
// property the theme left unset throws the styles library's exception out of FromStyle.

#include <array>
#include <cstdint>
#include <vector>

#include "GuiKit/Core/CGUIColor.h"
#include "StyleAccessors.h"

struct StyleColor {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t opacity = 0;

  static StyleColor FromStyle(const StylesGen::Color& colour) { return {colour.r, colour.g, colour.b, colour.a}; }
  // The kit's packing: opacity in the top byte, then red, green, blue.
  uint32_t AsUint32() const { return ToKitColor().Pack(); }
  CGUIColor ToKitColor() const { return CGUIColor(red, green, blue, opacity); }
  bool operator==(const StyleColor& o) const { return AsUint32() == o.AsUint32(); }
  bool operator!=(const StyleColor& o) const { return !(*this == o); }
};

class TextStyleValues {
 public:
  static TextStyleValues FromStyle(const StylesGen::ITextStyle& style);

  const StyleColor& GetColor() const { return colour_; }
  int GetFont() const { return font_; }
  int GetHorAlignment() const { return horAlignment_; }
  int GetVerAlignment() const { return verAlignment_; }
  void SetColor(const StyleColor& colour) { colour_ = colour; }
  void SetFont(int font) { font_ = font; }
  void SetHorAlignment(int alignment) { horAlignment_ = alignment; }
  void SetVerAlignment(int alignment) { verAlignment_ = alignment; }

  bool operator==(const TextStyleValues& o) const;
  bool operator!=(const TextStyleValues& o) const { return !(*this == o); }

 private:
  StyleColor colour_;
  int font_ = 0;
  int horAlignment_ = 0;
  int verAlignment_ = 0;
};

// The 13 images of a three-part background, in the order of the style group.
struct BackgroundPartsValues {
  int ImgCornersCentreBottom = 0;
  int ImgCornersCentreHorizontal = 0;
  int ImgCornersCentreTop = 0;
  int ImgCornersCentre = 0;
  int ImgCornersLeftBottom = 0;
  int ImgCornersLeftRectangle = 0;
  int ImgCornersLeftTop = 0;
  int ImgCornersLeft = 0;
  int ImgCornersRightBottom = 0;
  int ImgCornersRightRectangle = 0;
  int ImgCornersRightTopRectangle = 0;
  int ImgCornersRightTop = 0;
  int ImgCornersRight = 0;

  static BackgroundPartsValues FromStyle(const StylesGen::IBackgroundParts& style);
  bool operator==(const BackgroundPartsValues& o) const;
  bool operator!=(const BackgroundPartsValues& o) const { return !(*this == o); }
};

// The 13 images of a nine-part background: centre, the four edges (which give the border sizes),
// the four square corners where an element joins a neighbour, the four rounded outer corners.
struct NinePartsImagesValues {
  int ImgCenter = 0;
  int ImgTop = 0;
  int ImgBottom = 0;
  int ImgLeft = 0;
  int ImgRight = 0;
  int ImgTopLeftCorner = 0;
  int ImgTopRightCorner = 0;
  int ImgBottomLeftCorner = 0;
  int ImgBottomRightCorner = 0;
  int ImgTopLeftRound = 0;
  int ImgTopRightRound = 0;
  int ImgBottomLeftRound = 0;
  int ImgBottomRightRound = 0;

  static NinePartsImagesValues FromStyle(const StylesGen::INinePartsBGImages& style);
  bool operator==(const NinePartsImagesValues& o) const;
  bool operator!=(const NinePartsImagesValues& o) const { return !(*this == o); }
};

// One record per visual look, in the order Pressed, Selected, Empty (normal), Disabled.
template <class Parts>
class StateSetValues {
 public:
  Parts& Pressed() { return states_[0]; }
  Parts& Selected() { return states_[1]; }
  Parts& Empty() { return states_[2]; }
  Parts& Disabled() { return states_[3]; }
  const Parts& Pressed() const { return states_[0]; }
  const Parts& Selected() const { return states_[1]; }
  const Parts& Empty() const { return states_[2]; }
  const Parts& Disabled() const { return states_[3]; }

  bool operator==(const StateSetValues& o) const { return states_ == o.states_; }
  bool operator!=(const StateSetValues& o) const { return !(*this == o); }

 protected:
  std::array<Parts, 4> states_{};
};

class BackgroundSetValues : public StateSetValues<BackgroundPartsValues> {
 public:
  static BackgroundSetValues FromStyle(const StylesGen::IBackgroundSet& style);
};

class NinePartsSetValues : public StateSetValues<NinePartsImagesValues> {
 public:
  static NinePartsSetValues FromStyle(const StylesGen::INinePartsBGSet& style);
};

struct TopStatusBarBorderValues {
  int Normal = 0;
  int Selected = 0;
  int Pressed = 0;

  static TopStatusBarBorderValues FromStyle(const StylesGen::ITopStatusBarBorder& style);
  bool operator==(const TopStatusBarBorderValues& o) const {
    return Normal == o.Normal && Selected == o.Selected && Pressed == o.Pressed;
  }
  bool operator!=(const TopStatusBarBorderValues& o) const { return !(*this == o); }
};

// The look of the status bar: the image lists it picks from, five text styles and the border.
struct TopStatusBarPartsValues {
  using ImageList = std::vector<int>;

  ImageList LANImages;
  ImageList GPSImages;
  ImageList BluetoothImages;
  ImageList UHFImages;
  ImageList GSMImages;
  ImageList WiFiImages;
  ImageList ActionImages;
  ImageList MapImages;
  ImageList DisplayAudioImages;
  ImageList BatteryImages;
  TextStyleValues Title;
  TextStyleValues Button;
  TextStyleValues ButtonGPS;
  TextStyleValues ButtonMap;
  TextStyleValues ButtonAction;
  TopStatusBarBorderValues Border;

  static TopStatusBarPartsValues FromStyle(const StylesGen::ITopStatusBarParts& style);
  bool operator==(const TopStatusBarPartsValues& o) const;
  bool operator!=(const TopStatusBarPartsValues& o) const { return !(*this == o); }
};
