/*
 * Makes objects by running a template's recipe on a fresh child, then the caller's adjustment,
 * which can therefore override what the recipe set. Copying takes the same path: the original's
 * template is run again.
 */
#include "engine/scene/template.h"

#include <stdexcept>

#include "engine/scene/scene.h"

const std::string& Template::Name() const { return Checked().name; }

void Template::Fill(SceneObject& object) const { Checked().recipe(object); }

const Template::Data& Template::Checked() const {
    if (!_data) throw std::runtime_error("Used an empty template");
    return *_data;
}

SceneObject& Instantiate(const Template& source, SceneObject* parent, const Recipe& adjust) {
    return (parent ? *parent : Scenes::Current().Root()).AddChild(source.Name(), [&](SceneObject& object) {
        // Set before the recipe runs, so the recipe can already see which template the object came
        // from.
        object._source = source;
        source.Fill(object);
        if (adjust) adjust(object);
    });
}

SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation, SceneObject* parent) {
    // A world pose: with a parent, both setters convert it to local values.
    return Instantiate(source, parent,
                       [&](SceneObject& object) { object.SetPosition(position).SetRotation(rotation); });
}

SceneObject& InstantiateCopy(const SceneObject& original, SceneObject* parent) {
    if (!original.Source()) throw std::runtime_error(original.Name() + " cannot be copied: no template made it");
    // Name, active flag and local pose are carried over. Other changes made to the original since
    // its recipe ran are not.
    return Instantiate(original.Source(), parent, [&](SceneObject& copy) {
        copy.SetName(original.Name()).SetActive(original.IsActive());
        copy.SetLocalPosition(original.LocalPosition()).SetLocalRotation(original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());
    });
}
