/*
 * Checks how geographic and local coordinates convert to the map plane and back, which requests
 * the coordinate systems refuse, and how long the shared inner systems live. It also covers the
 * exported conversion and comparison functions and the factory that creates a core. Coordinates
 * carry a kind, 1 for WGS-84 and 2 for local, and most cases turn on whether that kind fits the
 * request. Refusals show up either as an exception, whose text is compared, or as a triple of NaN.
 */
#include "Cartavel/Exports.h"
#include "CoordSystems.h"
#include "CoreFactory.h"
#include "Library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace Cartavel;

namespace {
bool AllNaN(const CoordTriple& t) { return std::isnan(t.x) && std::isnan(t.y) && std::isnan(t.z); }
// Turns a thrown exception into its text, so one comparison checks both that the call failed and
// why. A call that succeeds gives an empty text, which matches none of the expected messages.
std::string FailureOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}
}  // namespace

TEST(CoordSystems, WgsAndLocalPlanes) {
  const auto wgs = CreateOuterCoordSystem(MarshalUnivCoord{1, 0, 0, 0});
  const PointD centre = GuardedToMapPoint(*wgs, {1, 0.0, 0.0, 5.0});
  EXPECT_DOUBLE_EQ(centre.x, 0.5);
  EXPECT_DOUBLE_EQ(centre.y, 0.5);
  // The first number is latitude and the second longitude: longitude 180 lands on the right edge
  // of the unit square, x = 1.
  EXPECT_DOUBLE_EQ(GuardedToMapPoint(*wgs, {1, 0.0, 180.0, 0}).x, 1.0);
  const MarshalUnivCoord back = wgs->FromMapPoint(GuardedToMapPoint(*wgs, {1, 47.5, 8.25, 400}));
  EXPECT_EQ(back.kind, 1);
  EXPECT_NEAR(back.x, 47.5, 1e-12);
  EXPECT_NEAR(back.y, 8.25, 1e-12);
  // The map plane has no height, so the 400 that went in comes back as 0.
  EXPECT_EQ(back.z, 0.0);

  const auto local = CreateOuterCoordSystem(MarshalUnivCoord{2, 0, 0, 0});
  // The axes swap and one changes sign: map x is local y, and map y is minus local x, so (10, 20)
  // becomes (20, -10). The way back undoes both.
  const PointD p = GuardedToMapPoint(*local, {2, 10, 20, 0});
  EXPECT_EQ(p.x, 20);
  EXPECT_EQ(p.y, -10);
  const MarshalUnivCoord l = local->FromMapPoint({20, -10});
  EXPECT_EQ(l.x, 10);
  EXPECT_EQ(l.y, 20);
  EXPECT_EQ(l.z, 0);
  EXPECT_TRUE(wgs->ClampsCenter() && wgs->ShowsGpsLayer());
  EXPECT_FALSE(local->ClampsZoom() || local->ShowsBackground());
}

TEST(CoordSystems, GuardsAndTheNoneSystem) {
  const auto local = CreateOuterCoordSystem(MarshalUnivCoord{2, 0, 0, 0});
  const auto wgs = CreateOuterCoordSystem(MarshalUnivCoord{1, 0, 0, 0});
  EXPECT_EQ(FailureOf([&] { GuardedToLocal(*local, {1, 1, 2, 3}); }), "Invalid operation");
  // The kind matches here, yet the call still fails, because a WGS-84 system has no local
  // coordinates to give.
  EXPECT_EQ(FailureOf([&] { GuardedToLocal(*wgs, {1, 1, 2, 3}); }), "Invalid operation");
  // An unknown kind such as 9 is accepted at creation and becomes the none system, kind 0. The
  // failure comes later, when an operation is called on it.
  const auto none = CreateOuterCoordSystem(CoordSystemDescription{9, {}});
  EXPECT_EQ(none->GetKind(), 0);
  EXPECT_EQ(FailureOf([&] { none->ClampsCenter(); }), "Invalid operation");
  EXPECT_EQ(FailureOf([&] { none->FromMapPoint({0, 0}); }), "Invalid operation");
  EXPECT_EQ(FailureOf([&] { none->GetHeight({0, 0, 0, 0}); }), "Invalid operation");
  CoordSystemDescription d{2, {}};
  d.parameters[3] = 7;
  // The parameters must survive the trip into a system and back out into a description.
  EXPECT_EQ(DescribeOuterCoordSystem(*CreateOuterCoordSystem(d)).parameters[3], 7);
}

