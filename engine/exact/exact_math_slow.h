// The slow path of exact_math.h: the same functions computed wholly in double-double arithmetic
// (about 100 bits) and rounded once. The fast paths fall back on it where their own accuracy
// cannot tell the rounding, and give its bits everywhere else, which the tests check.
#pragma once

namespace velmora::exact::slow {

double Exp(double x);
double Log(double x);
double Pow(double b, double e);
float Logf(float x);

}  // namespace velmora::exact::slow
