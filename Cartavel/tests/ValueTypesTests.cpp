/*
 * Pins down the value types, the 4x4 matrix and the lazily computed cell by exact results, down to
 * the bits of the NaN constants. The tests build their own objects and share nothing, so their
 * order doesn't matter. Most inputs are whole numbers or binary fractions, which is why plain
 * equality works; the matrix inverse and the transformed point get a tolerance.
 */
#include "CachedValue.h"
#include "Cartavel/Matrix.h"
#include "Cartavel/ValueTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <new>

using namespace Cartavel;

TEST(ValueTypes, NaNConstantsAreTheLowestSignallingPayload) {
  std::uint64_t bits;
  // The bits are copied out because a comparison can't show them: a NaN is unequal even to itself.
  std::memcpy(&bits, &kNaN, sizeof bits);
  // All exponent bits are set. The nonzero mantissa separates the value from infinity, and its
  // clear top bit makes the NaN a signalling one.
  EXPECT_EQ(bits, 0x7FF0000000000001ull);
  std::uint32_t fbits;
  std::memcpy(&fbits, &kNaNf, sizeof fbits);
  EXPECT_EQ(fbits, 0x7F800001u);
  EXPECT_TRUE(std::isnan(kNaN));
  EXPECT_TRUE(std::isnan(kNaNf));
  EXPECT_FALSE(TMarshalRect<double>::Empty().IsValid());
  EXPECT_FALSE((TMarshalRect<double>{0, 0, kNaN, 0}.IsValid()));
}

TEST(ValueTypes, RectangleKeepsItsCornersInOrder) {
  const auto r = TMarshalRect<double>::FromPoints({5, 1}, {2, 3});
  EXPECT_EQ(r.left, 5);
  EXPECT_EQ(r.bottom, 3);
  // Size is signed, right minus left: 2 - 5 = -3. Sorting the corners would give 3 and lose the
  // direction.
  EXPECT_EQ(r.Size().x, -3);
  EXPECT_EQ(r.Size().y, 2);
  EXPECT_EQ(r.Center().x, 3.5);
  EXPECT_EQ(r.Center().y, 2);
}

TEST(ValueTypes, ARectangleDeclaredWithoutValuesIsAllZero) {
  // Built over bytes that are not zero, as a rectangle on the stack may be.
  alignas(TMarshalRect<double>) unsigned char doubles[sizeof(TMarshalRect<double>)];
  alignas(TMarshalRect<float>) unsigned char floats[sizeof(TMarshalRect<float>)];
  std::memset(doubles, 0x5A, sizeof doubles);
  std::memset(floats, 0x5A, sizeof floats);
  // Without parentheses or braces, new adds no zeroing of its own, so the zeros must come from the
  // type's own initialisers.
  const auto* d = new (doubles) TMarshalRect<double>;
  const auto* f = new (floats) TMarshalRect<float>;
  for (const double v : {d->left, d->top, d->right, d->bottom}) EXPECT_EQ(v, 0.0);
  for (const float v : {f->left, f->top, f->right, f->bottom}) EXPECT_EQ(v, 0.0f);
}

TEST(ValueTypes, RangeRefusesMinAboveMax) {
  EXPECT_NO_THROW(ValueRange<double>(3, 3));
  // A NaN bound passes, as an ordered comparison with NaN is false; a check turned round to !(min
  // <= max) would refuse it.
  EXPECT_NO_THROW(ValueRange<double>(kNaN, 3));
  EXPECT_THROW(ValueRange<double>(4, 3), std::runtime_error);
  try {
    ValueRange<double>(4, 3);
    // Reached only when nothing was thrown; without it a missing exception would skip the message
    // check unnoticed.
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Min can't be greater than max");
  }
  EXPECT_TRUE(ValueRange<int>(1, 2) == ValueRange<int>(1, 2));
  EXPECT_TRUE(ValueRange<int>(1, 2) != ValueRange<int>(1, 3));
}

TEST(ValueTypes, VectorDivisionByZeroKeepsTheVector) {
  const nv::vec2<double> v(2, 4);
  EXPECT_EQ((v / 0.0).x, 2);
  EXPECT_EQ((v / 0.0).y, 4);
  EXPECT_EQ((v / 2.0).x, 1);
  EXPECT_EQ((v / 2.0).y, 2);
}

