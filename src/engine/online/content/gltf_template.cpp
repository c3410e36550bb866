/*
 * Turns glTF bytes into a tree of plain nodes, and that tree into scene objects. TemplateFromGltf
 * runs the envelope check, then ParseFile, then SceneReader, which walks one scene and copies out
 * poses and triangles, mirrored in x and held to the limits below. What is found wrong on the way
 * is thrown, and becomes a Failure at that one entry point. The template's function keeps the
 * finished tree, so it can build objects after the parsed model is gone.
 */
#include "engine/online/content/gltf_template.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "engine/graphics/model/model_builder.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/online/content/gltf_checks.h"

namespace {

constexpr int kMaxNodes = 512;
constexpr int kMaxDepth = 32;
constexpr int kMaxPrimitives = 1024;
constexpr std::size_t kMaxElements = 600'000;  ///< Vertices and indices of the whole model, counting each use.
constexpr double kMaxMagnitude = 1e5;

/// glTF is right-handed. Both spaces have y up and a figure facing +z, so they differ in x alone.
constexpr Vec3 kMirror{-1, 1, 1};

struct Node {
    std::string name;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    Model model;
    std::vector<Node> children;
};

void Require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

// Negative indices throw too, including the -1 that the library uses for none, so a caller with an
// optional index tests it first.
template <class T>
const T& Pick(const std::vector<T>& list, int index) {
    Require(index >= 0 && index < std::ssize(list), "it refers to something that it does not hold");
    return list[static_cast<std::size_t>(index)];
}

/// False when the numbers are left out.
bool HasNumbers(const std::vector<double>& numbers, std::size_t count) {
    // NaN fails this comparison as well, so it is refused along with infinities.
    const auto isSane = [](double number) { return std::abs(number) < kMaxMagnitude; };
    Require(numbers.empty() || (numbers.size() == count && std::ranges::all_of(numbers, isSane)),
            "a node's pose is malformed");
    return !numbers.empty();
}

// Starts from the matrix if there is one, lets a stated translation, scale or rotation replace its
// part, and mirrors the result last. Parts that are stated nowhere keep the defaults of Node.
void ReadPose(const tinygltf::Node& source, Node& node) {
    if (HasNumbers(source.matrix, 16)) {
        const Mat4 matrix = glm::make_mat4(source.matrix.data());
        glm::mat3 axes = matrix;
        node.position = matrix[3];
        // Each column is a turned axis times its scale, so its length is that scale: a column (0,
        // 2, 0) gives 2.
        node.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
        // Lengths lose the sign. A negative determinant means a reflection, which no quaternion
        // can hold, so it is moved into the x scale before the axes are divided by it.
        if (glm::determinant(axes) < 0) node.scale.x = -node.scale.x;
        for (int axis = 0; axis < 3; ++axis) {
            Require(std::abs(node.scale[axis]) > 1e-8f, "a node's matrix is flat");
            axes[axis] /= node.scale[axis];
        }
        node.rotation = glm::quat_cast(axes);
    }
    if (HasNumbers(source.translation, 3)) node.position = glm::make_vec3(source.translation.data());
    if (HasNumbers(source.scale, 3)) node.scale = glm::make_vec3(source.scale.data());
    if (HasNumbers(source.rotation, 4)) {
        const Vec4 turn = glm::make_vec4(source.rotation.data());
        // glTF stores x, y, z, w, while the constructor takes w first.
        node.rotation = Quat(turn.w, turn.x, turn.y, turn.z);
    }
    node.position *= kMirror;
    // Mirroring x keeps a turn about x and reverses those about y and z. The scale needs no
    // change, because a mirror along an axis commutes with scaling along the axes.
    node.rotation = glm::normalize(Quat(node.rotation.w, node.rotation.x, -node.rotation.y, -node.rotation.z));
}

/// glTF colours are linear; ours are as shown on screen.
float ToScreen(double linear) {
    const double value = std::clamp(linear, 0.0, 1.0);
    // The sRGB curve: 0.5 becomes about 0.735, while 0.001 falls on the straight piece near black
    // and becomes about 0.013.
    return static_cast<float>(value <= 0.0031308 ? value * 12.92 : 1.055 * std::pow(value, 1 / 2.4) - 0.055);
}

/// At most how far from the model's origin a node's space lies, and how much it is enlarged, once the poses of all the
/// nodes above it are applied. Each pose may be sane on its own while a tall enough stack of them takes the shape past
/// any float.
struct Reach {
    double offset = 0;
    double scale = 1;
};

/// Reads what the library has parsed, believing none of its numbers. Throws at the first thing that is wrong.
class SceneReader {
public:
    explicit SceneReader(const tinygltf::Model& file) : _file(file) {}

