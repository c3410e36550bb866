/*
 * Checks text layout, picture decoding, sprite regions and outlines on the processor, without a
 * graphics device. The text cases take their widths from measuring other text, which keeps them
 * free of the font's actual numbers. Pictures go through Bitmap, the type that encodes and decodes
 * bytes, and Sprite wraps them for drawing. The outline test compares Studio's result byte for
 * byte with a slow but simple calculation of its own.
 */
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/paint/sprite.h"
#include "engine/graphics/paint/text_layout.h"
#include "engine/graphics/view/studio.h"
#include "support/engine_test.h"

namespace {

using PaintTest = EngineTest;

TEST_F(PaintTest, TextBreaksAtSpacesLineFeedsAndWithinLongWords) {
    const struct {
        std::string_view text;
        std::string_view asWideAs;
        std::vector<std::string_view> lines;
    } cases[] = {
        {"one two three", "one two three", {"one two three"}},
        {"one two   three", "one two t", {"one two", "three"}},
        {"a\n\nb", "wide", {"a", "", "b"}},
        {"ééééé", "éé", {"éé", "éé", "é"}},
        {"WW", "i", {"W", "W"}},
        {"", "a", {""}},
    };
    for (const auto& [text, asWideAs, expected] : cases) {
        std::vector<TextLayout::Line> lines;
        TextLayout::Break(text, 20, TextLayout::Measure(asWideAs, 20).x, lines);
        std::vector<std::string_view> texts;
        texts.reserve(lines.size());
        for (const TextLayout::Line& line : lines) texts.push_back(line.text);
        EXPECT_EQ(texts, expected) << text;
    }
}

TEST_F(PaintTest, TextShrinksUntilItFits) {
    constexpr std::string_view kText = "A rather long label for a small button";
    const Vec2 room(200, 60);
    EXPECT_NEAR(TextLayout::Measure(kText, TextLayout::FittedSize(kText, {.size = 30, .shrinkToFit = true}, room)).x,
                room.x, 0.1f);
    // When wrapping is allowed the height is the limit, so the text is measured again with the
    // room's width to break at.
    const float wrapped = TextLayout::FittedSize(kText, {.size = 30, .wrap = true, .shrinkToFit = true}, room);
    EXPECT_LE(TextLayout::Measure(kText, wrapped, room.x).y, room.y);
    // Text that already fits keeps its size and is not enlarged.
    EXPECT_EQ(TextLayout::FittedSize("OK", {.size = 30, .shrinkToFit = true}, room), 30);
}

TEST_F(PaintTest, MalformedTextReadsAsReplacementCharacters) {
    const std::pair<std::string_view, std::u32string> cases[] = {{"aé∞😀", U"aé∞😀"},
                                                                 {"\x80z", U"\uFFFDz"},
                                                                 {"\xE2\x88", U"\uFFFD"},
                                                                 {"\xC0\x80", U"\uFFFD"},
                                                                 {"\xED\xA0\x80", U"\uFFFD"}};
    // Copied, not referenced, because TakeCharacter removes what it reads from the front of the
    // view. It must take at least one byte each time, even from a malformed sequence, or the loop
    // would not end. Each broken sequence gives one replacement, however many bytes it has.
    for (auto [text, expected] : cases) {
        std::u32string read;
        while (!text.empty()) read += TextLayout::TakeCharacter(text);
        EXPECT_EQ(read, expected);
    }
}

TEST_F(PaintTest, PicturesSurviveEncodingAndOutsideBytesAreChecked) {
    Bitmap picture(3, 2);
    picture.Set(2, 1, Color(0x336699).WithAlpha(0.2f));
    const std::string png = *picture.EncodePng();
    // PNG keeps every byte, partly transparent pixels included. JPEG is lossy, so just the width
    // is compared.
    EXPECT_EQ(Bitmap::Decode(png)->bytes, picture.bytes);
    EXPECT_EQ(Bitmap::Decode(*picture.EncodeJpeg())->width, 3);

    const Bitmap wide(Bitmap::kMaxSide + 1, 1);
    // The two cuts leave a PNG that ends within its header and one that ends after it. The last
    // two pictures are well formed but one pixel wider than allowed.
    for (const std::string& bad :
         {std::string(), std::string("<svg/>"), png.substr(0, 20), png.substr(0, 45),
          std::string("\xFF\xD8\xFF\xE0\xFF\xFF......."), *wide.EncodePng(), *wide.EncodeJpeg()}) {
        EXPECT_FALSE(Sprite::Decode(bad)) << bad.size() << " bytes";
    }
}

TEST_F(PaintTest, ARegionMustLieWithinItsAtlas) {
    const Sprite atlas = Sprite::FromBitmap(Bitmap(100, 50));
    // 70 + 30 and 10 + 40 meet the atlas's edges exactly, which is still inside; one pixel further
    // is not.
    EXPECT_EQ(atlas.Region(70, 10, 30, 40).Size(), Vec2(30, 40));
    EXPECT_FALSE(atlas.Region(71, 10, 30, 40));
    EXPECT_FALSE(atlas.Region(-1, 0, 5, 5));
    // Adding x and width would overflow an int here, so the check has to work without that sum.
    EXPECT_FALSE(atlas.Region(INT_MAX, 0, INT_MAX, 5));
    EXPECT_FALSE(Sprite().Region(0, 0, 1, 1));
}

TEST_F(PaintTest, AMissingPictureIsReportedOnceAndByName) {
    const Sprite missing = Sprite::FromAsset("icons/nothing.svg");
    missing.Size();
    missing.Size();
    EXPECT_EQ(log.TakeErrors("icons/nothing.svg"), 1);
}

TEST_F(PaintTest, AnOutlineCoversWhatLiesWithinItsWidthOfTheOpaqueAndNothingElse) {
    // A soft-edged disc that touches the picture's left edge, a lone pixel a quarter covered, and a see-through square.
    Bitmap picture(60, 40);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // The centre is 8 pixels from the left edge and the radius 12, so the disc is cut off
            // there. Its alpha falls to zero over the last pixel.
            const float distance = glm::length(Vec2(x - 8, y - 20));
            if (distance < 12) picture.Set(x, y, Color(1, 0, 0).WithAlpha(Clamp01(12 - distance)));
        }
    }
    picture.Set(40, 8, Color(0, 1, 0).WithAlpha(0.25f));
    for (int y = 26; y < 32; ++y) {
        for (int x = 44; x < 50; ++x) picture.Set(x, y, Color(0, 0, 1).WithAlpha(0.5f));
    }
    // Each pixel takes the most that any pixel in reach gives: the width and its alpha, less the distance to it.
    const auto expected = [&picture](float width, Color color) {
        Bitmap outlined = picture;
        // Nothing further off can count: a full pixel beyond the reach, width + 1 less the
        // distance is zero at most.
        const int reach = CeilToInt(width);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                float cover = 0;
                for (int dy = -reach; dy <= reach; ++dy) {
                    for (int dx = -reach; dx <= reach; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= picture.width || ny >= picture.height) continue;
                        const float alpha = picture.At(nx, ny).a;
                        // At a width of 2.5, an opaque pixel 3 away gives 2.5 + 1 - 3 = 0.5, half
                        // cover.
                        if (alpha > 0) cover = std::max(cover, width + alpha - glm::length(Vec2(dx, dy)));
                    }
                }
                const Color front = picture.At(x, y);
                if (front.a == 1 || cover <= 0) continue;
                // The outline goes behind the picture and shows through what the picture leaves
                // clear. A pixel of alpha 0.5 under full cover and an outline alpha of 0.9 gets
                // 0.5 + 0.9 * 0.5 = 0.95, and its own colour counts for 0.5 / 0.95.
                const float alpha = front.a + Clamp01(cover) * color.a * (1 - front.a);
                outlined.Set(x, y, Mix(color, front, front.a / alpha).WithAlpha(alpha));
            }
        }
        return outlined;
    };
    for (const float width : {1.0f, 2.5f, 8.4f}) {
        const Color color = Color(1, 1, 1).WithAlpha(0.9f);
        Bitmap outlined = picture;
        Studio::AddOutline(outlined, width, color);
        EXPECT_EQ(outlined.bytes, expected(width, color).bytes) << "width " << width;
        EXPECT_EQ(outlined.At(8, 20), picture.At(8, 20)) << "the opaque is left as it was";
        EXPECT_EQ(outlined.At(59, 0).a, 0) << "far from everything stays clear";
    }
}

TEST_F(PaintTest, AScreenshotWithoutADeviceFails) {
    EXPECT_FALSE(SaveScreenshot(dataFolder.Path() / "shot.png"));
    // A failed save leaves no file behind.
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "shot.png"));
}

}  // namespace
