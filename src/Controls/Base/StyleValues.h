/*
 * Holds a control's look as plain values that can be copied, changed one by one and compared,
 * apart from the theme they came from. A record starts with zeros and empty lists; FromStyle
 * returns a filled one, and setters can then replace single values. Small records for colour, text
 * and images are nested in the larger ones for the four looks and for the status bar, and
 * comparing a large record compares the nested ones in turn. Getters of nested records and lists
 * return references into the record, so they hold only as long as the record does.
 */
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

// Four channels of 0 to 255. A default colour has opacity 0 as well as black channels, so code
// that fills in red, green and blue by hand must also set the opacity.
class StyleColor {
 public:
  // The theme's alpha becomes the opacity without rescaling. Being constexpr, this can build
  // colour constants at compile time; the comparisons and the packing below cannot be used that
  // way.
  static constexpr StyleColor FromStyle(const StylesGen::Color& colour) {
    StyleColor c;
    c.SetRed(colour.r);
    c.SetGreen(colour.g);
    c.SetBlue(colour.b);
    c.SetOpacity(colour.a);
    return c;
  }
  constexpr uint8_t GetRed() const { return red_; }
  constexpr uint8_t GetGreen() const { return green_; }
  constexpr uint8_t GetBlue() const { return blue_; }
  constexpr uint8_t GetOpacity() const { return opacity_; }
  constexpr void SetRed(uint8_t value) { red_ = value; }
  constexpr void SetGreen(uint8_t value) { green_ = value; }
  constexpr void SetBlue(uint8_t value) { blue_ = value; }
  constexpr void SetOpacity(uint8_t value) { opacity_ = value; }
  // The kit's packing: opacity in the top byte, then red, green, blue.
  uint32_t AsUint32() const { return ToKitColor().Pack(); }
  // The kit's constructor is given red, green, blue, opacity, while the packed value has opacity
  // first. All four have the same type, so the compiler would not notice a swap.
  CGUIColor ToKitColor() const { return CGUIColor(red_, green_, blue_, opacity_); }
  // Comparing the packed values covers all four channels: 236, 28, 36 packs to 0xFFEC1C24 at
  // opacity 255 and to 0x80EC1C24 at opacity 128, so these two differ.
  bool operator==(const StyleColor& o) const { return AsUint32() == o.AsUint32(); }
  bool operator!=(const StyleColor& o) const { return !(*this == o); }

 private:
  uint8_t red_ = 0;
  uint8_t green_ = 0;
  uint8_t blue_ = 0;
  uint8_t opacity_ = 0;
};

// How a text is written: its colour, its font as a number and its two alignments. It holds no text
// and no font object, so copying it is cheap.
class TextStyleValues {
 public:
  // The record is complete before it is returned, so in `style = FromStyle(...)` an exception
  // leaves the old values of `style` as they were.
  static TextStyleValues FromStyle(const StylesGen::ITextStyle& style);

  const StyleColor& GetColor() const { return colour_; }
  int GetFont() const { return font_; }
  int GetHorAlignment() const { return horAlignment_; }
  int GetVerAlignment() const { return verAlignment_; }
  // Replaces all four channels, opacity included; to change only one, copy GetColor(), edit the
  // copy and set it back.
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
class BackgroundPartsValues {
 public:
  // Reads all 13 images, including those that the control's shape will not use, so one unset image
  // in the theme is enough to make it throw.
  static BackgroundPartsValues FromStyle(const StylesGen::IBackgroundParts& style);

