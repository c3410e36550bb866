/*
 * Walks from the object up to the root, where one enabled group with interaction off is enough to
 * refuse, whatever the groups nearer the object say.
 */
#include "engine/canvas/ui_group.h"

bool UiGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* level = &object; level; level = level->Parent()) {
        const UiGroup* group = level->Get<UiGroup>();
        if (group && group->IsEnabled() && !group->settings.interactable) return false;
    }
    return true;
}
