// The control templates' kinds: a template seen as another kind of template is refused unless
// the other kind is its own or one of its bases.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>

#include "StyleAccessors.h"

namespace {

using namespace StylesGen;

static_assert(std::is_base_of_v<IValueButton, IScaleButton> && std::is_base_of_v<IBGContainer, IScaleButton> &&
                  std::is_base_of_v<IBasic, IPanel> && std::is_base_of_v<ITable, IPanel>,
              "a template view is an instance of its whole interface chain");
static_assert(!std::is_base_of_v<ITable, IScaleButton> && !std::is_base_of_v<IBasic, IMapControl>,
              "a template view is nothing outside its chain");

struct Kinds {
  bool basic, label, bgSmart, bgComposite, bgContainer, valueButton, scaleButton, table, panel, mapControl;
};

Kinds KindsOf(const StyleGroup& group) {
  return {TemplateCast<IBasic>(group).has_value(),       TemplateCast<ILabel>(group).has_value(),
          TemplateCast<IBGSmartContainer>(group).has_value(), TemplateCast<IBGCompositeObject>(group).has_value(),
          TemplateCast<IBGContainer>(group).has_value(), TemplateCast<IValueButton>(group).has_value(),
          TemplateCast<IScaleButton>(group).has_value(), TemplateCast<ITable>(group).has_value(),
          TemplateCast<IPanel>(group).has_value(),       TemplateCast<IMapControl>(group).has_value()};
}

TEST(TemplateKinds, ACastSucceedsForTheTemplatesOwnInterfaceAndItsBasesOnly) {
  StyleGroup catalogue(L"IControlTemplates");
  const IControlTemplates templates(catalogue);
  struct Case {
    const char* entry;
    const StyleGroup& group;
    Kinds expected;
  };
  const Case cases[] = {
      {"ScaleButton/", templates.GetScaleButton().Storage(), {true, false, false, true, true, true, true, false, false, false}},
      {"SmartButton/", templates.GetSmartButton().Storage(), {true, false, true, false, false, false, false, false, false, false}},
      {"ButtonLeftValueArrow/", templates.GetButtonLeftValueArrow().Storage(),
       {true, false, false, true, true, false, false, false, false, false}},
      {"Panel/", templates.GetPanel().Storage(), {true, false, false, true, true, false, false, true, true, false}},
      {"Label_Left/", templates.GetLabel_Left().Storage(), {true, true, false, false, false, false, false, false, false, false}},
      {"MapControl/", templates.GetMapControl().Storage(), {false, false, false, false, false, false, false, false, false, true}},
  };
  for (const Case& c : cases) {
    const Kinds got = KindsOf(c.group);
    const Kinds& want = c.expected;
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(got.basic, want.basic);
    EXPECT_EQ(got.label, want.label);
    EXPECT_EQ(got.bgSmart, want.bgSmart);
    EXPECT_EQ(got.bgComposite, want.bgComposite);
    EXPECT_EQ(got.bgContainer, want.bgContainer);
    EXPECT_EQ(got.valueButton, want.valueButton);
    EXPECT_EQ(got.scaleButton, want.scaleButton);
    EXPECT_EQ(got.table, want.table);
    EXPECT_EQ(got.panel, want.panel);
    EXPECT_EQ(got.mapControl, want.mapControl);
  }
}

TEST(TemplateKinds, ABaseViewOfATemplateReadsTheTemplatesOwnGroups) {
  StyleGroup scale(L"IScaleButton");
  const std::optional<IScaleButton> view = TemplateCast<IScaleButton>(scale);
  ASSERT_TRUE(view);
  const IValueButton& asValueButton = *view;
  const IBGContainer& asContainer = asValueButton;
  EXPECT_EQ(&asValueButton.GetItemInfoNormal().Storage(), &scale.Group(L"ItemInfoNormal/"));
  EXPECT_EQ(&asContainer.GetBackgrounds().Storage(), &scale.Group(L"Backgrounds/"));
  EXPECT_EQ(&asContainer.Storage(), &scale);
}

}  // namespace
