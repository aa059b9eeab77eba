#pragma once
#include "lib/parts/d.h"
