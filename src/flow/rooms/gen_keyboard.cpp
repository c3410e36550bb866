/*
 * Finds a key template by wrapping index, and a material through a map filled from the rows on the
 * first lookup.
 */
#include "flow/rooms/gen_keyboard.h"

Template GenKeyboardSO::GetModel(int index) const {
    if (models.empty()) return {};
    // With 3 models, index -1 gives (-1 + 3) % 3 = 2.
    return models[(index % ModelCount() + ModelCount()) % ModelCount()];
}

std::optional<Material> GenKeyboardSO::GetMaterial(GenKeyboardColor color) {
    if (_materialByColor.empty()) RebuildCache();
    const auto found = _materialByColor.find(color);
    return found == _materialByColor.end() ? std::nullopt : std::optional(found->second);
}

void GenKeyboardSO::RebuildCache() {
    Log::Info("Validate");
    _materialByColor.clear();
    for (const GenKeyboardData& row : genKeyboardDatas) {
        if (row.material) _materialByColor[row.color] = *row.material;
    }
}
