/*
 * Lists the maps and builds the course of a given one, through its own layout or through a Course
 * that it fills.
 */
#include "content/courses/map_definition.h"

#include "content/courses/kit/course.h"
#include "content/courses/maps/maps.h"
#include "data/scene_type.h"

std::span<const MapDefinition> AllMaps() {
    static const MapDefinition kMaps[] = {
        Maps::Obby(),          Maps::Honey(), Maps::Squid(), Maps::ChocoCandy(), Maps::Christmas(), Maps::Watermelon(),
        Maps::JumpEvolution(), Maps::Guess(), Maps::Worm(),  Maps::Math(),       Maps::Kpop(),      Maps::Teamwork(),
    };
    return kMaps;
}

BuiltCourse BuildCourse(Scene& scene, const MapDefinition& map) {
    // Such a map may leave theme and build null; for the others both are called unchecked.
    if (map.layOut) return map.layOut(scene.Add("Course"));
    Course course(scene.Add("Course"), map.theme());
    map.build(course);
    return course.Complete();
}
