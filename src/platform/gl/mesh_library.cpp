/*
 * Keeps meshes on the device and draws batches of instances with them. SetInstances fills one
 * shared buffer; Draw then finds a batch's mesh, uploading it if needed, and points the mesh's
 * layout at that batch's part of the buffer. SetInstances must therefore come before the draws
 * that use its instances.
 */
#include "platform/gl/mesh_library.h"

#include <GLES3/gl3.h>

namespace {

constexpr GLuint kFirstInstanceAttribute = 2;
constexpr GLuint kInstanceVectors = 5;
constexpr GLuint kInstanceAttributes = kInstanceVectors + 2;

template <class T>
GlObject FilledBuffer(GLenum target, const std::vector<T>& items) {
    GlObject buffer = GlObject::Buffer();
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
    return buffer;
}

}  // namespace

void MeshLibrary::SetInstances(std::span<const SceneView::Instance> instances) {
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data(), GL_STREAM_DRAW);
}

int MeshLibrary::Draw(const SceneView::Batch& batch) {
    const Mesh& mesh = Find(batch);
    glBindVertexArray(mesh.layout);

    // OpenGL ES cannot start a draw at a later instance, so the attributes start there instead.
    using Instance = SceneView::Instance;
    // Batches of one mesh share its layout, so the instance attributes are pointed anew for each
    // draw. For first = 3, attribute 2 starts 3 * sizeof(Instance) bytes in, and attribute 4 two
    // vectors later.
    const std::size_t first = static_cast<std::size_t>(batch.first) * sizeof(Instance);
    GLuint attribute = kFirstInstanceAttribute;
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    for (GLuint i = 0; i < kInstanceVectors; ++i)
        PointAtFloats(attribute++, 4, sizeof(Instance), first + i * sizeof(Vec4));
    PointAtColor(attribute++, sizeof(Instance), first + offsetof(Instance, color));
    PointAtColor(attribute, sizeof(Instance), first + offsetof(Instance, second));

    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
    return mesh.indexCount / 3 * batch.count;
}

void MeshLibrary::Release() {
    for (Mesh& mesh : _primitives) mesh = {};
    _custom.clear();
}

const MeshLibrary::Mesh& MeshLibrary::Find(const SceneView::Batch& batch) {
    if (!batch.mesh) {
        Mesh& mesh = _primitives[static_cast<std::size_t>(batch.form.Index())];
        if (!mesh.layout) mesh = Upload(BuildPrimitiveMesh(batch.form));
        return mesh;
    }
    if (const auto known = _custom.find(batch.mesh); known != _custom.end()) return known->second;
    // Keys are weak and compared by owner, so the map does not keep mesh data alive, nor take a
    // new mesh for a dead one at the same address. A dead mesh's buffers stay until this sweep,
    // which runs when an unknown mesh arrives, or until Release.
    std::erase_if(_custom, [](const auto& entry) { return entry.first.expired(); });
    return _custom.emplace(batch.mesh, Upload(*batch.mesh)).first->second;
}

MeshLibrary::Mesh MeshLibrary::Upload(const MeshData& data) {
    Mesh mesh{.layout = GlObject::VertexArray(), .indexCount = static_cast<int>(data.indices.size())};
    glBindVertexArray(mesh.layout);
    mesh.positions = FilledBuffer(GL_ARRAY_BUFFER, data.positions);
    PointAtFloats(0, 3, sizeof(Vec3), 0);
    mesh.normals = FilledBuffer(GL_ARRAY_BUFFER, data.normals);
    PointAtFloats(1, 3, sizeof(Vec3), 0);
    // The layout records this binding, so it must be bound while the indices are filled.
    mesh.indices = FilledBuffer(GL_ELEMENT_ARRAY_BUFFER, data.indices);
    for (GLuint i = 0; i < kInstanceAttributes; ++i) glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
    return mesh;
}
