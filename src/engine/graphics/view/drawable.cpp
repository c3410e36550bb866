/*
 * Lists the enabled drawables, each knowing its own slot, so that leaving needs no search.
 */
#include "engine/graphics/view/drawable.h"

#include <vector>

namespace {

struct EnabledDrawables {
    std::vector<Drawable*> list;
};

}  // namespace

std::span<Drawable* const> Drawable::All() { return RunState<EnabledDrawables>().list; }

void Drawable::OnEnable() {
    auto& list = RunState<EnabledDrawables>().list;
    _slot = list.size();
    list.push_back(this);
}

void Drawable::OnDisable() {
    auto& list = RunState<EnabledDrawables>().list;
    // The last one fills the gap and must learn its new slot. If this is the last, it just
    // replaces itself.
    list[_slot] = list.back();
    list[_slot]->_slot = _slot;
    list.pop_back();
}
