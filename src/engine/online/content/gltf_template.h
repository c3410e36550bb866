#pragma once

#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/scene/template.h"

/// Makes a template of a .glb file, or of a .gltf file with embedded buffers: an object for each node, under its name,
/// with its triangles in their base colours. Textures, skins and animations are left out. Safe on outside bytes.
Result<Template> TemplateFromGltf(std::string name, std::string_view file);
