/*
 * Ends an object's lifeline and frees it with its last holder, the object itself counting as one.
 */
#include "engine/core/ref.h"

#include <stdexcept>

#include "engine/core/type_name.h"

Referable::~Referable() {
    _lifeline->alive = false;
    RefBase::Release(_lifeline);
}

void RefBase::Release(Referable::Lifeline* lifeline) {
    if (--lifeline->holders == 0) delete lifeline;
}

void RefBase::ThrowEmpty(const std::type_info& pointerType) {
    std::string name = SimpleTypeName(pointerType);
    // Drops the asterisk, as the caller passes a pointer type.
    name.pop_back();
    throw std::runtime_error("Used an empty reference to " + name);
}
