#include "engine/graphics/view/scene_view.h"

#include <algorithm>
#include <glm/gtc/packing.hpp>

#include "engine/graphics/model/model_renderer.h"
#include "engine/graphics/paint/painting.h"
#include "engine/scene/scene.h"

namespace {

/// Parts with a smaller radius than this in the picture are left out.
constexpr float kSmallestPixels = 1.0f;
/// Thinning grows with the square of the distance, counted in these many metres, between two limits.
constexpr float kThinningDistance = 45;
constexpr float kLeastFarness = 0.15f;
constexpr float kGreatestFarness = 5;
/// What looks larger than this is mostly spared: such things are few, and their corners would show.
constexpr float kProminentPixels = 55;
constexpr float kInvisibleAlpha = 1.0f / 255;
/// In metres. The corners of a flat face wider than this may all lie in the fog while its middle is underfoot.
constexpr float kLargestCornerLitRadius = 14;

float LargestScale(const Mat4& matrix) {
    return std::sqrt(
        std::max({LengthSquared(Vec3(matrix[0])), LengthSquared(Vec3(matrix[1])), LengthSquared(Vec3(matrix[2]))}));
}

bool IsSeeThrough(const Material& material) {
    return material.color.a < 1 || (material.pattern != Pattern::Plain && material.second.a < material.color.a);
}

bool MayBeLitAtCorners(const ModelPart& part) {
    const bool isRound =
        part.shape == Primitive::Sphere || part.shape == Primitive::Torus || part.shape == Primitive::Cone;
    return isRound || part.radius < kLargestCornerLitRadius;
}

/// Where a solid part's sort key keeps its distance, below its mesh, which is below its shader.
constexpr int kDepthWidth = 13;
constexpr std::uint32_t kDepthBits = (1u << kDepthWidth) - 1;
static_assert(MeshDetail::kCount <= 1 << (26 - kDepthWidth) && kPatternCount <= 16);

/// Solid parts group by shader and mesh, nearest first within a group; see-through ones follow, farthest first.
std::uint32_t SortKey(const SceneView::Batch& batch, float depthShare) {
    if (batch.transparent) return 1u << 31 | static_cast<std::uint32_t>((1 - depthShare) * 0xFFFFFF);
    return static_cast<std::uint32_t>(batch.pattern) << 27 | std::uint32_t{batch.litAtCorners} << 26 |
           static_cast<std::uint32_t>(batch.form.Index()) << kDepthWidth |
           static_cast<std::uint32_t>(depthShare * kDepthBits);
}

bool DrawTogether(const SceneView::Batch& a, const SceneView::Batch& b) {
    return a.form == b.form && a.pattern == b.pattern && a.transparent == b.transparent &&
           a.litAtCorners == b.litAtCorners && a.mesh == b.mesh;
}

}  // namespace

void SceneView::Begin(const Setup& setup) {
    _setup = setup;
    _entries.clear();
    _order.clear();
    _blobs.clear();
    _planes.clear();
    _atmosphere.reset();
    _paint.Reset(setup.pixels);
}

void SceneView::AddScene(LayerMask layers) {
    for (Drawable* drawable : Drawable::All()) {
        if (layers & MaskOf(drawable->Object().Layer())) drawable->Draw(*this);
    }
    if (!_setup.shadowsOnly) Painting::PaintWorld(_paint, From(), layers);
}

void SceneView::AddUnseenSamples() {
    bool sampled[kPatternCount][2] = {};
    for (const ModelRenderer* renderer : Scenes::FindAll<ModelRenderer>(Inactive::Include)) {
        for (const ModelPart& part : renderer->settings.model.Parts()) {
            const Material material = renderer->Shown(part.material);
            if (std::exchange(sampled[static_cast<int>(material.pattern)][IsSeeThrough(material)], true)) continue;
            AddPart({.center = From().Eye(), .halfSize = Vec3(0), .material = material});
        }
    }
}

float SceneView::NearDistance(Vec3 center, float radius) const {
    return glm::distance(center, From().Eye()) - radius * 0.5f;
}

float SceneView::NearDistance(const ModelPart& part) const {
    if (part.shape != Primitive::Torus) return NearDistance(part.center, part.radius);
    // Most of a ring's bounding sphere is empty: a rainbow's middle may lie metres ahead while its tube is far off.
    const Vec3 local = glm::transpose(part.axes) * (From().Eye() - part.center);
    const float ring = (part.halfSize.x + part.halfSize.z) / 2 - part.bevel;
    const float tube = std::max(part.bevel, part.halfSize.y);
    return std::hypot(glm::length(Vec2(local.x, local.z)) - ring, local.y) - tube * 0.5f;
}

float SceneView::PixelsPerMetre(float nearDistance, float radius) const {
    const float distance = std::max(nearDistance, 1.0f);
    const float farness = std::min(distance * distance / (kThinningDistance * kThinningDistance), kGreatestFarness);
    const float pixels = _setup.detail * _setup.pixels.y * 0.5f / From().HalfExtentAt(distance).y;
    const float prominence = radius * pixels / kProminentPixels;
    return pixels / (1 + _setup.thinning * (kLeastFarness + farness / (1 + prominence * prominence)));
}

