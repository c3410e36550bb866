/*
 * Converts pictures between file bytes and rows of four-byte pixels by way of SDL surfaces, and
 * reads, writes and cuts those pixels. Decoding takes the size from the header bytes first, so an
 * oversized picture is turned away before the library unpacks it. Pictures and drawings then go
 * through the same conversion to RGBA. Both encoders share one routine, which wraps the pixels in
 * a surface and saves it into a buffer in memory.
 */
#include "engine/graphics/paint/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <memory>
#include <optional>

namespace {

constexpr int kJpegQuality = 92;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Reading(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Shifts in one byte after another: 00 00 01 2C gives 1 * 256 + 44 = 300. The cast keeps a byte
// above 0x7F from filling the higher bits with its sign. Callers check the file's size first, as
// substr throws when `at` lies past the end.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

/// The longer side that the file's header claims; none if it is neither PNG nor JPEG.
std::optional<std::uint32_t> StatedSide(std::string_view file) {
    if (file.starts_with(kPngSignature) && file.size() >= 24 && file.substr(12, 4) == "IHDR") {
        return std::max(BigEndian(file, 16, 4), BigEndian(file, 20, 4));
    }
    if (!file.starts_with("\xFF\xD8")) return std::nullopt;
    // Each step needs nine bytes: 0xFF, the marker, two of length, one of precision, and two each
    // for height and width.
    for (std::size_t at = 2; at + 9 <= file.size() && file[at] == '\xFF';) {
        const std::uint32_t marker = BigEndian(file, at + 1, 1);
        // 0xFF may be repeated as padding before a marker, so move on by one byte only.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // A marker without a length has no place before the frame, and would let the decoder read a different header.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) return std::nullopt;
        // These three lie within the range of frame markers but hold tables or are reserved, so
        // they carry no size.
        const bool startsFrame = marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) return std::max(BigEndian(file, at + 5, 2), BigEndian(file, at + 7, 2));
        // The length counts its own two bytes but not the marker's: 16 moves on by 18. Even a
        // length of 0 moves on by 2, so the loop ends.
        at += 2 + BigEndian(file, at + 2, 2);
    }
    return std::nullopt;
}

// Takes ownership of the surface, null included, so a loader's result can be passed straight in.
Result<Bitmap> FromSurface(SDL_Surface* loaded) {
    const Surface owned(loaded, SDL_FreeSurface);
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    if (!rgba) return Failure{std::string("Unreadable picture: ") + SDL_GetError()};
    if (rgba->w <= 0 || rgba->h <= 0) return Failure{"The picture is empty"};
    Bitmap bitmap(rgba->w, rgba->h);
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        // Row by row, because a surface may pad its rows: the pitch can exceed four bytes per
        // pixel.
        std::memcpy(&bitmap.bytes[rowBytes * y], static_cast<const char*>(rgba->pixels) + rgba->pitch * y, rowBytes);
    }
    return bitmap;
}

template <class Save>
Result<std::string> Encode(const Bitmap& bitmap, Save save) {
    // The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.bytes.data()), bitmap.width, bitmap.height,
                                           32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // Room for a picture that does not compress at all.
    std::string file(bitmap.bytes.size() * 2 + 4096, '\0');
    const Stream stream(SDL_RWFromMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    if (!surface || !stream || save(surface.get(), stream.get()) != 0) {
        return Failure{std::string("Could not encode the picture: ") + SDL_GetError()};
    }
    // The stream's position is the number of bytes written; the rest of the buffer is cut off.
    file.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return file;
}

}  // namespace

Bitmap::Bitmap(int columns, int rows)
    : width(columns), height(rows), bytes(static_cast<std::size_t>(columns) * rows * 4) {}

Result<Bitmap> Bitmap::Decode(std::string_view file) {
    const auto side = StatedSide(file);
    if (!side) return Failure{"Not a PNG or JPEG picture"};
    // The size in bytes must also fit the int that the stream takes.
    if (*side > kMaxSide || file.size() > INT_MAX) return Failure{"The picture is too large"};
    const Stream stream = Reading(file);
    return FromSurface(file.starts_with(kPngSignature) ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

Result<Bitmap> Bitmap::FromSvg(std::string_view svg, int maxWidth, int maxHeight) {
    if (svg.empty()) return Failure{"The drawing is empty"};
    // The temporary stream lives until the end of the full expression, so it is still open while
    // the drawing loads.
    return FromSurface(IMG_LoadSizedSVG_RW(Reading(svg).get(), maxWidth, maxHeight));
}

Result<std::string> Bitmap::EncodePng() const {
    // The 0 leaves the stream open: Encode still asks it for its position and closes it itself.
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

Result<std::string> Bitmap::EncodeJpeg() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, kJpegQuality);
    });
}

Color Bitmap::At(int x, int y) const {
    const std::uint8_t* pixel = &bytes.at(static_cast<std::size_t>(y * width + x) * 4);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Bitmap::Set(int x, int y, Color color) {
    std::uint8_t* pixel = &bytes.at(static_cast<std::size_t>(y * width + x) * 4);
    for (int channel = 0; channel < 4; ++channel) {
        // Clamped, so adding a half and dropping the fraction rounds to the nearest level.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        pixel[channel] = static_cast<std::uint8_t>(Clamp01(color.Channels()[channel]) * 255 + 0.5f);
    }
}

Bitmap Bitmap::Cropped(glm::ivec2 corner, glm::ivec2 size) const {
    Bitmap piece(size.x, size.y);
    // The bounds keep every read within this bitmap. With a width of 100, a corner at 90 and a
    // size of 20, x stops before 10; with a corner at -10, it starts at 10. Skipped pixels keep
    // the zeros they were built with.
    for (int y = std::max(0, -corner.y); y < std::min(size.y, height - corner.y); ++y) {
        for (int x = std::max(0, -corner.x); x < std::min(size.x, width - corner.x); ++x) {
            piece.Set(x, y, At(corner.x + x, corner.y + y));
        }
    }
    return piece;
}
