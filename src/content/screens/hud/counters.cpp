/*
 * Builds a pill with an icon for each currency and puts the matching bar component on it, which is
 * handed the pill's label to write to.
 */
#include "content/screens/hud/counters.h"

#include "content/screens/kit/widgets.h"
#include "ui/hud/currency_bars.h"

namespace Screens {
namespace {

// `Bar` must be a component whose settings have a `text` that takes a label. It sits on the
// counter's root, so it goes wherever the counter goes.
template <class Bar>
SceneObject& AddCounter(SceneObject& parent, std::string name, std::string_view icon, const Placement& place) {
    const Kit::PillParts counter = Kit::Counter(parent, std::move(name), icon, place);
    counter.root.Add<Bar>({.text = counter.text});
    return counter.root;
}

}  // namespace

SceneObject& AddCoinCounter(SceneObject& parent, const Placement& place) {
    return AddCounter<UICoinBar>(parent, "Coins", "icons/coin", place);
}

SceneObject& AddDiamondCounter(SceneObject& parent, const Placement& place) {
    return AddCounter<UIDiamondBar>(parent, "Diamonds", "icons/diamond", place);
}

SceneObject& AddCupCounter(SceneObject& parent, const Placement& place) {
    return AddCounter<UICupBar>(parent, "Cups", "icons/cup", place);
}

}  // namespace Screens
