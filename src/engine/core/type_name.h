#pragma once

#include <string>
#include <typeinfo>

/// A class's name with its namespaces: "Test::PlayerController".
std::string FullTypeName(const std::type_info& type);
/// The same without them: "PlayerController".
std::string SimpleTypeName(const std::type_info& type);
