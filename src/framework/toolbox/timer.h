#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

class Label;

/// The largest unit that a countdown shows.
enum class TimerType { hour, minute, second };

namespace TimeExtension {

/// "01:01:01".
std::string GetHourFormat(int second);
/// "01:01", or "100:00".
std::string GetMinuteFormat(int second);
/// "05".
std::string GetSecondFormat(int second);

}  // namespace TimeExtension

/// Counts whole real seconds down in a text, also while its object is switched off.
class Timer final : public Component {
public:
    struct Settings {
        TimerType type = TimerType::hour;
        Ref<Label> countDownText;  ///< Unset: the one on this object.
    } settings;

    /// Shows `second` down to 1, and calls `finish` a second after the 1.
    void CountDown(int second, std::function<void()> finish);
    int CurrentSecond() const { return _currentSecond; }
    void AddSecond(int second) { _currentSecond = SaturatingAdd(_currentSecond, second); }
    /// Ends the countdown without `finish`, or only holds it until ContinueCountDown.
    void StopCountDown(bool completely);
    void ContinueCountDown() { _isStop = false; }
    void SetType(TimerType type) { settings.type = type; }

    static std::string GetCountDownFormat(int second, TimerType type);

private:
    void OnDestroy() override { _countDown.Stop(); }
    static Routine Count(Ref<Timer> timer, std::function<void()> finish);

    RoutineHandle _countDown;
    int _currentSecond = 0;
    bool _isStop = false;
};