TEST(CoordSystems, InnerSystemsLiveWhileTheLibraryIsInUse) {
  // Two Inits need two Uninits. The count is expected to be 0 at the end, so this test relies on
  // any earlier use of the library having been balanced.
  Library::Init();
  Library::Init();
  const InnerCoordSystemBase* relational = GetRelationalCoordSystem();
  ASSERT_NE(relational, nullptr);
  EXPECT_TRUE(relational->UsesViewMatrix());
  EXPECT_FALSE(GetAbsoluteCoordSystem()->UsesViewMatrix());
  EXPECT_EQ(FailureOf([] { GetNoneInnerCoordSystem()->HasMapPositions(); }), "Invalid operation");
  Library::Uninit();
  EXPECT_EQ(GetRelationalCoordSystem(), relational);  // the second Uninit is the last
  Library::Uninit();
  EXPECT_EQ(Library::UseCount(), 0);
  // The objects are gone; the pointer is left as it was, and the next Init from zero replaces it.
  EXPECT_EQ(GetRelationalCoordSystem(), relational);
  Library::Init();
  EXPECT_EQ(Library::UseCount(), 1);
  // The pointer is fetched again after the new Init, since one kept from before would refer to a
  // destroyed object.
  ASSERT_NE(GetNoneInnerCoordSystem(), nullptr);
  EXPECT_EQ(FailureOf([] { GetNoneInnerCoordSystem()->HasMapPositions(); }), "Invalid operation");
  Library::Uninit();
}

TEST(Conversions, LocalAndWgsTriples) {
  // Any kind other than 2 yields NaN in all three fields rather than an exception.
  EXPECT_TRUE(AllNaN(MarshalUnivCoord_GetLocalCoord({1, 1, 2, 3})));
  EXPECT_TRUE(AllNaN(MarshalUnivCoord_GetLocalCoord({0, 1, 2, 3})));
  EXPECT_TRUE(AllNaN(MarshalUnivCoord_GetLocalCoord({7, 1, 2, 3})));
  const CoordTriple local = MarshalUnivCoord_GetLocalCoord({2, 1, 2, 3});
  EXPECT_EQ(local.x, 1);
  EXPECT_EQ(local.y, 2);
  EXPECT_EQ(local.z, 3);
  EXPECT_TRUE(AllNaN(MarshalUnivCoord_GetWgsCoord({2, 1, 2, 3})));
  EXPECT_EQ(MarshalUnivCoord_GetWgsCoord({1, 45, 9, 100}).z, 100);
}

TEST(Conversions, Equality) {
  struct Case {
    MarshalUnivCoord a, b;
    int equal;
  };
  // Both kinds must be the same and be 1 or 2: kinds 0 and 5 are unequal even to themselves.
  // Height is ignored. At 1000 a difference of 1e-10 still counts as equal, while 0.001 does not.
  // NaN matches NaN but no number.
  const Case cases[] = {
      {{1, 5, 6, 0}, {2, 5, 6, 0}, 0},
      {{2, 5, 6, 0}, {2, 5, 6, 99}, 1},
      {{2, 1000.0, 6, 0}, {2, 1000.0000000001, 6, 0}, 1},
      {{2, 1000.0, 6, 0}, {2, 1000.001, 6, 0}, 0},
      {{2, kNaN, 6, 0}, {2, kNaN, 6, 0}, 1},
      {{2, kNaN, 6, 0}, {2, 1, 6, 0}, 0},
      {{0, 1, 2, 3}, {0, 1, 2, 3}, 0},
      {{5, 1, 2, 3}, {5, 1, 2, 3}, 0},
      {{1, 45, 9, 0}, {1, 45, 9, 1}, 1},
  };
  // The kind and x are printed on failure to help find the row.
  for (const Case& c : cases) EXPECT_EQ(MarshalUnivCoord_AreEqual(c.a, c.b), c.equal) << c.a.kind << " " << c.a.x;
}

TEST(Conversions, FactoryHandsOutTheCoresParts) {
  Cartavel_Init();
  IMapControlCore* core = MapFactory_CreateMapControlCore();
  ASSERT_NE(core, nullptr);
  // Asking through a const core must lead to the same part as asking through a mutable one.
  EXPECT_EQ(core->GetMapViewer(), static_cast<const IMapControlCore*>(core)->GetMapViewer());
  EXPECT_EQ(core->GetRenderConfig(), static_cast<const IMapControlCore*>(core)->GetRenderConfig());
  EXPECT_EQ(core->GetLayersDrawingManager(), static_cast<const IMapControlCore*>(core)->GetLayersDrawingManager());
  // The core is released before the library's use ends.
  core->Release();
  Cartavel_Uninit();
}

namespace {
struct PartThatFails {
  PartThatFails() { throw std::runtime_error("Can't start the loader"); }
};
struct CoreWithoutMemory {
  // With a null result from a non-throwing operator new, the language skips the constructor and
  // the new expression yields null. That imitates exhausted memory without using any up.
  static void* operator new(std::size_t, const std::nothrow_t&) noexcept { return nullptr; }
  static void operator delete(void*) noexcept {}
};
}  // namespace

TEST(Conversions, OnlyAFailedAllocationMakesTheFactoryAnswerNull) {
  EXPECT_EQ(Cartavel::NewCore<CoreWithoutMemory>(), nullptr);
  try {
    Cartavel::NewCore<PartThatFails>();
    // Reached only if nothing was thrown, so a factory that swallowed the constructor's exception
    // fails here.
    ADD_FAILURE() << "the part's failure did not reach the caller";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Can't start the loader");
  }
}
