#include "lib/parts/a.h"
#include "lib/parts/c.h"
#include "lib/parts/e.h"
