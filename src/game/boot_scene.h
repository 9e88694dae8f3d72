#pragma once
#include "platform/scene.h"

// Builds the objects the frame driver looks for at start-up: the main camera
// "MainCamera" (cleared to opaque black before it renders), the touch-effect
// holder "Particle" and the scene's "Directional light".
void make_boot_scene(plat::Scene& scene);
