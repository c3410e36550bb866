#pragma once

#include <string>
#include <typeinfo>

/// A class's name without its namespaces: "PlayerController".
std::string SimpleTypeName(const std::type_info& type);
