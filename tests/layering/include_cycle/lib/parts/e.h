#pragma once
// A sub-folder is a module set of its own, and a commented include is none.
#include "lib/parts/sub/a.h"
// #include "lib/parts/f.h"
