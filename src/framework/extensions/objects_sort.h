#pragma once

#include "engine/scene/component.h"
#include "framework/extensions/transform_extension.h"

namespace QorExtension {

/// Lines its children up on request.
class ObjectsSort final : public Component {
public:
    struct Settings {
        SortMode sortMode = SortMode::First;
        float distanceBetweenX = 0;
        float distanceBetweenY = 0;
        float distanceBetweenZ = 0;
        bool sortByX = false;
        bool sortByY = false;
        bool sortByZ = false;
        /// Along an axis that is not sorted by, every child is moved to 0.
        bool forceSortX = true;
        bool forceSortY = true;
        bool forceSortZ = true;
    } settings;

    void Sort() {
        const auto along = [this](auto sortChildren, bool sortBy, bool force, float distance) {
            if (sortBy || force) sortChildren(Object(), settings.sortMode, sortBy ? distance : 0);
        };
        along(TransformExtension::SortChildByX, settings.sortByX, settings.forceSortX, settings.distanceBetweenX);
        along(TransformExtension::SortChildByY, settings.sortByY, settings.forceSortY, settings.distanceBetweenY);
        along(TransformExtension::SortChildByZ, settings.sortByZ, settings.forceSortZ, settings.distanceBetweenZ);
    }
};

}  // namespace QorExtension

/// Marks an object as belonging to the navigation set-up.
class NavmeshExtension final : public Component {};
