#pragma once
#include "core/ring_b.h"
