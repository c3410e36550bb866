/*
 * Declares a shoe cell that remembers the shoe and the unlock state it was given, so that both can
 * be read back later.
 */
#pragma once

#include <functional>

#include "engine/scene/component.h"

class Image;
class Label;
struct ShoeData;

/// One cell of the shoe shop, or its preview.
class ButtonShoe final : public Component {
public:
    struct Settings {
        Ref<Image> avatarImage;
        Ref<SceneObject> lock;
        Ref<SceneObject> ads;
        Ref<Label> txtJumpPowerMult;
        Ref<SceneObject> selected;
    } settings;

    // May stay empty, and a click then does nothing.
    std::function<void()> onClick;

    void SetData(const ShoeData& shoe, bool progressUnlocked);
    // Null until SetData has run.
    const ShoeData* Data() const { return _shoeData; }
    // The value from the last SetData; later progress does not reach it until that is called
    // again.
    bool IsProgressUnlocked() const { return _isProgressUnlocked; }
    void OnClickButton() const;

private:
    const ShoeData* _shoeData = nullptr;
    bool _isProgressUnlocked = false;
};
