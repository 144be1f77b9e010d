#include <gtest/gtest.h>

#include <memory>

#include "PelmorLib/PelmorIdentical.h"
#include "PelmorLib/PelmorNone.h"
#include "PelmorLib/PelmorScript.h"
#include "PelmorLib/PelmorUnitOfMeasure.h"
#include "TestSupport.h"

using PelmorTest::allNaN;
using PelmorTest::kInf;
using PelmorTest::kNaN;
using namespace SpacialReferencing;

TEST(ElementaryModels, NoneIdenticalAndScriptPassPointsThrough) {
  double y1, y2, y3;
  PelmorNone none;
  EXPECT_FALSE(none.forward(1, 2, 3, y1, y2, y3));
  EXPECT_EQ(y1 + y2 + y3, 6);
  EXPECT_FALSE(none.inverse(1, 2, 3, y1, y2, y3));

  PelmorIdentical identical;
  EXPECT_TRUE(identical.forward(kNaN, 1, 2, y1, y2, y3));
  EXPECT_TRUE(std::isnan(y1));
  EXPECT_EQ(y3, 2);

  PelmorScript script("<anything/>");
  EXPECT_TRUE(script.forward(1, 2, 3, y1, y2, y3));
  EXPECT_EQ(y2, 2);
  EXPECT_FALSE(script.inverse(1, 2, kNaN, y1, y2, y3));
  EXPECT_EQ(y1, 1);
  EXPECT_TRUE(std::isnan(y3));
}

TEST(ElementaryModels, ScriptCloneKeepsItsText) {
  auto* original = new PelmorScript("kept text");
  std::unique_ptr<PelmorScript> copy(original->clone());
  original->Release();
  EXPECT_EQ(copy->script(), "kept text");
  EXPECT_EQ(std::unique_ptr<PelmorScript>(copy->create())->script(), "");
  EXPECT_EQ(PelmorScript(nullptr).script(), "");
}

TEST(PelmorUnitOfMeasure, ScalesAndOffsetsEachAxis) {
  PelmorUnitOfMeasure uom(2, 2, 1, 10, 20, 0);
  double y1, y2, y3;
  ASSERT_TRUE(uom.forward(1, 1, 5, y1, y2, y3));
  EXPECT_EQ(y1, 12);
  EXPECT_EQ(y2, 22);
  EXPECT_EQ(y3, 5);
  ASSERT_TRUE(uom.inverse(12, 22, 5, y1, y2, y3));
  EXPECT_EQ(y1, 1);
  EXPECT_EQ(y2, 1);
  EXPECT_EQ(y3, 5);
  // A missing height stays missing.
  ASSERT_TRUE(uom.forward(1, 1, kNaN, y1, y2, y3));
  EXPECT_TRUE(std::isnan(y3));

  std::unique_ptr<PelmorUnitOfMeasure> identity(uom.create());
  ASSERT_TRUE(identity->inverse(3, 4, 5, y1, y2, y3));
  EXPECT_EQ(y1, 3);
}

TEST(PelmorUnitOfMeasure, ReportsWhatCannotBeComputedAsFailure) {
  double y1, y2, y3;
  // Without a finite non-zero factor and a finite offset there is no inverse: refused, inputs
  // kept. The forward of a non-finite factor or offset has no finite result and fails too.
  for (const PelmorUnitOfMeasure& unusable :
       {PelmorUnitOfMeasure(1, 0, 1, 0, 0, 0), PelmorUnitOfMeasure(kNaN, 1, 1, 0, 0, 0),
        PelmorUnitOfMeasure(1, 1, 1, kInf, 0, 0)}) {
    EXPECT_FALSE(unusable.inverse(1, 2, 3, y1, y2, y3));
    EXPECT_EQ(y2, 2);
  }
  EXPECT_FALSE(PelmorUnitOfMeasure(kNaN, 1, 1, 0, 0, 0).forward(1, 2, 3, y1, y2, y3));
  EXPECT_FALSE(PelmorUnitOfMeasure(1, 1, 1, kInf, 0, 0).forward(1, 2, 3, y1, y2, y3));
  // A zero factor still maps forward: that axis becomes its offset.
  ASSERT_TRUE(PelmorUnitOfMeasure(1, 0, 1, 0, 7, 0).forward(1, 2, 3, y1, y2, y3));
  EXPECT_EQ(y1, 1);
  EXPECT_EQ(y2, 7);
  EXPECT_EQ(y3, 3);
  // Overflow and infinite coordinates do not pass as results.
  PelmorUnitOfMeasure large(1e300, 1, 1, 0, 0, 0);
  EXPECT_FALSE(large.forward(1e10, 2, 3, y1, y2, y3));
  EXPECT_TRUE(allNaN(y1, y2, y3));
  EXPECT_FALSE(large.inverse(1, kInf, 3, y1, y2, y3));
  EXPECT_TRUE(allNaN(y1, y2, y3));
}
