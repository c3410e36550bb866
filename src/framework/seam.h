#pragma once

#include "engine/core/ref.h"
#include "engine/scene/engine.h"

/// The base of an interface that a lower floor owns and an object of a higher floor fills, for as long as it lives.
template <class Interface>
class Seam {
public:
    /// Null while nobody fills it.
    static Interface* Registered() {
        const Slot& slot = RunState<Slot>();
        return slot.owner ? slot.filler : nullptr;
    }

    /// The last one registered wins: `SessionInfo::Register(*this)`.
    template <class Filler>
    static void Register(Filler& filler) {
        RunState<Slot>() = {&filler, &filler};
    }

protected:
    ~Seam() = default;

private:
    struct Slot {
        Ref<const Referable> owner;
        Interface* filler = nullptr;
    };
};
