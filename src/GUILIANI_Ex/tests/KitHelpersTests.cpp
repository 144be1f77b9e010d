// Kit string conversions and object-tree helpers.

#include <gtest/gtest.h>

#include <sstream>

#include "GUILIANI_Ex/KitStrings/KitStrings.h"
#include "GUILIANI_Ex/KitTree/IHintable.h"
#include "GUILIANI_Ex/KitTree/KitTree.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "GuiKit/tests/KitTestSupport.h"

namespace {

// Checks the conversions between the kit's eC_String, wide, UTF-8 and single-byte text, then the
// helpers that search or empty an object tree. The tree test hangs a chain of objects below the
// fixture's root_ and asks from the leaf upwards, so the id and the hint have to come from an
// ancestor.
TEST(KitStrings, ConversionsKeepWideTextAndSingleByteDropsWhatDoesNotFit) {
  EXPECT_EQ(GuilianiStringToWString(WStringToGuilianiString(L"Grüße \u4e2d")), L"Grüße \u4e2d");
  EXPECT_EQ(GuilianiStringToWString(WideToGuilianiString(nullptr)), L"");
  // U+00B0 fits into one byte and becomes \xb0. U+0416 lies above 0xFF and disappears without a
  // substitute character, which leaves the space directly before the x.
  EXPECT_EQ(GuilianiStringToString(eC_String(L"12\u00b0 \u0416x")), "12\xb0 x");
  std::ostringstream narrow;
  OutputGuilianiString(narrow, eC_String(L"a\u00b0"));
  EXPECT_EQ(narrow.str(), "a\xb0");
  std::wostringstream wide;
  WriteGuilianiString(wide, eC_String(L"\u0416"));
  EXPECT_EQ(wide.str(), L"\u0416");
  // The literal is split after \x9f because a hex escape takes in as many hex digits as follow,
  // and the "e" would be read as one.
  EXPECT_EQ(Utf8ToWString("Gr\xc3\xbc\xc3\x9f" "e \xe4\xb8\xad"), L"Grüße \u4e2d");
  EXPECT_EQ(GuilianiStringToWString(Utf8ToGuilianiString("12\xc2\xb0 \xd0\x96")), L"12\u00b0 \u0416");
  EXPECT_EQ(Utf8ToWString(""), L"");
}

class HintedPanel : public CGUICompositeObject, public IHintable {
 public:
  using CGUICompositeObject::CGUICompositeObject;
  void SetTextAndHint(const eC_String&, const eC_String&) override {}
  eC_String GetHint() const override { return "panel hint"; }
};

class KitTree : public KitTest {};

TEST_F(KitTree, IdsAndHintsAreFoundUpTheTree) {
  auto* panel = new HintedPanel(root_.get(), 0, 0, 100, 100, 0);
  auto* inner = new CGUICompositeObject(panel, 0, 0, 50, 50, 0);
  auto* leaf = new CGUIObject(inner, 0, 0, 10, 10, 0);
  EXPECT_EQ(FindObjectId(leaf), 5);  // the root's id
  EXPECT_EQ(FindObjectId(nullptr), 0);
  EXPECT_EQ(GetHintText(leaf), eC_String("panel hint"));
  EXPECT_EQ(GetHintText(root_.get()), eC_String(""));
  EXPECT_EQ(GetHintText(nullptr), eC_String(""));
  // This destroys leaf, so the pointer must not be used from here on. The same holds for panel and
  // inner once root_ is emptied below.
  DeleteAllChildren(*inner);
  EXPECT_EQ(inner->GetNumberOfChildren(), 0u);
  DeleteAllChildren(*inner);  // empty: nothing
  DeleteAllChildren(*root_);
  EXPECT_EQ(root_->GetNumberOfChildren(), 0u);
}

}  // namespace
