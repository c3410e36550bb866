#pragma once

#include <string_view>

#include "engine/core/result.h"

bool IsBinaryGltf(std::string_view file);

/// What must hold before the glTF library may see a file: it trusts chunk lengths, nesting and some indices.
Status CheckGltfEnvelope(std::string_view file);
