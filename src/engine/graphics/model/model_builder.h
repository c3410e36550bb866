#pragma once

#include <array>
#include <vector>

#include "engine/graphics/model/model.h"

class SceneObject;

/// For building both sides of something: `for (float x : kSides)`.
inline constexpr std::array<float, 2> kSides{-1, 1};

/// Puts a model together. `at` is always a part's centre; sizes and heights are FULL lengths, as a collider's are, and
/// radii are radii; `turn` is Euler degrees. A bevel is in metres and is cut down to what the part has room for.
///
///     ModelBuilder m;
///     m.Cylinder({0, 1, 0}, 0.1f, 2, 0xFFF3DC);
///     auto head = m.At({0, 2, 0}, {90, 0, 0});
///     m.Cylinder({}, 1, 0.4f, {0xFF8AC2, Pattern::Swirl}, 0.2f);
///     return m.Build();
class ModelBuilder {
    struct State {
        Mat4 placement{1};
        bool castsShadow = true;
    };

public:
    static constexpr float kPropBevel = 0.14f;
    static constexpr float kPlatformBevel = 0.28f;

    /// Undoes At or NoShadow when it goes out of scope.
    class [[nodiscard]] Scope {
    public:
        Scope(const Scope&) = delete;
        ~Scope() { _builder._state = _before; }

    private:
        friend class ModelBuilder;
        Scope(ModelBuilder& builder, const State& next) : _builder(builder), _before(builder._state) {
            builder._state = next;
        }

        ModelBuilder& _builder;
        State _before;
    };

    /// Places the parts that follow, within the placement now in force. Bevels and patterns scale along.
    Scope At(Vec3 position, Vec3 turn = {}, float scale = 1) { return At(position, turn, Vec3(scale)); }
    Scope At(Vec3 position, Vec3 turn, Vec3 scale);
    Scope At(const Mat4& placement);
    /// The parts that follow cast no sun shadow: faces, clouds, decals.
    Scope NoShadow();
    /// Runs `build` twice, the second time mirrored in x.
    template <class Build>
    void Mirror(Build&& build) {
        build();
        const Scope mirrored = At({}, {}, Vec3(-1, 1, 1));
        build();
    }

    void Box(Vec3 at, Vec3 size, const Material& material, float bevel = kPropBevel, Vec3 turn = {});
    void Sphere(Vec3 at, float radius, const Material& material);
    void Ellipsoid(Vec3 at, Vec3 radii, const Material& material, Vec3 turn = {});
    void Cylinder(Vec3 at, float radius, float height, const Material& material, float bevel = 0.1f, Vec3 turn = {});
    /// The height includes the round ends.
    void Capsule(Vec3 at, float radius, float height, const Material& material, Vec3 turn = {});
    /// A capsule whose round ends are centred on two points.
    void Rod(Vec3 from, Vec3 to, float radius, const Material& material);
    void Cone(Vec3 at, float radius, float height, const Material& material, Vec3 turn = {});
    /// `radius` reaches the middle of the tube, and `tube` is the tube's own radius: 0.45 of it makes a doughnut.
    void Torus(Vec3 at, float radius, float tube, const Material& material, Vec3 turn = {});
    /// A torus that may be oval (radii in x and z), its tube stretched or flattened to `height`.
    void Ring(Vec3 at, Vec2 radii, float tube, float height, const Material& material, Vec3 turn = {});
    /// 0.8 of its radius thick.
    void Star(Vec3 at, float radius, const Material& material, Vec3 turn = {});
    void Gem(Vec3 at, float radius, float height, const Material& material, Vec3 turn = {});
    /// The slope stands proud of the box's diagonal by the bevel.
    void Wedge(Vec3 at, Vec3 size, const Material& material, float bevel = 0.03f, Vec3 turn = {});
    void Prism(Vec3 at, Vec3 size, const Material& material, float bevel = 0.08f, Vec3 turn = {});
    /// `radius` reaches the corners.
    void Hexagon(Vec3 at, float radius, float height, const Material& material, float bevel = 0.1f, Vec3 turn = {});
    /// Here `at` is the middle of the flat side, so that slices of different radii nest.
    void Slice(Vec3 at, float radius, float thickness, const Material& material, float bevel = 0.05f, Vec3 turn = {});
    void Heart(Vec3 at, float radius, const Material& material, Vec3 turn = {});
    /// Any shape but Mesh, stretched to fill a box of that size.
    void Part(Primitive shape, Vec3 at, Vec3 size, const Material& material, float bevel = 0, Vec3 turn = {});
    /// Triangles that name a missing or non-finite position are left out.
    void Mesh(MeshData mesh, const Material& material);

    void Add(const Model& model, Vec3 at = {}, Vec3 turn = {}, float scale = 1);
    /// What the ModelRenderers on and under `root` show now, as they lie relative to it.
    void Add(const SceneObject& root);

    bool IsEmpty() const { return _parts.empty(); }
    /// Leaves the builder empty.
    Model Build();

private:
    void Place(const ModelPart& part);

    State _state;
    std::vector<ModelPart> _parts;
};

/// `MakeModel([&](ModelBuilder& m) { ... })`.
template <class Fill>
Model MakeModel(Fill&& fill) {
    ModelBuilder builder;
    fill(builder);
    return builder.Build();
}
