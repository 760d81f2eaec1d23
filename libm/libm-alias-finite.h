/* Stands in for glibc's internal <libm-alias-finite.h>: see glibc_stand_in.h. */
#include "glibc_stand_in.h"
