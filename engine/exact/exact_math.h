// The few mathematical functions the engine calls, correctly rounded for every argument: the
// double (or float) nearest the exact value, ties to even, with IEEE subnormals, so that every
// platform gives the same bits (the C libraries' exp, log and pow are not correctly rounded and
// differ in the last bit between glibc and the Windows runtime). A table-driven fast path
// computes each value with a proved bound on its error and answers where every value within
// that bound rounds the same way; elsewhere the last resort decides (exact_math_last_resort.h,
// MPFR): over the engine's ranges about 2 arguments in 10,000 for exp and pow, fewer than 1 in
// 1,000,000 for log and logf, and the hard cases, exact midpoints of pow and subnormal results.
// The C standard's special cases (zeros, infinities, NaN, huge exponents, negative bases) are
// answered exactly. Checked against MPFR on Linux and Windows (tests/engine/test_exact_math*:
// the published worst cases, exact midpoints, special values, random families) and by
// bench/exact_math_check over 10^8 arguments a function and every float; speed beside glibc's
// in bench/README.md.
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
