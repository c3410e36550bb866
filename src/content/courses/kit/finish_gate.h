#pragma once

#include "content/courses/kit/stage_builder.h"

class BoxEventTrigger;

/// The last stretch of every course: a chequered deck with a gate across it.
struct FinishGate {
    /// Gives the trigger in the gate.
    BoxEventTrigger& Build(StageBuilder& stage) const;
};

/// Makes that object the gate alone, to be passed along its forward axis, and gives its trigger.
BoxEventTrigger& AddFinishGate(SceneObject& gate);
