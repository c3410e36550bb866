/*
 * Demangles type names through the C++ ABI, falling back to the raw name when that fails.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return demangled ? demangled.get() : type.name();
}

std::string SimpleTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searching back from the first '<' ignores scopes inside template arguments: A::List<B::C>
    // gives List<B::C>.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}
