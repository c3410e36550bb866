/*
 * Formats seconds as clock text and runs a countdown as a routine on the persistent host. The
 * routine and the timer's methods share _currentSecond and _isStop, so added seconds and holds
 * take effect while it runs.
 */
#include "framework/toolbox/timer.h"

#include "engine/canvas/label.h"
#include "framework/singletons/auto_instantiate_singleton.h"

std::string TimeExtension::GetHourFormat(int second) {
    // For 3661, the hour is 1 and the remaining 61 seconds give "01:01".
    return fmt::format("{:02}:{}", second / 3600, GetMinuteFormat(second % 3600));
}

std::string TimeExtension::GetMinuteFormat(int second) { return fmt::format("{:02}:{:02}", second / 60, second % 60); }

std::string TimeExtension::GetSecondFormat(int second) { return fmt::format("{:02}", second); }

std::string Timer::GetCountDownFormat(int second, TimerType type) {
    if (type == TimerType::hour) return TimeExtension::GetHourFormat(second);
    return type == TimerType::minute ? TimeExtension::GetMinuteFormat(second) : std::to_string(second);
}

void Timer::CountDown(int second, std::function<void()> finish) {
    if (!settings.countDownText) settings.countDownText = Object().Require<Label>();
    _currentSecond = second;
    // Ends the earlier countdown, so two never decrement the same counter.
    _countDown.Stop();
    _countDown = QorExtensionsManager::Instance().StartRoutine(Count(this, std::move(finish)));
}

void Timer::StopCountDown(bool completely) {
    if (completely) {
        _countDown.Stop();
    } else {
        _isStop = true;
    }
}

// The routine runs on the host and may outlive a timer that never woke, so it holds a Ref.
Routine Timer::Count(Ref<Timer> timer, std::function<void()> finish) {
    while (timer && timer->_currentSecond > 0) {
        // Shows the value, then lowers it: while "3" is visible, CurrentSecond is already 2.
        timer->settings.countDownText->SetText(GetCountDownFormat(timer->_currentSecond--, timer->settings.type));
        co_await RealSeconds{1};
        // A hold is noticed only after the current second has passed. A destroyed timer also ends
        // the wait.
        co_await Until([&timer] { return !timer || !timer->_isStop; });
    }
    if (timer && finish) finish();
}
