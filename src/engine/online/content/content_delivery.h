#pragma once

#include <string>
#include <vector>

#include "engine/graphics/paint/sprite.h"
#include "engine/online/content/load_handle.h"
#include "engine/scene/template.h"

/// Sprites by name, in the order given.
using SpriteAtlas = std::vector<std::pair<std::string, Sprite>>;

/// Loads documents, atlases and models from the server by address. An address is only ever a key of the server's
/// catalog.json, which gives the file's name. A load whose answer is already known is done when it is returned.
namespace ContentDelivery {

/// The file that the address stands for.
LoadHandle<std::string> LoadLocation(const std::string& address);
LoadHandle<std::string> LoadText(const std::string& address);
LoadHandle<SpriteAtlas> LoadAtlas(const std::string& address);
/// From glTF. A model is fetched once in a run.
LoadHandle<Template> LoadTemplate(const std::string& address);

/// Where content comes from, and the file there that lists it.
std::string RuntimePath();
std::string CatalogPath();

}  // namespace ContentDelivery
