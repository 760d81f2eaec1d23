/* Stands in for glibc's internal <endian.h>, which adds to the system's the
   names the dbl-64 sources use for the halves of a double. WebAssembly is
   little-endian. */
#ifndef SOLVANCE_GLIBC_ENDIAN_H
#define SOLVANCE_GLIBC_ENDIAN_H

#include_next <endian.h>

#define LITTLE_ENDI 1
#define HIGH_HALF 1
#define LOW_HALF 0

#endif
