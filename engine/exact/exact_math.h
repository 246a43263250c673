// The few mathematical functions the engine calls, correctly rounded for every argument: the
// double (or float) nearest the exact value, ties to even, with IEEE subnormals, so that every
// platform gives the same bits (the C libraries' exp, log and pow differ in the last bit
// between glibc and the Windows runtime, and neither is correctly rounded). A table-driven fast
// path computes each value in double-double arithmetic with a proved bound on its error and
// answers where every value within that bound rounds the same way; everywhere else (about 1 in
// 3,000 arguments, the hard cases, exact midpoints of pow, subnormal results) the last resort
// (exact_math_last_resort.h) decides. The C standard's special cases (infinities, zeros, NaN,
// huge exponents) are answered exactly. Checked against MPFR: tests/engine/test_exact_math*.cpp
// on every platform (published worst cases and exact midpoints), bench/exact_math_check over
// hundreds of millions of arguments.
#pragma once

namespace velmora::exact {

double Exp(double x);
double Log(double x);
// b to the power e; a negative b only with an integral e.
double Pow(double b, double e);
// The natural logarithm rounded once, to float.
float Logf(float x);

// The same functions as computed on a processor without fused multiply-add (where one has it,
// the functions above use it): the same bits, by another way, which the tests check too.
namespace without_fma {
double Exp(double x);
double Log(double x);
double Pow(double b, double e);
float Logf(float x);
}  // namespace without_fma

}  // namespace velmora::exact
