#pragma once

/// What the worm asks about a runner before it hunts it.
class IWormCheck {
public:
    virtual bool TargetIsDie() const = 0;
    virtual bool TargetIsShield() const = 0;
    virtual bool TargetIsBoxShield() const = 0;

protected:
    ~IWormCheck() = default;
};