  // The names combine a place with a variant, and a shape picks one centre, one left and one right
  // image. By the drawing test's table, shape 0 takes Centre, Left and Right, shape 1 takes
  // CentreTop, LeftTop and RightTop, and shape 3 takes CentreBottom, LeftBottom and RightBottom.
  int GetImgCornersCentreBottom() const { return ImgCornersCentreBottom_; }
  void SetImgCornersCentreBottom(int image) { ImgCornersCentreBottom_ = image; }
  int GetImgCornersCentreHorizontal() const { return ImgCornersCentreHorizontal_; }
  void SetImgCornersCentreHorizontal(int image) { ImgCornersCentreHorizontal_ = image; }
  int GetImgCornersCentreTop() const { return ImgCornersCentreTop_; }
  void SetImgCornersCentreTop(int image) { ImgCornersCentreTop_ = image; }
  int GetImgCornersCentre() const { return ImgCornersCentre_; }
  void SetImgCornersCentre(int image) { ImgCornersCentre_ = image; }
  int GetImgCornersLeftBottom() const { return ImgCornersLeftBottom_; }
  void SetImgCornersLeftBottom(int image) { ImgCornersLeftBottom_ = image; }
  int GetImgCornersLeftRectangle() const { return ImgCornersLeftRectangle_; }
  void SetImgCornersLeftRectangle(int image) { ImgCornersLeftRectangle_ = image; }
  int GetImgCornersLeftTop() const { return ImgCornersLeftTop_; }
  void SetImgCornersLeftTop(int image) { ImgCornersLeftTop_ = image; }
  int GetImgCornersLeft() const { return ImgCornersLeft_; }
  void SetImgCornersLeft(int image) { ImgCornersLeft_ = image; }
  int GetImgCornersRightBottom() const { return ImgCornersRightBottom_; }
  void SetImgCornersRightBottom(int image) { ImgCornersRightBottom_ = image; }
  int GetImgCornersRightRectangle() const { return ImgCornersRightRectangle_; }
  void SetImgCornersRightRectangle(int image) { ImgCornersRightRectangle_ = image; }
  int GetImgCornersRightTopRectangle() const { return ImgCornersRightTopRectangle_; }
  void SetImgCornersRightTopRectangle(int image) { ImgCornersRightTopRectangle_ = image; }
  int GetImgCornersRightTop() const { return ImgCornersRightTop_; }
  void SetImgCornersRightTop(int image) { ImgCornersRightTop_ = image; }
  int GetImgCornersRight() const { return ImgCornersRight_; }
  void SetImgCornersRight(int image) { ImgCornersRight_ = image; }

  bool operator==(const BackgroundPartsValues& o) const;
  bool operator!=(const BackgroundPartsValues& o) const { return !(*this == o); }

 private:
  // A new image needs its field, its line in FromStyle and its entry in the Fields helper of the
  // .cpp; without the last, operator== would ignore it. The tests number the fields from 1 in this
  // order. 0 is what a field holds until it is written.
  int ImgCornersCentreBottom_ = 0;
  int ImgCornersCentreHorizontal_ = 0;
  int ImgCornersCentreTop_ = 0;
  int ImgCornersCentre_ = 0;
  int ImgCornersLeftBottom_ = 0;
  int ImgCornersLeftRectangle_ = 0;
  int ImgCornersLeftTop_ = 0;
  int ImgCornersLeft_ = 0;
  int ImgCornersRightBottom_ = 0;
  int ImgCornersRightRectangle_ = 0;
  int ImgCornersRightTopRectangle_ = 0;
  int ImgCornersRightTop_ = 0;
  int ImgCornersRight_ = 0;
};

// The 13 images of a nine-part background: centre, the four edges (which give the border sizes),
// the four square corners where an element joins a neighbour, the four rounded outer corners.
class NinePartsImagesValues {
 public:
  // Like the three-part record, this needs all 13 images to be set in the theme, even if the
  // element never joins a neighbour.
  static NinePartsImagesValues FromStyle(const StylesGen::INinePartsBGImages& style);

  int GetImgCenter() const { return ImgCenter_; }
  void SetImgCenter(int image) { ImgCenter_ = image; }
  int GetImgTop() const { return ImgTop_; }
  void SetImgTop(int image) { ImgTop_ = image; }
  int GetImgBottom() const { return ImgBottom_; }
  void SetImgBottom(int image) { ImgBottom_ = image; }
  int GetImgLeft() const { return ImgLeft_; }
  void SetImgLeft(int image) { ImgLeft_ = image; }
  int GetImgRight() const { return ImgRight_; }
  void SetImgRight(int image) { ImgRight_ = image; }
  // Square and rounded corners are used side by side in one element. The drawing test's bottom
  // shape, for example, takes the two square corners at its top, where it meets its neighbour, and
  // the two rounded ones at its bottom.
  int GetImgTopLeftCorner() const { return ImgTopLeftCorner_; }
  void SetImgTopLeftCorner(int image) { ImgTopLeftCorner_ = image; }
  int GetImgTopRightCorner() const { return ImgTopRightCorner_; }
  void SetImgTopRightCorner(int image) { ImgTopRightCorner_ = image; }
  int GetImgBottomLeftCorner() const { return ImgBottomLeftCorner_; }
  void SetImgBottomLeftCorner(int image) { ImgBottomLeftCorner_ = image; }
  int GetImgBottomRightCorner() const { return ImgBottomRightCorner_; }
  void SetImgBottomRightCorner(int image) { ImgBottomRightCorner_ = image; }
  int GetImgTopLeftRound() const { return ImgTopLeftRound_; }
  void SetImgTopLeftRound(int image) { ImgTopLeftRound_ = image; }
  int GetImgTopRightRound() const { return ImgTopRightRound_; }
  void SetImgTopRightRound(int image) { ImgTopRightRound_ = image; }
  int GetImgBottomLeftRound() const { return ImgBottomLeftRound_; }
  void SetImgBottomLeftRound(int image) { ImgBottomLeftRound_ = image; }
  int GetImgBottomRightRound() const { return ImgBottomRightRound_; }
  void SetImgBottomRightRound(int image) { ImgBottomRightRound_ = image; }

