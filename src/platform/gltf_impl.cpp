// tinygltf's implementation (and the nlohmann-json code it instantiates),
// compiled on its own: nothing else belongs in this file.
#define TINYGLTF_IMPLEMENTATION
#include "platform/gltf.h"
