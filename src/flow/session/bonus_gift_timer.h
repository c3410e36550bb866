#pragma once

#include <algorithm>

/// Counts running play time down to the next bonus gift. An interval of 0 means that there are none.
class BonusGiftTimer {
public:
    static constexpr float kSessionStartExtraSeconds = 60;

    void Start(float interval) {
        _interval = std::max(interval, 0.0f);
        _remain = _interval > 0 ? _interval + kSessionStartExtraSeconds : 0;
        Resume();
    }
    /// True for as long as a gift is due.
    bool Tick(float seconds) {
        if (!_armed) return false;
        if (_remain > 0) _remain -= seconds;
        return _remain <= 0;
    }
    /// Stops until Reset or Resume.
    void MarkShown() {
        _armed = false;
        _remain = _interval;
    }
    void Reset() {
        _remain = _interval;
        Resume();
    }
    void Resume() { _armed = _interval > 0; }

    float Interval() const { return _interval; }
    float Remain() const { return std::max(_remain, 0.0f); }

private:
    float _interval = 0;
    float _remain = 0;
    bool _armed = false;
};
