// The last resort of exact_math.h: exp, log, pow and logf correctly rounded for every argument
// (to nearest, ties to even, IEEE subnormals), however close the exact value lies to a rounding
// boundary and whether or not it is one. Slow (about a microsecond a call); the fast paths call
// it only where their own bound cannot decide. Its implementation is a library of its own
// (engine/exact/mpfr/, over MPFR), so that the engine's sources use the standard library alone.
#pragma once

namespace velmora::exact::last_resort {

double Exp(double x);
double Log(double x);
double Pow(double b, double e);
float Logf(float x);

}  // namespace velmora::exact::last_resort
