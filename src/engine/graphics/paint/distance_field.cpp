/*
 * Turns coverage into signed distances with two runs of a squared distance transform, one towards
 * the covered pixels and one towards the uncovered ones. The difference of their roots is positive
 * inside the shape and negative outside. Each run works in place, with line buffers that are
 * shared between runs.
 */
#include "engine/graphics/paint/distance_field.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFar = 1e9f;

/// Turns squared distances known at some pixels into exact ones everywhere, one line at a time: each known value is a
/// parabola over its line, and the answer is their lower envelope.
class Spreader {
public:
    Spreader(int width, int height)
        : _width(width),
          _height(height),
          _line(std::max(width, height)),
          _apexes(_line.size()),
          _starts(_line.size() + 1) {}

    void Spread(std::vector<float>& squared) {
        // The columns leave each pixel its squared vertical distance; the rows then add the
        // horizontal part to it, which gives dx * dx + dy * dy.
        for (int x = 0; x < _width; ++x) SpreadLine(&squared[x], _width, _height);
        for (int y = 0; y < _height; ++y) SpreadLine(&squared[y * _width], 1, _width);
    }

private:
    void SpreadLine(float* values, int stride, int count) {
        // A copy, since the results overwrite the values while later pixels still need them.
        for (int i = 0; i < count; ++i) _line[i] = values[i * stride];
        // Where two parabolas meet. Equal values at 2 and 6 give (4 - 36) / (2 * -4) = 4, halfway
        // between them.
        const auto crossing = [&](int a, int b) {
            return (_line[a] - _line[b] + static_cast<float>(a * a - b * b)) / static_cast<float>(2 * (a - b));
        };
        int last = 0;
        _apexes[0] = 0;
        _starts[0] = -kFar;
        // A parabola that meets the last one at or before that one's start hides it completely, so
        // the hidden one is dropped first.
        for (int i = 1; i < count; ++i) {
            while (last > 0 && crossing(i, _apexes[last]) <= _starts[last]) --last;
            _starts[last + 1] = crossing(i, _apexes[last]);
            _apexes[++last] = i;
        }
        _starts[last + 1] = kFar;
        // The starts ascend, so `piece` only moves forward and the line takes linear time.
        for (int i = 0, piece = 0; i < count; ++i) {
            while (_starts[piece + 1] < static_cast<float>(i)) ++piece;
            const int offset = i - _apexes[piece];
            values[i * stride] = _line[_apexes[piece]] + static_cast<float>(offset * offset);
        }
    }

    int _width;
    int _height;
    std::vector<float> _line;
    std::vector<int> _apexes;
    std::vector<float> _starts;
};

}  // namespace

std::vector<float> SignedDistances(const std::vector<float>& coverage, int width, int height) {
    std::vector<float> toInside(coverage.size());
    std::vector<float> toOutside(coverage.size());
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        // A partly covered pixel tells where within it the edge lies.
        const float depth = coverage[i] - 0.5f;
        // Coverage 0.3 has depth -0.2: 0.04 towards the inside and 0 towards the outside, which
        // ends as -0.2. Coverage 0.75 ends as +0.25.
        toInside[i] = coverage[i] <= 0 ? kFar : depth < 0 ? depth * depth : 0;
        toOutside[i] = coverage[i] >= 1 ? kFar : depth > 0 ? depth * depth : 0;
    }
    Spreader spreader(width, height);
    spreader.Spread(toInside);
    spreader.Spread(toOutside);
    for (std::size_t i = 0; i < coverage.size(); ++i) toOutside[i] = std::sqrt(toOutside[i]) - std::sqrt(toInside[i]);
    return toOutside;
}