    Node Read() {
        Node root;
        // The library gives -1 when the file names no default scene, and the first one is then
        // used. A file without scenes fails in Pick.
        for (const int index : Pick(_file.scenes, std::max(_file.defaultScene, 0)).nodes) {
            root.children.push_back(ReadNode(index, 1, {}));
        }
        // Elements are counted as meshes are read, so a scene of bare nodes, or of parts that
        // ReadMesh passes over, ends here.
        Require(_elements > 0, "it has nothing to show");
        return root;
    }

private:
    // The reach is passed by value, so a node's pose affects its own subtree and not its siblings.
    // A node listed under two parents is read, and counted, twice.
    Node ReadNode(int index, int depth, Reach reach) {
        // A cycle runs into one of these limits too.
        Require(++_nodes <= kMaxNodes && depth <= kMaxDepth, "it has too many nodes, or nodes that contain themselves");
        const tinygltf::Node& source = Pick(_file.nodes, index);
        Node node{.name = source.name};
        ReadPose(source, node);
        // A position is stretched by the scales above the node but not by its own, so the offset
        // is updated before the scale. Under a parent of scale 10, a position of length 3 adds 30.
        reach.offset += reach.scale * glm::length(node.position);
        const Vec3 size = glm::abs(node.scale);
        // The largest axis bounds the stretch whichever way the node is turned. Five nested scales
        // of 10 make 100,000, which is already refused.
        reach.scale *= std::max({size.x, size.y, size.z});
        Require(reach.offset < kMaxMagnitude && reach.scale < kMaxMagnitude, "its nodes together take it out of range");
        if (source.mesh >= 0) node.model = ReadMesh(Pick(_file.meshes, source.mesh));
        for (const int child : source.children) node.children.push_back(ReadNode(child, depth + 1, reach));
        return node;
    }

    Model ReadMesh(const tinygltf::Mesh& source) {
        ModelBuilder builder;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            Require(++_primitives <= kMaxPrimitives, "it has too many parts");
            const auto positions = primitive.attributes.find("POSITION");
            // Parts that are not triangle lists, or have no positions, are passed over rather than
            // refused, though they count toward the limit.
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES || positions == primitive.attributes.end()) continue;

