/*
 * Makes random, rounded and parsed vectors. Parsing cuts the text at its commas and gives up with
 * a zero vector at the first piece that is not a whole number or decimal.
 */
#include "framework/extensions/vector3_extension.h"

#include <charconv>
#include <system_error>

#include "engine/scene/engine.h"

namespace QorExtension {

Vec3 Vector3Extension::GetRandomInRange(Vec3 position, float rangeX, float rangeY, float rangeZ) {
    return position +
           Vec3{Random().Range(-rangeX, rangeX), Random().Range(-rangeY, rangeY), Random().Range(-rangeZ, rangeZ)};
}

Vec3 Vector3Extension::Round(Vec3 vector, int decimalPlaces) {
    // Scaled in double to lose less precision: 0.25 to one place becomes 2.5, then 2, then 0.2.
    // Negative places round to tens, hundreds and so on.
    const double scale = std::pow(10.0, decimalPlaces);
    for (int axis = 0; axis < 3; ++axis)
        vector[axis] = static_cast<float>(std::nearbyint(vector[axis] * scale) / scale);
    return vector;
}

Vec3 Vector3Extension::ToVector3(std::string_view text) {
    // Passing both tests takes two different characters, so the text is at least two long and the
    // subtraction cannot wrap.
    if (text.starts_with('(') && text.ends_with(')')) text = text.substr(1, text.size() - 2);
    Vec3 vector;
    for (int axis = 0; axis < 3; ++axis) {
        std::string_view piece = text.substr(0, text.find(','));
        // The last piece has no comma after it, hence the limit to what is left.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        // Read the same whatever locale the program has chosen: the C library's own reading would take "1.5" as 1
        // followed by rubbish where the decimal mark is a comma.
        piece.remove_prefix(std::min(piece.find_first_not_of(" \t"), piece.size()));
        // For a piece of blanks, npos + 1 wraps to 0 and leaves it empty.
        piece = piece.substr(0, piece.find_last_not_of(' ') + 1);
        // from_chars refuses a leading plus, so it is dropped here; "+-1" keeps it and is refused.
        if (piece.starts_with('+') && !piece.starts_with("+-")) piece.remove_prefix(1);
        const char* const last = piece.data() + piece.size();
        const auto [end, error] = std::from_chars(piece.data(), last, vector[axis]);
        if (piece.empty() || error != std::errc{} || end != last) return {};
    }
    return vector;
}

}  // namespace QorExtension
