/*
 * Assembles the smaller controls from plates, wells, boxes and labels, and hands back references
 * to the parts that a caller changes later. Many inner sizes are worked out from the height of the
 * root, so the root has to be placed before its children are made. Second looks and marks are
 * built at once and switched off, so that showing one later is only a matter of switching its
 * object on. Children added later lie over earlier ones, which the order of the calls relies on.
 */
#include "content/screens/kit/widgets.h"

#include "content/screens/kit/motion.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/ui_group.h"
#include "framework/motion/attention_anims.h"

namespace Kit {
namespace {

constexpr Color kTrackTop = 0x54408C;
constexpr Color kTrackBottom = 0x6A55A8;

float HeightOf(const SceneObject& object) { return object.Require<UiRect>().Height(); }

/// Sized by a layout that the caller adds.
SceneObject& ScrollContent(SceneObject& parent, const Placement& place) {
    // The image is given no boxes: it is there as a pointer target, so that a drag can also start
    // in the gaps between items. The group clips what scrolls past the edges.
    SceneObject& view = Group(parent, "_Scroll", place);
    view.Add<Image>({.pointerTarget = true});
    view.Add<UiGroup>({.clip = true});
    UiRect& content = UiRect::AddTo(view, "_Content", {Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTop});

    // Stretched between the two right corners, so the height here is a difference: a view 400 high
    // gets a track of 400 - 36 = 364. It is 6 wide, with its middle 6 in from the edge.
    const Placement rightEdge{Anchor::kBottomRight, Anchor::kTopRight, Anchor::kCenter, {-6, 0}, {6, -36}};
    SceneObject& thumb = Box(Group(view, "_Track", rightEdge), Fill(), kInk.WithAlpha(0.4f)).Object();
    view.Add<ScrollView>({.content = content, .thumb = thumb.Require<UiRect>()});
    return content.Object();
}

}  // namespace

PillParts Pill(SceneObject& parent, std::string_view icon, std::string_view text, const Placement& place, Color color) {
    SceneObject& root = Box(parent, place, color).Object();
    // Read back from the placed root, so that the rest scales with it. At a height of 40 the
    // picture is 33.6 square and spans 9.6 to 43.2 from the left; the text then starts at 44, or
    // at 12 when there is no icon. The picture is made even for an empty icon, because PillParts
    // holds a reference to it.
    const float height = HeightOf(root);
    const float side = height * 0.84f;
    Image& picture = Picture(root, icon, Left(height * 0.66f, 0, side, side));
    return {root, picture,
            Text(root, text, Fill(height * (icon.empty() ? 0.3f : 1.1f), 0, height * 0.3f, 1), Plain(height * 0.64f))};
}

PillParts TimerPill(SceneObject& parent, std::string_view text, const Placement& place, Color color) {
    // A needle a third of the face long, turning about its foot at the face's centre.
    constexpr float kNeedleLength = 0.34f;
    constexpr float kNeedleWidth = 0.11f;
    constexpr float kFootShare = 0.15f;
    constexpr float kSecondsEachWay = 0.8f;

    const PillParts pill = Pill(parent, "icons/clock_face", text, place, color);
    const float face = HeightOf(pill.icon.Object());
    // The pivot lies 0.15 of the needle's length above its lower end and sits on the face's
    // centre, so a turn swings the tip and leaves the foot in place. On a face of 33.6 the needle
    // is about 3.7 by 11.4.
    const Placement needle{
        Anchor::kCenter, Anchor::kCenter, {0.5f, kFootShare}, {0, 0}, Vec2(kNeedleWidth, kNeedleLength) * face};
    Box(pill.icon.Object(), needle, kWhite)
        .Object()
        .SetName("Needle")
        .Add<QorExtension::UI::Animation::ClockWiseAnimation>({.timeDo = kSecondsEachWay});
    return pill;
}

PillParts Counter(SceneObject& parent, std::string name, std::string_view icon, const Placement& place) {
    SceneObject& root = Group(parent, std::move(name), place);
    root.Add<Image>({.boxes = {{{.color = kInk.WithAlpha(0.72f), .radius = kRound}},
                               {{.color = kWhite.WithAlpha(0.35f), .radius = kRound, .stroke = 2}}}});
    // The picture is larger than the pill and centred only 4 in from its left end. At a height of
    // 38 it is about 48 wide and reaches from -20 to 28, and the text starts at 32.7, clear of it.
    const float height = HeightOf(root);
    return {root, Sticker(root, icon, Left(4, 0, height * 1.26f, height * 1.26f)),
            Text(root, "0", Fill(height * 0.86f, 0, 10, 1), Plain(height * 0.58f))};
}

BarParts Bar(SceneObject& parent, std::string name, const Placement& place, const Palette& palette) {
    SceneObject& root = Well(parent, place, kTrackTop, kTrackBottom, kRound).Object().SetName(std::move(name));
    const float height = HeightOf(root);
    // A thin bar gets a thinner rim, so that enough of the fill is left: a height of 20 leaves 17
    // inside, and a height of 30 leaves 24.
    const float inset = height > 24 ? 3 : 1.5f;
    const float inner = height - 2 * inset;
    Image& fill = Group(root, "Fill", Fill(inset))
                      .Add<Image>({
                          .boxes = {{{.color = palette.top, .bottomColor = palette.bottom, .radius = kRound}},
                                    {{.color = kWhite.WithAlpha(0.5f), .radius = kRound},
                                     Vec4(0.35f, 0.12f, 0.35f, 0.65f) * inner}},
                          .fillAmount = 0,
                          .fillKeepsCaps = true,
                      });
    // The text never goes below 15: a bar 16 high would give 12.5 and gets 15, while one 20 high
    // gets 15.6.
    return {root, fill, Text(root, "", Fill(10, 0, 10, 2), {.size = std::max(15.0f, height * 0.78f)})};
}

Image& RadialCover(SceneObject& parent, const Placement& place, float radius) {
    Image& cover = Box(parent, place, kDim, radius);
    cover.settings.fillFrom = Image::FillFrom::Clockwise;
    cover.SetFillAmount(0);
    return cover;
}

Label& Badge(SceneObject& parent, std::string_view text, const Placement& place, const Palette& palette) {
    Image& plate = Plate(parent, "Badge", place, palette, 14);
    // A badge may sit on a button, as on the egg shop's advert button. As a pointer target it
    // would take the presses meant for the button beneath.
    plate.settings.pointerTarget = false;
    return Text(plate.Object(), text, Fill(6, 0, 6, 5), {.size = HeightOf(plate.Object()) * 0.57f, .ink = palette.ink});
}

SceneObject& AlertDot(SceneObject& parent) {
    SceneObject& dot = Plate(parent, "Alert", TopRight(2, 3, 24, 26), kRed, kRound).Object();
    Text(dot, "!", Fill(0, 0, 0, 4), Plain(18));
    dot.Add<NotificationAnim>({.autoPlay = true, .moveDistance = 6, .originalScale = {1.15f, 0.85f, 1}});
    return dot;
}

ToggleParts Tab(SceneObject& parent, std::string name, std::string_view text, const Placement& place) {
    Button& button = TextButton(parent, std::move(name), text, place, kMuted);
    CaptionOf(button).SetColor(0xE2D6FF);
    SceneObject& on =
        Plate(button.Object(), "On", Fill(), kBlue, std::min(HeightOf(button.Object()) * 0.3f, 24.0f)).Object();
    // The second caption takes over the box and text size of the first, so that the words stay put
    // when the plate is switched on over them. A change to the button's caption after this point
    // does not reach the copy.
    const Vec2 size = CaptionOf(button).Object().Require<UiRect>().Size();
    Text(on, text, Center(0, 3, size.x, size.y), {.size = CaptionOf(button).settings.style.size, .ink = kBlue.ink});
    return {button, on.SetActive(false)};
}

ToggleParts Switch(SceneObject& parent, std::string name, const Placement& place) {
    SceneObject& root = Group(parent, std::move(name), place);
    root.Add<Image>({.pointerTarget = true});
    // At a height of 56 the knob is 38. The wells are inset by 3 and so 50 high, and the knob's
    // centre lies 25 in from the well's end, which leaves a gap of 6 beside it.
    const float knob = HeightOf(root) - 18;

    SceneObject& off = Well(root, Fill(3), kTrackTop, kTrackBottom, kRound).Object();
    Plate(off, "Knob", Left(knob / 2 + 6, 1, knob, knob), kPearl, kRound);
    Text(off, "OFF", Fill(knob + 10, 0, 8, 0), {.size = 19, .color = 0xE2D6FF, .outline = 0});

    // Fills the same area as the "off" well and is added after it, so it hides that well when
    // switched on. The "off" look therefore needs no switching of its own.
    SceneObject& on = Well(root, Fill(3), kGreen.bottom, kGreen.top, kRound).Object().SetName("On");
    Plate(on, "Knob", Right(knob / 2 + 6, 1, knob, knob), kPearl, kRound);
    Text(on, "ON", Fill(8, 0, knob + 10, 2), {.size = 20, .ink = kGreen.ink});
    return {root.Add<Button>(), on.SetActive(false)};
}

Slider& SliderBar(SceneObject& parent, std::string name, const Placement& place) {
    constexpr Vec2 kKnob{38, 41};
    SceneObject& root = Group(parent, std::move(name), place);
    // The knob's middle travels the rectangle, so the knob and the track's round ends stand out past it: a press there
    // sets the nearest end instead of missing.
    Group(root, "_Reach", Fill(-kKnob.x / 2, 0, -kKnob.x / 2, 0)).Add<Image>({.pointerTarget = true});
    // Stretched from the left edge to the right and 20 longer, so the track passes the knob's
    // travel by 10 at each end: a slider 200 wide has a track of 220.
    const BarParts bar = Bar(root, "Track", {Anchor::kLeft, Anchor::kRight, Anchor::kCenter, {0, 0}, {20, 20}}, kBlue);
    return root.Add<Slider>(
        {.fill = bar.fill, .handle = Plate(root, "Knob", Sized(kKnob.x, kKnob.y), kPearl, kRound).Object()});
}

CellParts MakeCell(SceneObject& cell, const Palette& palette, Vec2 size) {
    // A template's recipe may get a bare object, while another cell may already have its
    // rectangle, so either is accepted. It has to be placed before the children are.
    cell.GetOrAdd<UiRect>().Place(Sized(size.x, size.y));
    Image& plate = MakePlate(cell, palette, 20);
    SceneObject& selected = Group(cell, "Selected", Fill(-9));
    // The ring lies 9 outside the cell, so its radius is the plate's 20 plus 9, which keeps the
    // two corners concentric.
    selected.Add<Image>({.boxes = {{{.color = kYellow.bottom, .radius = 29, .stroke = 6.5f}}}});
    Image& picture = Picture(cell, "", Fill(10, 5, 10, 33));
    SceneObject& footer = Group(cell, "_Footer", Bottom(0, 23, size.x - 16, 27));
    SceneObject& tick = Plate(cell, "Tick", TopRight(20, 21, 27, 29), kGreen, kRound).Object();
    Glyph(tick, "icons/tick", Center(0, 3, 20, 20), kGreen.ink);
    SceneObject& lock = Glyph(cell, "icons/lock", TopRight(22, 22, 32, 32), kInk, kLemon).Object().SetName("Lock");
    return {cell.Add<Button>(),   plate, picture, footer, selected.SetActive(false), tick.SetActive(false),
            lock.SetActive(false)};
}

SceneObject& ScrollGrid(SceneObject& parent, const Placement& place, Vec2 cellSize, float spacing) {
    // The content grows with its items, which gives the ScrollView a length to scroll. With the
    // default cells and spacing, three columns need 3 * 149 + 2 * 12 + 2 * 14 = 499 units of
    // width.
    return ScrollContent(parent, place)
        .Add<GridLayout>({.cellSize = cellSize, .spacing = Vec2(spacing), .padding = 14, .fitContent = true})
        .Object();
}

}  // namespace Kit
