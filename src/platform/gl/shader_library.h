#pragma once

#include <map>
#include <string_view>
#include <tuple>

#include "engine/core/math.h"
#include "platform/gl/gl_objects.h"

/// The programs of assets/shaders/, each variant compiled when it is first used.
class ShaderLibrary {
public:
    static constexpr int kShadowMapUnit = 1;

    /// `name` must be a literal. Throws when the file is missing or does not compile.
    void Use(std::string_view name, int variant = 0, bool shadows = false);
    /// Frees all variants of that program until they are next used.
    void Release(std::string_view name);

    /// These set a uniform of the program in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;

private:
    std::map<std::tuple<std::string_view, int, bool>, GlObject> _programs;
    unsigned _inUse = 0;
};
