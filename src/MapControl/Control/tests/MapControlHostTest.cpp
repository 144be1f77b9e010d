// The program's services as the renderer core receives them.

#include <gtest/gtest.h>

#include <string>

#include "Coordinates/CoordinateFormats.h"
#include "MapControl/Control/MapControlHost.h"

namespace {

TEST(MapControlHostTest, TheRecordCarriesTheProgramsServices) {
  auto* provider = reinterpret_cast<Cartavel::ITextProvider*>(0x10);
  auto* render = reinterpret_cast<Cartavel::IRender*>(0x20);
  const Cartavel::HostRecord host = MapControl::MakeHostRecord(provider, render);
  EXPECT_EQ(provider, host.textProvider);
  EXPECT_EQ(render, host.render);

  // Objects made for the core are given back through their own release (ASan sees a leak or a
  // wrong delete otherwise).
  Cartavel::IImageHandle* image = host.createImageHandle();
  ASSERT_NE(nullptr, image);
  image->Release();

  const double length = 1234.5;
  Cartavel::ITextObject* text = host.createTextObject(&length);
  EXPECT_EQ(FormatLength(1234.5, true, false), text->GetText());
  EXPECT_FALSE(std::wstring(text->GetText()).empty());
  text->Release();

  Cartavel::ITextObject* none = host.createTextObject(nullptr);
  EXPECT_STREQ(L"", none->GetText());
  none->Release();

  host.log(L"Map control host test line");
  host.log(nullptr);
}

}  // namespace