  bool operator==(const NinePartsImagesValues& o) const;
  bool operator!=(const NinePartsImagesValues& o) const { return !(*this == o); }

 private:
  // This order is also that of the Fields helper and of the test's numbering: 1 to 5 for the
  // centre and edges, 6 to 9 for the square corners, 10 to 13 for the rounded ones.
  int ImgCenter_ = 0;
  int ImgTop_ = 0;
  int ImgBottom_ = 0;
  int ImgLeft_ = 0;
  int ImgRight_ = 0;
  int ImgTopLeftCorner_ = 0;
  int ImgTopRightCorner_ = 0;
  int ImgBottomLeftCorner_ = 0;
  int ImgBottomRightCorner_ = 0;
  int ImgTopLeftRound_ = 0;
  int ImgTopRightRound_ = 0;
  int ImgBottomLeftRound_ = 0;
  int ImgBottomRightRound_ = 0;
};

// One record per visual look, in the order Pressed, Selected, Empty (normal), Disabled.
template <class Parts>
class StateSetValues {
 public:
  // Returns a reference to the slot itself, so assigning to it or calling a setter on it changes
  // that one look of this set. The slot numbers are repeated in the const versions below, and the
  // two groups must agree.
  Parts& Pressed() { return states_[0]; }
  Parts& Selected() { return states_[1]; }
  Parts& Empty() { return states_[2]; }
  Parts& Disabled() { return states_[3]; }
  const Parts& Pressed() const { return states_[0]; }
  const Parts& Selected() const { return states_[1]; }
  const Parts& Empty() const { return states_[2]; }
  const Parts& Disabled() const { return states_[3]; }

  // The array compares its elements in order with the == of Parts, so a type used for Parts needs
  // that operator as well as a default constructor.
  bool operator==(const StateSetValues& o) const { return states_ == o.states_; }
  bool operator!=(const StateSetValues& o) const { return !(*this == o); }

 protected:
  // The braces value-initialise the four records, so a look that was never filled holds the
  // defaults of Parts, here image 0 throughout.
  std::array<Parts, 4> states_{};
};

// Adds only the reading from the theme; accessors and comparison are inherited. A data member
// added here would be left out by the inherited operator==.
class BackgroundSetValues : public StateSetValues<BackgroundPartsValues> {
 public:
  static BackgroundSetValues FromStyle(const StylesGen::IBackgroundSet& style);
};

// The nine-part counterpart. Its base is a different instantiation of the template, so it can be
// neither assigned to nor compared with a three-part set by mistake.
class NinePartsSetValues : public StateSetValues<NinePartsImagesValues> {
 public:
  static NinePartsSetValues FromStyle(const StylesGen::INinePartsBGSet& style);
};

// The border has three looks and none for a disabled state, so it does not use the four-look
// template.
class TopStatusBarBorderValues {
 public:
  static TopStatusBarBorderValues FromStyle(const StylesGen::ITopStatusBarBorder& style);

  int GetNormal() const { return Normal_; }
  void SetNormal(int image) { Normal_ = image; }
  int GetSelected() const { return Selected_; }
  void SetSelected(int image) { Selected_ = image; }
  int GetPressed() const { return Pressed_; }
  void SetPressed(int image) { Pressed_ = image; }