            MeshData mesh{.positions = ReadVectors(positions->second)};
            if (const auto normals = primitive.attributes.find("NORMAL"); normals != primitive.attributes.end()) {
                mesh.normals = ReadVectors(normals->second);
                Require(mesh.normals.size() == mesh.positions.size(), "its normals do not match its positions");
            }
            mesh.indices = ReadTriangles(primitive.indices, mesh.positions.size());
            builder.Mesh(std::move(mesh), ReadColor(primitive.material));
        }
        return builder.IsEmpty() ? Model() : builder.Build();
    }

    Color ReadColor(int index) const {
        if (index < 0) return kWhite;
        const tinygltf::Material& material = Pick(_file.materials, index);
        const std::vector<double>& base = material.pbrMetallicRoughness.baseColorFactor;
        if (base.size() != 4) return kWhite;
        // Base alpha counts only in BLEND mode: with 0.2 in any other mode the part is still
        // opaque.
        const float alpha = material.alphaMode == "BLEND" ? Clamp01(static_cast<float>(base[3])) : 1;
        return {ToScreen(base[0]), ToScreen(base[1]), ToScreen(base[2]), alpha};
    }

    std::vector<Vec3> ReadVectors(int index) {
        const tinygltf::Accessor& accessor = Pick(_file.accessors, index);
        Require(accessor.type == TINYGLTF_TYPE_VEC3 && accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT,
                "its vertices are not triples of floats");
        std::vector<Vec3> vectors = ReadElements<Vec3>(accessor, sizeof(Vec3));
        for (Vec3& vector : vectors) {
            Require(glm::all(glm::lessThan(glm::abs(vector), Vec3(kMaxMagnitude))), "a vertex is out of range");
            vector *= kMirror;
        }
        return vectors;
    }

    // Without an index list the vertices are taken in order, so 6 of them make the triangles 0 1 2
    // and 3 4 5, while 7 are refused below.
    std::vector<std::uint32_t> ReadTriangles(int index, std::size_t vertexCount) {
        std::vector<std::uint32_t> indices;
        if (index < 0) {
            for (std::uint32_t i = 0; i < vertexCount; ++i) indices.push_back(i);
        } else {
            const tinygltf::Accessor& accessor = Pick(_file.accessors, index);
            const int bytes = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
            Require(accessor.type == TINYGLTF_TYPE_SCALAR && bytes >= 1 && bytes <= 4,
                    "its indices are not whole numbers");
            indices = ReadElements<std::uint32_t>(accessor, static_cast<std::size_t>(bytes));
        }
        const auto namesVertex = [&](std::uint32_t corner) { return corner < vertexCount; };
        Require(indices.size() % 3 == 0 && std::ranges::all_of(indices, namesVertex), "a triangle lacks a corner");
        return indices;
    }

    /// An element narrower than T fills its low bytes, since the file is little-endian like the machine.
    template <class T>
    std::vector<T> ReadElements(const tinygltf::Accessor& accessor, std::size_t bytes) {
        Require(!accessor.sparse.isSparse, "it uses sparse accessors");
        // The running total never exceeds kMaxElements, so the subtraction cannot wrap. The check
        // comes before the vector is allocated, which caps the memory that a file can ask for.
        Require(accessor.count > 0 && accessor.count <= kMaxElements - _elements, "a mesh is empty or too detailed");
        _elements += accessor.count;

        const tinygltf::BufferView& view = Pick(_file.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& buffer = Pick(_file.buffers, view.buffer).data;
        const std::size_t stride = view.byteStride ? view.byteStride : bytes;
        // Each subtraction is guarded by a comparison before it. The last element needs only its
        // own bytes, not a whole stride: 3 elements of 12 bytes at stride 16 need 2 * 16 + 12 =
        // 44.
        Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset &&
                    stride <= view.byteLength && accessor.byteOffset <= view.byteLength &&
                    (accessor.count - 1) * stride + bytes <= view.byteLength - accessor.byteOffset,
                "a mesh runs past the end of its data");

        // Indices start as zeros, which supply the high bytes of narrow ones: the two bytes 2C 01
        // become 300.
        std::vector<T> elements(accessor.count);
        const unsigned char* first = buffer.data() + view.byteOffset + accessor.byteOffset;
        for (std::size_t i = 0; i < elements.size(); ++i)
            std::memcpy(static_cast<void*>(&elements[i]), first + i * stride, bytes);
        return elements;
    }

    const tinygltf::Model& _file;
    int _nodes = 0;
    int _primitives = 0;
    std::size_t _elements = 0;
};

tinygltf::Model ParseFile(std::string_view file) {
    tinygltf::TinyGLTF loader;
    // By default the library reads any local file that the model names, and unpacks its pictures.
    loader.SetFsCallbacks(
        {.FileExists = [](const std::string&, void*) { return false; },
         .ExpandFilePath = [](const std::string& path, void*) { return path; },
         .ReadWholeFile = [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; }});
    // Reporting success without decoding lets a model with pictures load; false would fail the
    // whole parse.
    loader.SetImageLoader([](auto...) { return true; }, nullptr);

    tinygltf::Model model;
    std::string error;
    std::string warning;
    const auto size = static_cast<unsigned>(file.size());
    const bool parsed = IsBinaryGltf(file)
                            ? loader.LoadBinaryFromMemory(&model, &error, &warning,
                                                          reinterpret_cast<const unsigned char*>(file.data()), size)
                            : loader.LoadASCIIFromString(&model, &error, &warning, file.data(), size, "");
    // Passes on the first line of the library's message, up to 200 characters. Without a line
    // break find gives npos, and the minimum covers that.
    if (!parsed) throw std::runtime_error(error.substr(0, std::min<std::size_t>(error.find('\n'), 200)));
    return model;
}

// The given node gets no object itself, so the root's children go straight under the template's
// object. SceneReader has already bounded the depth of this recursion.
void AddChildren(SceneObject& parent, const Node& node) {
    for (const Node& child : node.children) {
        SceneObject& object = parent.AddChild(child.name, child.position);
        object.SetLocalRotation(child.rotation).SetLocalScale(child.scale);
        if (child.model) object.Add<ModelRenderer>(child.model);
        AddChildren(object, child);
    }
}

}  // namespace

Result<Template> TemplateFromGltf(std::string name, std::string_view file) {
    if (const Status envelope = CheckGltfEnvelope(file); !envelope) return Failure{envelope.Error()};
    try {
        // The parsed model is a temporary that lives until this statement ends, long enough for
        // the reader, which only refers to it.
        Node root = SceneReader(ParseFile(file)).Read();
        return Template(std::move(name), [root = std::move(root)](SceneObject& object) { AddChildren(object, root); });
    } catch (const std::exception& error) {
        return Failure{error.what()};
    }
}
