#pragma once

#include <map>
#include <optional>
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
    /// Until Unlimit(), lets only so many programs be compiled, or other slow steps be taken, such as a photograph.
    void Limit(int steps);
    void Unlimit();
    /// Whether that program is compiled or may be compiled now. A false holds back what needed it.
    bool Ready(std::string_view name, int variant = 0, bool shadows = false);
    /// Whether a slow step other than compiling may be taken now, which then counts against the limit.
    bool TakeStep();
    /// Whether anything was held back since the last Limit().
    bool HeldBack() const { return _heldBack; }
    /// Frees the compiler's own tables, some megabytes, after the programs that a frame needed have been compiled. The
    /// next program to be compiled makes them again, which is quicker than the compiling that it comes with. Gives
    /// whether anything was compiled since the last call.
    bool ReleaseCompiler();
    /// Frees all variants of that program until they are next used.
    void Release(std::string_view name);

    /// These set a uniform of the program in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;

private:
    std::map<std::tuple<std::string_view, int, bool>, GlObject> _programs;
    unsigned _inUse = 0;
    std::optional<int> _stepsLeft;
    bool _heldBack = false;
    bool _compilerInUse = false;
};
