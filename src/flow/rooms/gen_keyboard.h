#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/graphics/model/material.h"
#include "engine/scene/component.h"

// What an authoring tool makes grids of keys from.

// clang-format off
enum class GenKeyboardColor {
    Red, Green, Blue, Choco, Cyan, Cyan2, Green2, Magenta, Orange, Pink, Purple, Purple2, Red2, Pink2, Green3, Yellow,
    Orange2, Black, White, Blue2, Purple3, Pink3, Honey1, Honey2, Honey3,
};
// clang-format on

struct GenKeyboardData {
    GenKeyboardColor color = GenKeyboardColor::Red;
    std::optional<Material> material;
};

class GenKeyboardSO {
public:
    std::vector<Template> models;
    std::vector<GenKeyboardData> genKeyboardDatas;

    int ModelCount() const { return static_cast<int>(models.size()); }
    /// The index wraps round. These two give an empty template when there are no models.
    Template GetModel(int index) const;
    Template GetRandomModel() const { return models.empty() ? Template() : Random().Pick(models); }
    /// Of several rows for one colour, the last counts.
    std::optional<Material> GetMaterial(GenKeyboardColor color);
    /// After the rows have been changed.
    void RebuildCache();

private:
    std::map<GenKeyboardColor, Material> _materialByColor;
};

/// Records how a grid of keys was made.
class GenKeyboard final : public Component {
public:
    struct Settings {
        const GenKeyboardSO* genKeyboardSO = nullptr;
        int x = 0;
        int y = 0;
        GenKeyboardColor color = GenKeyboardColor::Red;
        float distance = 0.02f;
        float scale = 1;
        bool addKeyboardKey = true;
        Vec3 triggerOffset{0};
        bool optimizeRenderers = true;
    } settings;
};

/// Records how existing keys were given their colliders.
class WrapKeyboardKeys final : public Component {
public:
    struct Settings {
        bool convex = true;
        bool optimizeRenderers = true;
    } settings;
};
