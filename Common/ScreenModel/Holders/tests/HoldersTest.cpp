/*
 * Checks the small holder models without any screen, each test building its own objects. The main
 * concern is shared text: a pointer taken before an edit must show the later value, because
 * setters assign into the existing string instead of replacing it. The rest covers start values,
 * independence of two models and the exact exception text for a bad index.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "ScreenModel/Holders/CCoGoPolygonModel.h"
#include "ScreenModel/Holders/EditLayerScreenModel.h"
#include "ScreenModel/Holders/FaqAnswerModel.h"
#include "ScreenModel/Holders/FontRenderingBenchmarkModel.h"
#include "ScreenModel/Holders/NameAndAbbreviationModel.h"

namespace {

TEST(CCoGoPolygonModel, AnEdgeOutsideTheListThrowsWithItsOwnText) {
  SCREEN_MODEL::CCoGoPolygonModel model;
  model.AddEdge({L"A - B", 0, 1});
  EXPECT_EQ(L"A - B", model.EdgeAt(0).name);
  // The nearest indices on either side of a one-edge list; 1 equals the count and is already
  // outside.
  for (int index : {-1, 1}) {
    try {
      model.EdgeAt(index);
      // Reached when nothing was thrown; it records a failure and lets the loop try the next
      // index.
      ADD_FAILURE() << index;
    } catch (const std::out_of_range& error) {
      EXPECT_EQ(std::string("invalid vector<T> subscript"), error.what()) << index;
    }
  }
}

TEST(EditLayerScreenModel, StartsNilAndTheSharedNameFollowsEveryEdit) {
  SCREEN_MODEL::EditLayerScreenModel model;
  EXPECT_EQ(model.GetLayerId(), GUID{});
  EXPECT_EQ(model.GetRequestValue(), 0);
  EXPECT_EQ(model.GetLayerPosition(), 0);
  const auto heldByFirstEdit = model.GetLayerName();
  model.SetLayerName(L"Layer 1");
  model.SetName(L"Layer 2");
  EXPECT_EQ(*heldByFirstEdit, L"Layer 2");
  // Compares the pointers, not the texts: equal content in a new string would fail here.
  EXPECT_EQ(model.GetLayerName(), heldByFirstEdit);
  EXPECT_EQ(model.GetNameText(), heldByFirstEdit) << "one shared text, whichever name reaches it";
  // The layers screen hands the request's integer, the layer's position, to the editor.
  model.SetLayerPosition(4);
  EXPECT_EQ(model.GetRequestValue(), 4);
}

TEST(NameAndAbbreviationModel, TwoModelTypesKeepIndependentSharedPairs) {
  SCREEN_MODEL::NameAndAbbreviationModel plain;
  SCREEN_MODEL::OldNameAndAbbreviationModel old;
  EXPECT_EQ(*plain.GetName(), L"NAME");
  EXPECT_EQ(*plain.GetAbbreviation(), L"ABB");
  const auto name = plain.GetName();
  plain.SetName(L"Site A");
  plain.SetAbbreviation(L"");
  EXPECT_EQ(*name, L"Site A");
  EXPECT_EQ(*plain.GetAbbreviation(), L"");
  // Each object creates its own strings, so renaming the plain pair leaves this default in place.
  EXPECT_EQ(*old.GetName(), L"NAME");
}

TEST(TextHolders, FaqAndBenchmarkTexts) {
  SCREEN_MODEL::FaqAnswerModel faq;
  faq.SetContent(L"first body", L"first title");
  faq.SetContent(L"body", L"title");
  EXPECT_EQ(faq.bodyText, L"body");
  EXPECT_EQ(faq.titleText, L"title");
  // An empty title replaces the former one; it does not mean "keep".
  faq.SetContent(L"second body", L"");
  EXPECT_EQ(faq.bodyText, L"second body");
  EXPECT_EQ(faq.titleText, L"");

  SCREEN_MODEL::FontRenderingBenchmarkModel bench;
  EXPECT_EQ(*bench.first, L"0");
  EXPECT_EQ(*bench.last, L"100");
  EXPECT_EQ(*bench.length, L"50");
}

}  // namespace
