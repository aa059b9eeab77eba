#pragma once
#include "lib/parts/e.h"
