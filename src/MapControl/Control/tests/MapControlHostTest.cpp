// The program's services as the renderer core receives them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "Coordinates/CoordinateFormats.h"
#include "Coordinates/IFormatSettingsReader.h"
#include "MapControl/Control/MapControlHost.h"

namespace {

// The settings the format functions read, as the test sets them; installed for one test.
class UnitSettings : public CS::IFormatSettingsReader {
 public:
  std::wstring CoordinateFormat() const override { return L"ANGLE_DMS"; }
  std::wstring DistanceUnit() const override {
    ++distanceReads;
    return distance;
  }
  std::wstring Language() const override { return language; }
  std::wstring distance = L"LENGTH_METRIC";
  std::wstring language = L"en-US";
  mutable int distanceReads = 0;
};

std::wstring LengthText(const Cartavel::HostRecord& host, double metres) {
  Dll::ITString<wchar_t>* text = host.createTextObject(&metres);
  std::wstring read = text->GetString();
  text->Release();
  return read;
}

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
  Dll::ITString<wchar_t>* text = host.createTextObject(&length);
  EXPECT_EQ(FormatLength(1234.5, true, false), text->GetString());
  EXPECT_FALSE(std::wstring(text->GetString()).empty());
  text->Release();

  Dll::ITString<wchar_t>* none = host.createTextObject(nullptr);
  EXPECT_STREQ(L"", none->GetString());
  none->Release();

  host.log(L"Map control host test line");
  host.log(nullptr);
}

// A length in metres reads in the unit in force, its number multiplied by the unit's factor and
// labelled with that unit (the unit read once for both), and the next text follows a changed
// setting.
TEST(MapControlHostTest, LengthTextsAreInTheDistanceUnitInForce) {
  const auto settings = std::make_shared<UnitSettings>();
  CS::SetFormatSettingsReader(settings);
  const Cartavel::HostRecord host = MapControl::MakeHostRecord(nullptr, nullptr);
  struct Case {
    const wchar_t* distance;
    const wchar_t* language;
    const wchar_t* text;  // of 100 m
  };
  const Case cases[] = {
      {L"LENGTH_METRIC", L"en-US", L" 100.00m"},
      {L"LENGTH_US_FEET", L"en-US", L" 328.08ft"},
      {L"LENGTH_INT_FEET", L"en-US", L" 328.08ift"},
      {L"LENGTH_METRIC", L"ru-RU", L" 100.00\u043C"},
  };
  for (const Case& c : cases) {
    settings->distance = c.distance;
    settings->language = c.language;
    settings->distanceReads = 0;
    EXPECT_EQ(LengthText(host, 100.0), c.text) << c.distance << " " << c.language;
    EXPECT_EQ(settings->distanceReads, 1) << c.distance;
  }
  CS::SetFormatSettingsReader(nullptr);
}


// Inside a run the texts are those made alone, the settings read once for the whole run; the
// next run (or a text alone) reads them anew, an inner run reads them for itself, and another
// thread's texts are not this run's.
TEST(MapControlHostTest, ARunOfLengthTextsReadsTheUnitOnce) {
  const auto settings = std::make_shared<UnitSettings>();
  CS::SetFormatSettingsReader(settings);
  const Cartavel::HostRecord host = MapControl::MakeHostRecord(nullptr, nullptr);
  settings->distance = L"LENGTH_US_FEET";
  const std::wstring alone = LengthText(host, 100.0);
  {
    settings->distanceReads = 0;
    const MapControl::LengthTextRun run;
    for (int i = 0; i < 50; ++i) EXPECT_EQ(alone, LengthText(host, 100.0));
    EXPECT_EQ(1, settings->distanceReads);
    // A change inside the run shows from the next run on.
    settings->distance = L"LENGTH_METRIC";
    EXPECT_EQ(alone, LengthText(host, 100.0));
    {
      const MapControl::LengthTextRun inner;
      EXPECT_EQ(L" 100.00m", LengthText(host, 100.0));
    }
    EXPECT_EQ(alone, LengthText(host, 100.0));
    std::wstring elsewhere;
    std::thread([&] { elsewhere = LengthText(host, 100.0); }).join();
    EXPECT_EQ(L" 100.00m", elsewhere);
  }
  EXPECT_EQ(L" 100.00m", LengthText(host, 100.0));
  CS::SetFormatSettingsReader(nullptr);
}

// Every length text is a new Dll::TString of its own, inside a run as outside one: the core may
// hold them as long as it likes, also past the run's end (ASan sees a use after free or a leak
// otherwise).
TEST(MapControlHostTest, EveryLengthTextIsANewTextOfItsOwn) {
  const auto settings = std::make_shared<UnitSettings>();
  CS::SetFormatSettingsReader(settings);
  const Cartavel::HostRecord host = MapControl::MakeHostRecord(nullptr, nullptr);
  const double one = 1.5, two = -12345.678, three = 0.004;
  Dll::ITString<wchar_t>* kept = nullptr;
  {
    const MapControl::LengthTextRun run;
    Dll::ITString<wchar_t>* first = host.createTextObject(&one);
    EXPECT_EQ(FormatLength(one, true, false), first->GetString());
    EXPECT_NE(nullptr, dynamic_cast<Dll::TString<wchar_t>*>(first));
    first->Release();
    Dll::ITString<wchar_t>* second = host.createTextObject(&two);
    Dll::ITString<wchar_t>* third = host.createTextObject(&three);
    EXPECT_NE(nullptr, dynamic_cast<Dll::TString<wchar_t>*>(second));
    EXPECT_NE(second, third);
    EXPECT_EQ(FormatLength(two, true, false), second->GetString());
    EXPECT_EQ(FormatLength(three, true, false), third->GetString());
    second->Release();
    kept = third;
  }
  EXPECT_EQ(FormatLength(three, true, false), kept->GetString());
  kept->Release();
  CS::SetFormatSettingsReader(nullptr);
}

}  // namespace
