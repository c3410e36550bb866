#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/model/primitive_mesh.h"
#include "engine/graphics/paint/draw_list.h"
#include "engine/graphics/view/atmosphere.h"
#include "engine/graphics/view/viewpoint.h"
#include "engine/scene/scene_object.h"

class ModelRenderer;

/// What one viewpoint sees: culled, given as much detail as its size in the picture needs, and sorted into batches for
/// the device. It keeps its memory from frame to frame.
class SceneView {
public:
    struct Setup {
        Viewpoint viewpoint;
        Vec2 pixels{1280, 720};
        float detail = 1;          ///< At 1, outlines are true to within a pixel.
        float thinning = 0;        ///< Above 0, saves triangles: mostly far away, where small parts are left out too.
        bool shadowsOnly = false;  ///< The sun's view: only solid parts that cast a shadow.
        bool cornerLight = false;  ///< Lights parts at their corners only, where that looks much the same.
    };

    /// One part, as the model shader reads it.
    struct Instance {
        Vec4 rows[3];  ///< Of the matrix that places it, without scale.
        Vec4 halfSizeAndBevel;
        Vec4 patternScaleAndOffset;
        std::uint32_t color;
        std::uint32_t second;
    };
    struct Batch {
        MeshDetail form;
        std::shared_ptr<const MeshData> mesh;
        Pattern pattern = Pattern::Plain;
        bool transparent = false;
        bool litAtCorners = false;
        int first = 0;
        int count = 0;
        std::uint32_t nearest = 0;  ///< How far its first, nearest, part is, in steps of the far plane's distance.
    };
    struct Blob {
        Vec4 centerAndRadius;
        Vec4 normalAndOpacity;
        bool onGlass = false;  ///< See-through ground leaves no depth to trim the shadow by.
    };
    struct Plane {
        PlaneLook look;
        float height = 0;
    };

    void Begin(const Setup& setup);
    /// Adds the live scene's drawables and world painters on those layers.
    void AddScene(LayerMask layers);
    /// Adds a part of no size for each kind of material in the scene, shown or not, to have the device prepare for it.
    void AddUnseenSamples();
    /// Solid batches come first, the one with the nearest part first, then the see-through ones from far to near.
    void Finish();

    const Viewpoint& From() const { return _setup.viewpoint; }
    Vec2 Pixels() const { return _setup.pixels; }
    bool IsShadowsOnly() const { return _setup.shadowsOnly; }

    /// `look` supplies the tint and overrides, if any.
    void AddModel(const Model& model, const Mat4& matrix, const ModelRenderer* look = nullptr);
    /// A part that is already in the world's space.
    void AddPart(const ModelPart& part, Vec2 patternTiling = Vec2(1), Vec2 patternOffset = {});
    void AddBlob(const Blob& blob) { _blobs.push_back(blob); }
    void AddPlane(const Plane& plane) { _planes.push_back(plane); }
    void SetAtmosphere(const Atmosphere& atmosphere) { _atmosphere = atmosphere; }

    /// A ribbon is its points in order, then EndRibbon. `facing` is zero for one that faces the viewpoint.
    void AddRibbonPoint(Vec3 position, float width, Color color, float along = 0);
    void EndRibbon(LinePattern pattern, Vec3 facing = {});

    std::span<const Instance> Instances() const { return _sorted; }
    std::span<const Batch> Batches() const { return _batches; }
    std::span<const Blob> Blobs() const { return _blobs; }
    std::span<const Plane> Planes() const { return _planes; }
    const std::optional<Atmosphere>& Sky() const { return _atmosphere; }
    /// Ribbons and world painters.
    const DrawList& Paint() const { return _paint; }

private:
    struct Entry {
        Instance instance;
        Batch batch;
    };

    /// How far the eye is from the nearer half of something of that size.
    float NearDistance(Vec3 center, float radius) const;
    float NearDistance(const ModelPart& part) const;
    /// For something that far away, weighted by the detail.
    float PixelsPerMetre(float nearDistance, float radius) const;

    Setup _setup;
    std::vector<Entry> _entries;
    std::vector<std::uint64_t> _order;  ///< A sort key above, an index into the entries below.
    std::vector<Instance> _sorted;
    std::vector<Batch> _batches;
    std::vector<Blob> _blobs;
    std::vector<Plane> _planes;
    std::vector<DrawList::RibbonPoint> _ribbon;
    std::optional<Atmosphere> _atmosphere;
    DrawList _paint;
};
