#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

/// How long frames take, and how often they go to the heap.
class FrameStats {
public:
    template <class Frame>
    void Measure(Frame frame) {
        _leftOut = {};
        const Cost cost = CostOf(frame);
        _allocations += cost.allocations - _leftOut.allocations;
        _milliseconds.push_back(static_cast<float>(cost.milliseconds - _leftOut.milliseconds));
        _wholeMilliseconds.push_back(static_cast<float>(cost.milliseconds));
    }
    /// Runs a part of the frame being measured without counting it.
    template <class Part>
    void LeaveOut(Part part) {
        _leftOut = CostOf(part);
    }

    int Frames() const { return static_cast<int>(_milliseconds.size()); }
    /// The time within which that share of the frames ran: 0.5 for the median.
    double Milliseconds(double share) const { return Quantile(_milliseconds, share); }
    /// The same with what was left out.
    double WholeMilliseconds(double share) const { return Quantile(_wholeMilliseconds, share); }
    double AllocationsPerFrame() const { return Frames() ? static_cast<double>(_allocations) / Frames() : 0; }

private:
    struct Cost {
        double milliseconds = 0;
        std::int64_t allocations = 0;
    };

    template <class Work>
    static Cost CostOf(Work& work) {
        const std::int64_t allocationsBefore = AllocationsOnThisThread();
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        return {taken.count(), AllocationsOnThisThread() - allocationsBefore};
    }
    static std::int64_t AllocationsOnThisThread();
    static double Quantile(std::vector<float> values, double share);

    std::vector<float> _milliseconds;
    std::vector<float> _wholeMilliseconds;
    std::int64_t _allocations = 0;
    Cost _leftOut;
};
