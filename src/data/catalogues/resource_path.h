#pragma once

#include <string>

#include "engine/scene/resources.h"

class AudioClip;
class Sprite;
class Template;

/// A template, sprite or clip that a catalogue names. Nothing is made until it is loaded.
template <class T>
struct ResourcePath {
    std::string path;

    /// An empty handle when there is no path, or nothing is registered there.
    T Load() const { return Resources::Load<T>(path); }
    explicit operator bool() const { return Resources::Has<T>(path); }
};
