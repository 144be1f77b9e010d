/*
 * Solves a least-squares system through the singular value decomposition, so a matrix without full
 * rank still gives a solution, the shortest one.
 */
#include "Coordinates/LeastSquaresSvd.h"

#include <newmat/newmatap.h>

int SolveLeastSquaresSvd(const NEWMAT::Matrix& a, const NEWMAT::ColumnVector& b, NEWMAT::ColumnVector& x) {
  const int columns = a.Ncols();
  const int rows = a.Nrows();
  // The decomposition needs at least as many rows as columns; zero rows change no solution.
  NEWMAT::Matrix padded(rows < columns ? columns : rows, columns);
  padded = 0.0;
  padded.Rows(1, rows) = a;
  NEWMAT::ColumnVector observations(padded.Nrows());
  observations = 0.0;
  observations.Rows(1, rows) = b;

  NEWMAT::DiagonalMatrix d;
  NEWMAT::Matrix u, v;
  NEWMAT::SVD(padded, d, u, v);
  NEWMAT::SortSV(d, u, v);

  // Sorting has put the largest singular value first. Values above 1e-12 of it are inverted and
  // the rest zeroed; an all-zero matrix returns -1 with x untouched.
  const double tolerance = 1e-12 * d(1);
  if (!(tolerance > 0)) return -1;
  int firstNegligible = 0;
  for (int i = 1; i <= columns; ++i) {
    if (d(i) > tolerance) {
      d(i) = 1.0 / d(i);
    } else {
      d(i) = 0.0;
      if (firstNegligible == 0) firstNegligible = i;
    }
  }
  x = v * d * u.t() * observations;
  return firstNegligible;
}
