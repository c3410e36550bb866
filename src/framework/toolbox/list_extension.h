/*
 * Small helpers that copy, read or remove vector elements, returning them by value so that results
 * stay valid when the list changes.
 */
#pragma once

#include <vector>

#include "engine/scene/engine.h"

/// An empty list gives T's empty value.
namespace QorExtension::ListExtension {

template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
    return list;
}

template <class T>
T FirstElement(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
}

template <class T>
T LastElement(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

template <class T>
T RandomElement(const std::vector<T>& list) {
    return list.empty() ? T{} : Random().Pick(list);
}

template <class T>
T PopLastElement(std::vector<T>& list) {
    T element = LastElement(list);
    // The guard matters because pop_back on an empty vector is undefined.
    if (!list.empty()) list.pop_back();
    return element;
}

template <class T>
T PopRandomElement(std::vector<T>& list) {
    if (list.empty()) return {};
    const auto chosen = list.begin() + Random().Range(0, static_cast<int>(list.size()));
    // Moved out before erase destroys the slot. Taking B from A, B, C leaves A, C in order.
    T element = std::move(*chosen);
    list.erase(chosen);
    return element;
}

}  // namespace QorExtension::ListExtension
