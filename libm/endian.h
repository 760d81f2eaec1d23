/* Stands in for glibc's internal <endian.h>, which adds to the system's the
   names the dbl-64 sources use for the halves of a double. WebAssembly and
   x86-64 are little-endian. mingw-w64 has no system <endian.h>. */
#ifndef SOLVANCE_GLIBC_ENDIAN_H
#define SOLVANCE_GLIBC_ENDIAN_H

#if __has_include_next(<endian.h>)
#include_next <endian.h>
#endif

#define LITTLE_ENDI 1
#define HIGH_HALF 1
#define LOW_HALF 0

#endif
