/* The public names of glibc's double-precision sin, cos, tan, atan, atan2,
   asin and acos, which every build links in place of its C library's: musl's
   and the Windows runtimes' differ from glibc's in the last bit on a few
   percent of arguments, and the system glibc's variants for processors with
   fused multiply-adds differ from its generic code, while every build must
   compute the same doubles. Each calls glibc's generic implementation and
   sets errno as glibc's wrappers do. */

#include <errno.h>
#include <math.h>

#include "glibc_stand_in.h"

double __sin(double x);
double __cos(double x);
double __tan(double x);
double __atan(double x);
double __ieee754_atan2(double y, double x);
double __ieee754_asin(double x);
double __ieee754_acos(double x);

double sin(double x) { return __sin(x); }

double cos(double x) { return __cos(x); }

double tan(double x) { return __tan(x); }

double atan(double x) { return __atan(x); }

double atan2(double y, double x) {
  const double z = __ieee754_atan2(y, x);
  if (z == 0.0 && y != 0.0 && isfinite(x)) {
    errno = ERANGE;
  }
  return z;
}

double asin(double x) {
  if (isgreater(fabs(x), 1.0)) {
    errno = EDOM;
  }
  return __ieee754_asin(x);
}

double acos(double x) {
  if (isgreater(fabs(x), 1.0)) {
    errno = EDOM;
  }
  return __ieee754_acos(x);
}

#if defined(__GLIBC__)
/* g++ turns a sin and a cos of the same argument into one call of sincos
   where the C library has it, as glibc does: that must not reach the
   system's, so it gives what the two calls above give. */
void sincos(double x, double* sine, double* cosine) {
  *sine = __sin(x);
  *cosine = __cos(x);
}
#endif

#if defined(_WIN32) && defined(__x86_64__)
/* mingw-w64's sqrt takes the x87's fsqrt, whose root is rounded to the x87's
   precision before it is rounded to double: where that precision is 64 bits,
   as under Wine, a root now and then comes out a last bit off the correctly
   rounded one that every other build gets. SSE2's sqrtsd rounds once. */
double sqrt(double x) {
  double root;
  __asm__("sqrtsd %1, %0" : "=x"(root) : "x"(x));
  if (isless(x, 0.0)) {
    errno = EDOM;
  }
  return root;
}
#endif
