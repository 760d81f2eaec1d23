/* Stands in for glibc's internal <math-barriers.h>: see glibc_stand_in.h. */
#include "glibc_stand_in.h"
