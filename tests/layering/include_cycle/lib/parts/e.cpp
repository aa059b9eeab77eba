#include "lib/parts/c.h"
