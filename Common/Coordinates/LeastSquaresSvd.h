#pragma once
// Least squares through the singular value decomposition (newmat), so that a rank-deficient
// system is recognised instead of producing numbers.

namespace NEWMAT {
class Matrix;
class ColumnVector;
}  // namespace NEWMAT

// Solves A x ~ b. Singular values at or below 1e-12 times the largest count as 0. Returns 0 for
// full column rank, k (1-based, in descending order) when the k-th singular value is negligible,
// -1 when every singular value is 0 (x not written). A system with fewer rows than columns is
// solved as if padded with zero rows, and so reports its missing rank. Throws the matrix library's
// exception when the decomposition does not converge.
int SolveLeastSquaresSvd(const NEWMAT::Matrix& a, const NEWMAT::ColumnVector& b, NEWMAT::ColumnVector& x);
