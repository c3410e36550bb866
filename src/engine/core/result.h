#pragma once

#include <optional>
#include <string>
#include <utility>

/// Why something could not be done, in words fit for the log.
struct Failure {
    std::string message;
};

/// A value, or the reason why there is none.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : _value(std::move(value)) {}
    Result(Failure failure) : _error(std::move(failure.message)) {}

    explicit operator bool() const { return _value.has_value(); }
    // Reaching into a failed result throws std::bad_optional_access rather than reading nothing.
    // NOLINTBEGIN(bugprone-unchecked-optional-access)
    T& operator*() { return _value.value(); }
    const T& operator*() const { return _value.value(); }
    T* operator->() { return &_value.value(); }
    const T* operator->() const { return &_value.value(); }
    // NOLINTEND(bugprone-unchecked-optional-access)
    const std::string& Error() const { return _error; }

private:
    std::optional<T> _value;
    std::string _error;
};

/// The result of something that gives no value: `return Done{};` or `return Failure{...};`.
struct Done {};
using Status = Result<Done>;
