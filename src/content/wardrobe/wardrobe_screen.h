#pragma once

class SceneObject;

namespace Screens {

/// The wardrobe, switched off, on that screen canvas; its Close button switches it off again. Its preview stands on a
/// stage of its own, which is added beside the canvas.
SceneObject& AddWardrobe(SceneObject& canvas);

}  // namespace Screens