// The three vector sizes fill, add, negate, scale and divide alike; the longer ones are made
// from a two-component vector and the components it lacks.
TEST(ValueTypes, VectorsOfEverySizeCombineAndGrowFromTwoComponents) {
  const nv::vec2<double> xy(2, 4);
  const nv::vec3<double> v3(xy, 6);
  EXPECT_EQ(v3.z, 6.0);
  // The product binds first, so z is 6 + 1 * 2 = 8.
  const nv::vec3<double> sum3 = v3 + nv::vec3<double>::Filled(1) * 2.0;
  EXPECT_EQ(sum3.x, 4.0);
  EXPECT_EQ(sum3.z, 8.0);
  EXPECT_EQ((-v3).y, -4.0);
  EXPECT_EQ((v3 / 2.0).z, 3.0);
  EXPECT_EQ((v3 / 0.0).z, 6.0);
  const nv::vec4<float> v4(nv::vec2<float>(1, 2), 3, 4);
  const nv::vec4<float> sum4 = -(v4 + nv::vec4<float>::Filled(1));
  EXPECT_EQ(sum4.x, -2.0f);
  EXPECT_EQ(sum4.w, -5.0f);
  EXPECT_EQ((v4 * 2.0f).w, 8.0f);
  EXPECT_EQ((v4 / 4.0f).z, 0.75f);
  EXPECT_EQ((v4 / 0.0f).w, 4.0f);
  EXPECT_EQ(nv::vec2<float>::Filled(7).y, 7.0f);
}

TEST(Matrix, InverseUndoesTranslationAndScale) {
  using M = nv::matrix4<double>;
  M scale = M::Identity();
  scale.SetScale(4.0);
  // The rightmost factor acts first: (1, 1) shifts to (0.5, 1.25), scales to (2, 5) and lands on
  // (12, 2).
  const M m = M::Translation(10, -3, 0) * scale * M::Translation(-0.5, 0.25, 0);
  const M product = m * m.Inverse();
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(product.m[i], M::Identity().m[i], 1e-12) << i;
  const auto p = m.TransformPoint(1, 1);
  EXPECT_DOUBLE_EQ(p.x, 10 + 4 * 0.5);
  EXPECT_DOUBLE_EQ(p.y, -3 + 4 * 1.25);
}

TEST(Matrix, SingularMatricesInvertToTheIdentity) {
  using M = nv::matrix4<double>;
  M zeroRow = M::Identity();
  zeroRow.SetScale(0.0);  // a view of scale 0: rows of zeros
  M lastPivotZero = M::Identity();
  lastPivotZero(3, 3) = 0.0;
  lastPivotZero(3, 0) = 0.0;
  lastPivotZero(2, 3) = 1.0;
  lastPivotZero(3, 2) = 0.0;
  for (const M& m : {zeroRow, M::Filled(0.0)}) {
    const M inverse = m.Inverse();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(inverse.m[i], M::Identity().m[i]);
  }
}

TEST(CachedValue, ComputesOncePerChangeAndNeedsAHandler) {
  CachedValue<int> fresh(7);
  EXPECT_EQ(fresh.Get(), 7);  // not stale: the initial value, no handler needed
  fresh.Invalidate();
  // Once stale, the cell must compute; without a handler it throws rather than hand out the old 7.
  EXPECT_THROW(fresh.Get(), std::logic_error);

  int calls = 0;
  CachedValue<int> cell;
  // The handler returns its own call count, so the value tells how often it ran. The uncached cell
  // below shares the counter and goes on at 3.
  cell.SetHandler([&] { return ++calls; });
  EXPECT_EQ(cell.Get(), 1);
  EXPECT_EQ(cell.Get(), 1);
  cell.Invalidate();
  EXPECT_EQ(cell.Get(), 2);

  CachedValue<int> uncached;
  uncached.SetHandler([&] { return ++calls; }, false);
  EXPECT_EQ(uncached.Get(), 3);
  EXPECT_EQ(uncached.Get(), 4);

  bool fail = true;
  CachedValue<int> retry(5);
  // Setting a handler makes the cell stale, or the first Get would return 5 and never throw.
  retry.SetHandler([&]() -> int {
    if (fail) throw std::runtime_error("x");
    return 9;
  });
  EXPECT_THROW(retry.Get(), std::runtime_error);
  fail = false;
  // The failed call left the cell stale, so this Get runs the handler again.
  EXPECT_EQ(retry.Get(), 9);
}
