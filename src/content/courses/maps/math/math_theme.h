#pragma once

#include "content/courses/kit/theme.h"

class CourseRoute;

/// Books, rulers and erasers on a giant school desk.
Theme MathTheme();

/// Pours a river of ink over the desk below the route, which shows that the floor is no place to land.
void SpillInk(SceneObject& parent, const CourseRoute& route);
