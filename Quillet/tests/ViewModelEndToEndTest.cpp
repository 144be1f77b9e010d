// The catalogue's views served by the real settings view model, as the main program asks for them.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Quillet/Quillet.h"
#include "RecordingFactories.h"
#include "Settings/Views/SettingViewModel.h"

namespace Quillet::Testing {
namespace {

struct ReleaseModel {
  void operator()(Settings::ISettingViewModel* model) const { model->Release(); }
};
using ModelPtr = std::unique_ptr<Settings::ISettingViewModel, ReleaseModel>;

class ViewModelEndToEnd : public testing::Test {
 protected:
  void SetUp() override { Quillet_FillSettingObjectFactory(&objects_, model_->GetViewFactory()); }

  // The language the translator answers in; "" gives every source text back.
  std::wstring language_;
  bool failing_ = false;  // the translator throws, as a failing language look-up does
  ModelPtr model_{Settings::CreateSettingViewModel(
      [this](const wchar_t* source, const wchar_t*) -> Dll::ITString<wchar_t>* {
        if (failing_) throw std::runtime_error("no language file");
        return new Dll::TString<wchar_t>((language_ + source).c_str());
      })};
  RecordingObjectFactory objects_;
};

TEST_F(ViewModelEndToEnd, ViewsByKindAndByMask) {
  const auto choices = model_->GetView("Stng/Common/Survey/AverageTime", 8);
  ASSERT_TRUE(choices);
  EXPECT_EQ(choices->GetKind(), 8);
  EXPECT_STREQ(choices->GetCaption(), L"AverageTime");
  EXPECT_EQ(choices->GetColumnCount(), 6);
  EXPECT_EQ(choices->GetEditorScreenId(), -1);
  EXPECT_STREQ(choices->GetItem(0)->GetParentCaption(), L"");
  const auto values = model_->GetView("Stng/Common/Survey/AverageTime", 16);
  ASSERT_TRUE(values);
  EXPECT_STREQ(values->GetCaption(), L"");
  EXPECT_EQ(values->GetItemCount(), 30);
  EXPECT_STREQ(values->FindItem(L"3600")->GetCaption(), L"1 Hour");

  // Any kind: the lowest registered kind wins, whatever the order of registration.
  const auto any = model_->FindView("Stng/Common/ReviewEditScreen/Layer", -1);
  ASSERT_TRUE(any);
  EXPECT_EQ(any->GetKind(), 8);
  EXPECT_STREQ(any->GetCaption(), L"Select Layer");
  EXPECT_DOUBLE_EQ(any->GetColumnWidth(), 0.48);

  EXPECT_FALSE(model_->GetView("Stng/Setup/SetupName", 8));
  EXPECT_EQ(model_->GetView("Stng/Setup/SetupName", 2), model_->GetView("Stng/Setup/SetupName", 2));
}

// Each named view kind is the bit the catalogue registers for a key of that kind: the lowest kind
// of each key (mask -1) and, for a key with a value list, that list.
TEST_F(ViewModelEndToEnd, TheNamedViewKindsAreTheKindsTheCatalogueRegisters) {
  using Settings::ViewKind;
  const struct {
    const char* id;
    int mask;
    ViewKind kind;
  } cases[] = {
      {"Stng/Prototype/Map/CoordSource/FromList", -1, ViewKind::EnumItem},
      {"Stng/Prototype/String", -1, ViewKind::Text},
      {"Stng/Prototype/Distance", -1, ViewKind::Real},
      {"Stng/Prototype/TransmitData/Period", -1, ViewKind::Choice},
      {"Stng/Prototype/TransmitData/Period", 16, ViewKind::ValueText},
      {"Stng/Gnss_Advanced/TimingSignals/PPSPulseOffset", -1, ViewKind::Integer},
      {"Stng/Prototype/Latitude", -1, ViewKind::Angle},
      {"Stng/Share/Spectrum/FTPServerSettings/IPAddress", -1, ViewKind::IpAddress},
      {"Stng/HydroGuidance/Scaling/MinScreenDist", -1, ViewKind::UnsignedInteger},
      {"Stng/Gnss/Spectrum/Harmonics/Harmonic7/frequency", -1, ViewKind::UnsignedReal},
  };
  for (const auto& c : cases) {
    const auto view = model_->FindView(c.id, c.mask);
    ASSERT_TRUE(view) << c.id;
    EXPECT_EQ(view->GetKind(), static_cast<int>(c.kind)) << c.id;
  }
}

TEST_F(ViewModelEndToEnd, AClearedCacheGivesNewViewsInTheNewLanguage) {
  const auto before = model_->GetView("Stng/Antenna/measured_height", 8192);
  ASSERT_TRUE(before);
  language_ = L"fr:";
  EXPECT_EQ(model_->GetView("Stng/Antenna/measured_height", 8192), before);  // still cached

  model_->ClearCache();
  const auto after = model_->GetView("Stng/Antenna/measured_height", 8192);
  ASSERT_TRUE(after);
  EXPECT_NE(after, before);
  EXPECT_STREQ(before->GetCaption(), L"Measured Height");
  EXPECT_STREQ(after->GetCaption(), L"fr:Measured Height");
  EXPECT_STREQ(after->GetShortName(), before->GetShortName());
  EXPECT_STREQ(after->GetFormat(), L"VER01:#0.0##");
}

// The failed request caches nothing: once the translator works, the same request builds the view.
TEST_F(ViewModelEndToEnd, AFailingTranslatorGivesNoViewAndCachesNone) {
  language_ = L"fr:";
  failing_ = true;
  EXPECT_THROW(model_->GetView("Stng/Units/Coordinates", 8), std::runtime_error);
  failing_ = false;
  const auto view = model_->GetView("Stng/Units/Coordinates", 8);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->GetKind(), 8);
  EXPECT_GT(view->GetItemCount(), 0);
  EXPECT_STREQ(view->GetItem(0)->GetCaption(), (L"fr:" + std::wstring(view->GetItem(0)->GetName())).c_str());
}

}  // namespace
}  // namespace Quillet::Testing
