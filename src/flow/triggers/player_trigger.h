#pragma once

// The player's hit box calls these on every component of a touched collider's own object, in component order, before
// it handles the contact itself.

namespace Test {
class PlayerController;
}

class IPlayerTriggerEnter {
public:
    virtual void OnPlayerEnter(Test::PlayerController& /*player*/) {}

protected:
    ~IPlayerTriggerEnter() = default;
};

class IPlayerTriggerStay {
public:
    /// On every fixed step of the contact.
    virtual void OnPlayerStay(Test::PlayerController& /*player*/) {}

protected:
    ~IPlayerTriggerStay() = default;
};

class IPlayerTriggerExit {
public:
    virtual void OnPlayerExit(Test::PlayerController& /*player*/) {}

protected:
    ~IPlayerTriggerExit() = default;
};
