#include "lib/parts/a.h"
#include "lib/parts/b.h"
