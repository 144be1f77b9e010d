#pragma once

namespace SpacialReferencing {

// Inverts a row-major 3x3 matrix with newmat. False, with out untouched, when the matrix is
// singular or the library fails in any other way; nothing is thrown.
bool invert3x3(const double in[9], double out[9]);

}  // namespace SpacialReferencing
