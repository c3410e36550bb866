#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

/// The base of everything that a Ref can point at. Main thread only.
class Referable {
public:
    /// Outlives its object for as long as a Ref asks about it.
    struct Lifeline {
        int holders = 1;
        bool alive = true;
    };

    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

    /// True between being destroyed and the release of the memory at the end of the frame.
    bool IsDestroyed() const { return !_lifeline->alive; }

protected:
    void MarkDestroyed() { _lifeline->alive = false; }

private:
    friend class RefBase;
    Lifeline* _lifeline = new Lifeline;
};

/// The part of a Ref that does not depend on its type.
class RefBase {
protected:
    RefBase() = default;
    explicit RefBase(const Referable* target) : _lifeline(target ? target->_lifeline : nullptr) { Hold(); }
    RefBase(const RefBase& other) : _lifeline(other._lifeline) { Hold(); }
    RefBase(RefBase&& other) noexcept : _lifeline(std::exchange(other._lifeline, nullptr)) {}
    RefBase& operator=(const RefBase& other) { return *this = RefBase(other); }
    RefBase& operator=(RefBase&& other) noexcept {
        // Taken first, so that the source is left empty rather than holding this one's old target.
        RefBase taken(std::move(other));
        std::swap(_lifeline, taken._lifeline);
        return *this;
    }
    ~RefBase() {
        if (_lifeline) Release(_lifeline);
    }

    bool IsAlive() const { return _lifeline && _lifeline->alive; }
    [[noreturn]] static void ThrowEmpty(const std::type_info& pointerType);

private:
    friend class Referable;
    static void Release(Referable::Lifeline* lifeline);
    void Hold() {
        if (_lifeline) ++_lifeline->holders;
    }

    Referable::Lifeline* _lifeline = nullptr;
};

/// A reference that reads as empty once its target is destroyed; using an empty one throws. T may be incomplete
/// wherever the Ref is only held, copied or tested.
template <class T>
class Ref : private RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target), _target(target) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    /// Null when empty.
    T* Get() const { return IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!IsAlive()) ThrowEmpty(typeid(T*));
        return _target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
};
