#include "framework/extensions/vector3_extension.h"

#include <cstdlib>
#include <string>

#include "engine/scene/engine.h"

namespace QorExtension {

Vec3 Vector3Extension::GetRandomInRange(Vec3 position, float rangeX, float rangeY, float rangeZ) {
    return position +
           Vec3{Random().Range(-rangeX, rangeX), Random().Range(-rangeY, rangeY), Random().Range(-rangeZ, rangeZ)};
}

Vec3 Vector3Extension::Round(Vec3 vector, int decimalPlaces) {
    const double scale = std::pow(10.0, decimalPlaces);
    for (int axis = 0; axis < 3; ++axis)
        vector[axis] = static_cast<float>(std::nearbyint(vector[axis] * scale) / scale);
    return vector;
}

Vec3 Vector3Extension::ToVector3(std::string_view text) {
    if (text.starts_with('(') && text.ends_with(')')) text = text.substr(1, text.size() - 2);
    Vec3 vector;
    for (int axis = 0; axis < 3; ++axis) {
        const std::string piece(text.substr(0, text.find(',')));
        char* end = nullptr;
        vector[axis] = std::strtof(piece.c_str(), &end);
        const bool isNumber =
            end != piece.c_str() && std::string_view(end).find_first_not_of(' ') == std::string_view::npos;
        if (!isNumber) return {};
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return vector;
}

}  // namespace QorExtension
