#include "course/platforms/trap_rotation.h"

void TrapRotation::OnFixedStep() {
    // The real time of this step, not of the frame around it: the speed must not depend on the frame rate.
    const float realSeconds = Time::Scale() > 0 ? Time::kFixedStep / Time::Scale() : 0;
    Object().Rotate(Vec3(settings.rotX, settings.rotY, settings.rotZ) * settings.speed * realSeconds);
}
