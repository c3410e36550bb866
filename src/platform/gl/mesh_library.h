#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/graphics/view/scene_view.h"
#include "platform/gl/gl_objects.h"

/// The meshes on the device, each sent there when it is first drawn.
class MeshLibrary {
public:
    /// Replaces the parts that batches refer to.
    void SetInstances(std::span<const SceneView::Instance> instances);
    /// With the program in use. Returns the number of triangles.
    int Draw(const SceneView::Batch& batch);
    /// Frees every mesh. Each is sent again when it is next drawn.
    void Release();

private:
    struct Mesh {
        GlObject layout;
        GlObject positions;
        GlObject normals;
        GlObject indices;
        int indexCount = 0;
    };

    static Mesh Upload(const MeshData& data);
    const Mesh& Find(const SceneView::Batch& batch);

    GlObject _instances = GlObject::Buffer();
    std::vector<Mesh> _primitives = std::vector<Mesh>(MeshDetail::kCount);
    std::map<std::weak_ptr<const MeshData>, Mesh, std::owner_less<>> _custom;
};
