/*
 * Keeps the tiles as one constant table, built on the first call and handed out by reference, so
 * references to its entries stay valid until the program ends.
 */
#include "Screens/HomeScreens/HomeTiles.h"

#include "Enumerations/StyleEnumerations.h"

namespace HomeScreens {

const std::array<HomeTile, 21>& GetHomeTiles() {
  // Position in the table is position in the grid: Support at index 18 stands in row 18 / 7 = 2
  // and column 18 % 7 = 4, both counted from 0. Entries without a fourth value are of kind Switch.
  // The tests address tiles by index, so reordering affects them too.
  static const std::array<HomeTile, 21> tiles{{
      {L"Settings", IMG_HOMESCREEN_MAINICON1, 249},
      {L"Maps", IMG_HOMESCREEN_MAINICON2, 198},
      {L"CoGo", IMG_HOMESCREEN_MAINICON3, 51},
      {L"Draw", IMG_HOMESCREEN_MAPDRAWICON, 194},
      {L"Spectrum", IMG_HOMESCREEN_MAINICON4, 97},
      {L"Cycle-Slip", IMG_HOMESCREEN_CYCLESLIP, 66},
      {L"Language", IMG_HOMESCREEN_MAINICON6, 289},
      {L"Points", IMG_HOMESCREEN_MAINICON8, 5, TileKind::PointsList},
      {L"GNSS Data", IMG_HOMESCREEN_MAINICON9, 96},
      {L"Images", IMG_HOMESCREEN_MAINICON10, 170},
      {L"Audio Files", IMG_HOMESCREEN_MAINICON11, 12},
      {L"Calendar", IMG_HOMESCREEN_MAINICON12, 19},
      {L"Calculator", IMG_HOMESCREEN_MAINICON13, 18},
      {L"User Manual", IMG_HOMESCREEN_MAINICON5, 175},
      {L"Timing", IMG_HOMESCREEN_MAINICON15, 288},
      {L"View/Listen", IMG_HOMESCREEN_MAINICON16, 442},
      {L"Camera", IMG_HOMESCREEN_MAINICON17, 404},
      {L"Voice Rec", IMG_HOMESCREEN_MAINICON18, 233, TileKind::VoiceRecord},
      {L"Support", IMG_HOMESCREEN_MAINICON19, kSupportScreenId},
      {L"System", IMG_HOMESCREEN_MAINICON20, 402},
      {L"Locks", IMG_HOMESCREEN_MAINICON21, 182},
  }};
  return tiles;
}

}  // namespace HomeScreens
