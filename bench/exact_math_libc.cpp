// The engine's exp, log, pow and logf taken from the C library instead: linked ahead of the
// engine into velmora-calc-libc, the yardstick the sweep's time is measured against (its last
// bits are glibc's, not the correctly rounded ones). Never part of a program that ships.
#include <cmath>

#include "engine/exact/exact_math.h"

namespace velmora::exact {

double Exp(double x) { return std::exp(x); }
double Log(double x) { return std::log(x); }
double Pow(double b, double e) { return std::pow(b, e); }
float Logf(float x) { return std::log(x); }

}  // namespace velmora::exact