  // Lists its fields directly rather than through a Fields helper, so a new border image must be
  // added here too.
  bool operator==(const TopStatusBarBorderValues& o) const {
    return Normal_ == o.Normal_ && Selected_ == o.Selected_ && Pressed_ == o.Pressed_;
  }
  bool operator!=(const TopStatusBarBorderValues& o) const { return !(*this == o); }

 private:
  int Normal_ = 0;
  int Selected_ = 0;
  int Pressed_ = 0;
};

// The look of the status bar: the image lists it picks from, five text styles and the border.
class TopStatusBarPartsValues {
 public:
  using ImageList = std::vector<int>;

  // Copies ten lists, each with storage of its own, so this is the costly record to build or copy;
  // the getters below avoid further copies by returning references.
  static TopStatusBarPartsValues FromStyle(const StylesGen::ITopStatusBarParts& style);

  // The list setters replace the whole list.
  const ImageList& GetLANImages() const { return LANImages_; }
  // The argument is copied, so the caller's list may change or go afterwards. A reference from the
  // getter still refers to this list and sees the new ids, but iterators and element references
  // taken before may no longer be valid.
  void SetLANImages(const ImageList& images) { LANImages_ = images; }
  const ImageList& GetGPSImages() const { return GPSImages_; }
  void SetGPSImages(const ImageList& images) { GPSImages_ = images; }
  const ImageList& GetBluetoothImages() const { return BluetoothImages_; }
  void SetBluetoothImages(const ImageList& images) { BluetoothImages_ = images; }
  const ImageList& GetUHFImages() const { return UHFImages_; }
  void SetUHFImages(const ImageList& images) { UHFImages_ = images; }
  const ImageList& GetGSMImages() const { return GSMImages_; }
  void SetGSMImages(const ImageList& images) { GSMImages_ = images; }
  const ImageList& GetWiFiImages() const { return WiFiImages_; }
  void SetWiFiImages(const ImageList& images) { WiFiImages_ = images; }
  const ImageList& GetActionImages() const { return ActionImages_; }
  void SetActionImages(const ImageList& images) { ActionImages_ = images; }
  const ImageList& GetMapImages() const { return MapImages_; }
  void SetMapImages(const ImageList& images) { MapImages_ = images; }
  const ImageList& GetDisplayAudioImages() const { return DisplayAudioImages_; }
  void SetDisplayAudioImages(const ImageList& images) { DisplayAudioImages_ = images; }
  const ImageList& GetBatteryImages() const { return BatteryImages_; }
  void SetBatteryImages(const ImageList& images) { BatteryImages_ = images; }
  // The nested style is read-only from outside. To change just the title's font, copy GetTitle(),
  // call SetFont on the copy and pass that to SetTitle.
  const TextStyleValues& GetTitle() const { return Title_; }
  void SetTitle(const TextStyleValues& style) { Title_ = style; }
  const TextStyleValues& GetButton() const { return Button_; }
  void SetButton(const TextStyleValues& style) { Button_ = style; }
  const TextStyleValues& GetButtonGPS() const { return ButtonGPS_; }
  void SetButtonGPS(const TextStyleValues& style) { ButtonGPS_ = style; }
  const TextStyleValues& GetButtonMap() const { return ButtonMap_; }
  void SetButtonMap(const TextStyleValues& style) { ButtonMap_ = style; }
  const TextStyleValues& GetButtonAction() const { return ButtonAction_; }
  void SetButtonAction(const TextStyleValues& style) { ButtonAction_ = style; }
  const TopStatusBarBorderValues& GetBorder() const { return Border_; }
  void SetBorder(const TopStatusBarBorderValues& border) { Border_ = border; }

  // Covers the ten lists, the five text styles and the border.
  bool operator==(const TopStatusBarPartsValues& o) const;
  bool operator!=(const TopStatusBarPartsValues& o) const { return !(*this == o); }

 private:
  // Empty until filled, so a default record offers no image to pick for any of the indicators.
  ImageList LANImages_;
  ImageList GPSImages_;
  ImageList BluetoothImages_;
  ImageList UHFImages_;
  ImageList GSMImages_;
  ImageList WiFiImages_;
  ImageList ActionImages_;
  ImageList MapImages_;
  ImageList DisplayAudioImages_;
  ImageList BatteryImages_;
  TextStyleValues Title_;
  TextStyleValues Button_;
  TextStyleValues ButtonGPS_;
  TextStyleValues ButtonMap_;
  TextStyleValues ButtonAction_;
  TopStatusBarBorderValues Border_;
};