void SceneView::AddModel(const Model& model, const Mat4& matrix, const ModelRenderer* look) {
    const float scale = LargestScale(matrix);
    const Vec3 center = matrix * Vec4(model.Extent().Center(), 1);
    const float radius = model.Radius() * scale;
    if (!From().Sees(center, radius) ||
        radius * PixelsPerMetre(NearDistance(center, radius * 2), radius * 2) < kSmallestPixels)
        return;

    for (const ModelPart& part : model.Parts()) {
        const Vec3 at = matrix * Vec4(part.center, 1);
        const float reach = part.radius * scale;
        if (!From().Sees(at, reach) || reach * PixelsPerMetre(NearDistance(at, reach), reach) < kSmallestPixels)
            continue;
        ModelPart placed = part.Transformed(matrix);
        if (!look) {
            AddPart(placed);
            continue;
        }
        const float patternStretch = part.material.scale != 0 ? placed.material.scale / part.material.scale : 1;
        placed.material = look->Shown(part.material);
        placed.material.scale *= patternStretch;
        AddPart(placed, look->settings.patternTiling, look->settings.patternOffset);
    }
}

void SceneView::AddPart(const ModelPart& part, Vec2 patternTiling, Vec2 patternOffset) {
    const Material& material = part.material;
    const bool patterned = material.pattern != Pattern::Plain;
    const bool transparent = IsSeeThrough(material);
    if (material.color.a < kInvisibleAlpha && (!patterned || material.second.a < kInvisibleAlpha)) return;
    if (_setup.shadowsOnly && (transparent || !part.castsShadow)) return;

    const MeshDetail form = MeshDetail::For(part, PixelsPerMetre(NearDistance(part), part.radius));
    const float bevel = form.bevelLevel > 0 || part.shape == Primitive::Torus ? part.bevel : 0;
    // A second colour that states no alpha of its own shares the first one's.
    const Color second = material.second.a == 1 ? material.second.WithAlpha(material.color.a) : material.second;
    const glm::mat3& axes = part.axes;
    const Entry& entry = _entries.emplace_back(
        Entry{.instance = {.rows = {{axes[0].x, axes[1].x, axes[2].x, part.center.x},
                                    {axes[0].y, axes[1].y, axes[2].y, part.center.y},
                                    {axes[0].z, axes[1].z, axes[2].z, part.center.z}},
                           .halfSizeAndBevel = {part.halfSize, bevel},
                           .patternScaleAndOffset = {patternTiling * material.scale, patternOffset},
                           .color = glm::packUnorm4x8(material.color.Channels()),
                           .second = glm::packUnorm4x8(second.Channels())},
              .batch = {.form = form,
                        .mesh = part.mesh,
                        .pattern = _setup.shadowsOnly ? Pattern::Plain : material.pattern,
                        .transparent = transparent,
                        .litAtCorners = _setup.cornerLight && MayBeLitAtCorners(part)}});

    const float depthShare = std::min(1.0f, glm::distance(part.center, From().Eye()) / From().FarPlane());
    _order.push_back(std::uint64_t{SortKey(entry.batch, depthShare)} << 32 | (_entries.size() - 1));
}

void SceneView::AddRibbonPoint(Vec3 position, float width, Color color, float along) {
    _ribbon.push_back({.position = position, .toEdge = Vec3(width / 2), .color = color, .along = along});
}

void SceneView::EndRibbon(LinePattern pattern, Vec3 facing) {
    for (std::size_t i = 0; i < _ribbon.size(); ++i) {
        const Vec3 heading =
            _ribbon[std::min(i + 1, _ribbon.size() - 1)].position - _ribbon[i > 0 ? i - 1 : 0].position;
        const Vec3 normal = facing == Vec3(0) ? From().Eye() - _ribbon[i].position : facing;
        _ribbon[i].toEdge *= Normalized(glm::cross(Normalized(heading), normal));
    }
    _paint.BeginInWorld(From().WorldToClip(), true);
    _paint.DrawRibbon(_ribbon, pattern);
    _ribbon.clear();
}

void SceneView::Finish() {
    std::sort(_order.begin(), _order.end());
    _sorted.clear();
    _batches.clear();
    for (const std::uint64_t key : _order) {
        const Entry& entry = _entries[static_cast<std::uint32_t>(key)];
        if (_batches.empty() || !DrawTogether(_batches.back(), entry.batch)) {
            _batches.push_back(entry.batch);
            _batches.back().first = static_cast<int>(_sorted.size());
            _batches.back().nearest = static_cast<std::uint32_t>(key >> 32) & kDepthBits;
        }
        ++_batches.back().count;
        _sorted.push_back(entry.instance);
    }
    // More of what lies behind a near group then fails the depth test before it is shaded. A group's instances stay
    // where they are, and sorting by them too gives one order without a stable sort's buffer.
    const auto solids = std::ranges::subrange(_batches.begin(), std::ranges::find_if(_batches, &Batch::transparent));
    std::ranges::sort(solids, {}, [](const Batch& batch) { return std::pair(batch.nearest, batch.first); });
}
