/*
 * Wraps newmat's matrix inversion behind plain arrays of nine doubles.
 */
#include "core/MatrixInversion.h"

#include <newmat/newmat.h>

namespace SpacialReferencing {

void invert3x3(const double in[9], double out[9]) {
  NEWMAT::Matrix m(3, 3);
  m << in;
  const NEWMAT::Matrix inverse = m.i();
  for (int r = 0; r < 3; ++r) {
    // newmat's element indices start at 1.
    for (int c = 0; c < 3; ++c) out[3 * r + c] = inverse(r + 1, c + 1);
  }
}

}  // namespace SpacialReferencing
