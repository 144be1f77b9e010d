#pragma once

namespace SpacialReferencing {

// Inverts a row-major 3x3 matrix with newmat. A matrix newmat cannot invert (singular) throws
// newmat's own exception, with out untouched; the script reader turns it into a failed reading.
void invert3x3(const double in[9], double out[9]);

}  // namespace SpacialReferencing
