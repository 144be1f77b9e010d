// The catalogue's views served by the real settings view model, as the main program asks for them.
#include <gtest/gtest.h>

#include <memory>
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
  ModelPtr model_{Settings::CreateSettingViewModel(
      [this](const wchar_t* source, const wchar_t*) -> Dll::ITString<wchar_t>* {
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

TEST_F(ViewModelEndToEnd, AnEmptyTranslatorStillGivesAViewOfTheKind) {
  const ModelPtr silent(Settings::CreateSettingViewModel(Settings::SettingsTranslator()));
  Quillet_FillSettingObjectFactory(&objects_, silent->GetViewFactory());
  const auto view = silent->GetView("Stng/Units/Coordinates", 8);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->GetKind(), 8);
  EXPECT_EQ(view->GetItemCount(), 0);
  Quillet_FillSettingObjectFactory(&objects_, model_->GetViewFactory());  // keep the fixture's model
}

}  // namespace
}  // namespace Quillet::Testing
