/* What glibc's own build gives the double-precision sin, cos, tan, atan,
   atan2, asin and acos (sysdeps/ieee754/dbl-64), for compiling them on their
   own. The programs never leave the rounding mode they start with, round to
   nearest (WebAssembly has no other), and never read the exception flags, so
   saving and restoring the rounding mode and forcing underflow exceptions do
   nothing here; the arithmetic itself is glibc's, operation for operation.
   The public names are given in entry_points.c rather than by aliases. */
#ifndef SOLVANCE_GLIBC_STAND_IN_H
#define SOLVANCE_GLIBC_STAND_IN_H

#include <errno.h>

#define attribute_hidden
#define __always_inline __inline __attribute__((__always_inline__))
#define __glibc_likely(condition) __builtin_expect(!!(condition), 1)
#define __glibc_unlikely(condition) __builtin_expect(!!(condition), 0)
#define __set_errno(value) (errno = (value))

#define SET_RESTORE_ROUND(mode)
#define SET_RESTORE_ROUND_53BIT(mode)
#define math_check_force_underflow(x)
#define math_check_force_underflow_nonneg(x)
#define math_force_eval(x) ((void)(x))
#define math_opt_barrier(x) (x)

#define libm_alias_double(from, to)
#define libm_alias_finite(from, to)

/* glibc's names for its sin, cos and tan, which musl and mingw-w64 give their
   own kernels. */
#define __sin __glibc_sin
#define __cos __glibc_cos
#define __tan __glibc_tan

#endif
