// The few mathematical functions the engine calls, computed from the four operations and
// exact scalings alone, so that every platform gives the same bits (the C libraries' exp, log
// and pow differ in the last bit between glibc and the Windows runtime). Each gives the bits of
// its slow path (exact_math_slow.h), double-double arithmetic (about 100 bits) rounded once: the
// correctly rounded value unless the exact one lies within about 2^-95 of a rounding boundary.
// A fast path with a bound on its error answers wherever that bound decides the rounding.
// Non-finite arguments follow the C standard's special cases.
#pragma once

namespace velmora::exact {

double Exp(double x);
double Log(double x);
// b to the power e; a negative b only with an integral e.
double Pow(double b, double e);
// The natural logarithm rounded once, to float.
float Logf(float x);

}  // namespace velmora::exact
