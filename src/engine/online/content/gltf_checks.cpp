/*
 * Checks a model file's framing and cross references without reading its geometry.
 * CheckGltfEnvelope takes the JSON out of a binary file, or the whole of a text file, parses it
 * and then follows the references from meshes to accessors, views and buffers. The first check
 * that fails ends the work with its message, since each step relies on the one before.
 */
#include "engine/online/content/gltf_checks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/json.h"

namespace {

constexpr std::size_t kHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;

// The caller makes sure that four bytes are left at the offset, which may be unaligned.
std::uint32_t WordAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    return word;
}

/// The first chunk of a binary file, once all its chunks are known to fit.
Result<std::string_view> JsonChunk(std::string_view file) {
    // The size comes first: the stated length at byte 8 and the first chunk's header can only be
    // read in a file of at least 20 bytes.
    if (file.size() < kHeaderBytes + kChunkHeaderBytes || WordAt(file, 8) != file.size()) {
        return Failure{"its length is not the one that it states"};
    }
    for (std::size_t at = kHeaderBytes; at < file.size(); at += kChunkHeaderBytes + WordAt(file, at)) {
        const std::size_t left = file.size() - at;
        // Once the header is known to fit, the subtraction cannot wrap: with 20 bytes left, a
        // chunk may state at most 12. This also keeps the loop's next step from passing the end.
        if (left < kChunkHeaderBytes || WordAt(file, at) > left - kChunkHeaderBytes) {
            return Failure{"a chunk runs past its end"};
        }
    }
    return file.substr(kHeaderBytes + kChunkHeaderBytes, WordAt(file, kHeaderBytes));
}

bool HasSoundReferences(const Json& document) {
    // A null index passes as a reference left out; any other must be an integer from 0 to one less
    // than the list's size.
    const auto refersTo = [&](const Json& index, const char* list) {
        return index.IsNull() ||
               (index.IsInteger() && index.AsInt64() >= 0 && index.AsInt64() < std::ssize(document[list].Items()));
    };
    // The library marks the view of every accessor that a mesh uses, without asking whether there is one.
    const auto isStoredAccessor = [&](const Json& index) {
        // refersTo has to run first, as it keeps the index within Items(). An accessor without a
        // view passes hasView below, but not this check once a mesh uses it.
        return index.IsNull() ||
               (refersTo(index, "accessors") && document["accessors"].Items()[index.AsInt()]["bufferView"].IsInteger());
    };
    const auto allStored = [&](const Json& attributes) {
        return std::ranges::all_of(attributes.Members(),
                                   [&](const auto& entry) { return isStoredAccessor(entry.second); });
    };
    const auto all = [](const Json& list, const auto& holds) { return std::ranges::all_of(list.Items(), holds); };
    const auto hasView = [&](const Json& entry) { return refersTo(entry["bufferView"], "bufferViews"); };
    const auto hasBuffer = [&](const Json& view) { return refersTo(view["buffer"], "buffers"); };
    const auto isSoundPrimitive = [&](const Json& primitive) {
        return isStoredAccessor(primitive["indices"]) && allStored(primitive["attributes"]) &&
               all(primitive["targets"], allStored);
    };
    const auto isSoundMesh = [&](const Json& mesh) { return all(mesh["primitives"], isSoundPrimitive); };
    const auto hasBytes = [](const Json& buffer) { return buffer["byteLength"].AsInt64() > 0; };

    return all(document["buffers"], hasBytes) && all(document["bufferViews"], hasBuffer) &&
           all(document["accessors"], hasView) && all(document["images"], hasView) &&
           all(document["meshes"], isSoundMesh);
}

}  // namespace

bool IsBinaryGltf(std::string_view file) { return file.starts_with("glTF"); }

Status CheckGltfEnvelope(std::string_view file) {
    const Result<std::string_view> text = IsBinaryGltf(file) ? JsonChunk(file) : file;
    if (!text) return Failure{text.Error()};
    const Result<Json> document = Json::Parse(*text);
    if (!document) return Failure{document.Error()};
    if (!HasSoundReferences(*document)) return Failure{"it refers to data that it does not hold"};
    return Done{};
}
