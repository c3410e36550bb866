#pragma once

#include <any>
#include <span>

#include "framework/screens/gui_anim.h"
#include "framework/singletons/instance_slot.h"

class Canvas;

namespace QorExtension::GUI {

/// A screen that opens and closes, with an animation if it has one. Its object carries a canvas.
class BaseGUI : public Component {
public:
    Ref<Animation::GUIAnim> anim;

    /// Ignored while open, `finish` included. The parameters are for the deriving screen.
    virtual void Open(std::span<const std::any> initParams, const Callback& finish);
    virtual void Close(const Callback& finish);

    bool IsOpenning() const { return _isOpenning; }
    Canvas* MainCanvas() const;

protected:
    BaseGUI() = default;
    void OnCreate() override { SetUp(); }
    virtual void SetUp() {}
    bool IsAnimating() const { return _isAnimating; }

private:
    bool _isOpenning = false;
    bool _isAnimating = false;
};

/// A screen that is also found by its class: the last one created.
template <class T>
class BaseGUISingleton : public BaseGUI {
public:
    static T* Ins() { return InstanceSlot<T>().Get(); }

    bool needDontDestroy = false;  ///< Outlive scene changes.

protected:
    void OnCreate() override {
        BaseGUI::OnCreate();
        InstanceSlot<T>() = static_cast<T*>(this);
        if (needDontDestroy) Object().KeepAcrossScenes();
    }
};

}  // namespace QorExtension::GUI
