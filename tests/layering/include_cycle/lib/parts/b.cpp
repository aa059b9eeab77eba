#include "lib/parts/b.h"

#include "lib/parts/a.h"
