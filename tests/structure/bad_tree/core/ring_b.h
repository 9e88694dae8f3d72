#pragma once
#include "core/ring_a.h"
