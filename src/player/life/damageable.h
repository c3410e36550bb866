/*
 * Declares the health interface through which damage reaches an object whose class the caller need
 * not know.
 */
#pragma once

#include <functional>

namespace Test {

/// What a bullet can hurt.
class IDamageable {
public:
    using DamageCallback = std::function<void(float)>;

    virtual float CurrentHealth() const = 0;
    virtual void SetCurrentHealth(float health) = 0;
    virtual float MaxHealth() const = 0;
    virtual void SetMaxHealth(float health) = 0;
    virtual void TakeDamage(float damage) = 0;
    virtual void Die() = 0;
    virtual DamageCallback OnTakeDamage() const = 0;
    virtual void SetOnTakeDamage(DamageCallback callback) = 0;

protected:
    // Not virtual but protected, so nobody can delete an object through this interface.
    ~IDamageable() = default;
};

}  // namespace Test
