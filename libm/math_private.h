/* Stands in for glibc's internal <math_private.h>: see glibc_stand_in.h. */
#include "glibc_stand_in.h"
