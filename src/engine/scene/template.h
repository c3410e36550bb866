#pragma once

#include <functional>
#include <memory>
#include <string>

class SceneObject;

/// Fills a fresh object. Nothing in it wakes until the recipe has returned.
using Recipe = std::function<void(SceneObject&)>;

/// A named recipe, made into objects by Instantiate. Copies are cheap and count as the same template.
class Template {
public:
    Template() = default;
    Template(std::string name, Recipe recipe)
        : _data(std::make_shared<const Data>(Data{std::move(name), std::move(recipe)})) {}

    explicit operator bool() const { return _data != nullptr; }
    /// These two throw for an empty template.
    const std::string& Name() const;
    void Fill(SceneObject& object) const;

    bool operator==(const Template&) const = default;
    bool operator<(const Template& other) const { return _data < other._data; }

private:
    struct Data {
        std::string name;
        Recipe recipe;
    };
    const Data& Checked() const;

    std::shared_ptr<const Data> _data;
};
