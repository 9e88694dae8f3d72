#pragma once
// tinygltf's declarations, configured as the game uses it: models carry no
// pictures of their own (textures come from the resource folder) and nothing
// is read from outside the file. The library's implementation, with its JSON
// parser, is compiled once, in gltf_impl.cpp, so the model code builds
// without it.
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_USE_CPP14
#include <tiny_gltf.h>
