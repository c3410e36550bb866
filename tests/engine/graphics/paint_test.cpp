#include "engine/graphics/graphics_device.h"
#include "engine/graphics/paint/sprite.h"
#include "engine/graphics/paint/text_layout.h"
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
    const float wrapped = TextLayout::FittedSize(kText, {.size = 30, .wrap = true, .shrinkToFit = true}, room);
    EXPECT_LE(TextLayout::Measure(kText, wrapped, room.x).y, room.y);
    EXPECT_EQ(TextLayout::FittedSize("OK", {.size = 30, .shrinkToFit = true}, room), 30);
}

TEST_F(PaintTest, MalformedTextReadsAsReplacementCharacters) {
    const std::pair<std::string_view, std::u32string> cases[] = {{"aé∞😀", U"aé∞😀"},
                                                                 {"\x80z", U"\uFFFDz"},
                                                                 {"\xE2\x88", U"\uFFFD"},
                                                                 {"\xC0\x80", U"\uFFFD"},
                                                                 {"\xED\xA0\x80", U"\uFFFD"}};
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
    EXPECT_EQ(Bitmap::Decode(png)->bytes, picture.bytes);
    EXPECT_EQ(Bitmap::Decode(*picture.EncodeJpeg())->width, 3);

    const Bitmap wide(Bitmap::kMaxSide + 1, 1);
    for (const std::string& bad :
         {std::string(), std::string("<svg/>"), png.substr(0, 20), png.substr(0, 45),
          std::string("\xFF\xD8\xFF\xE0\xFF\xFF......."), *wide.EncodePng(), *wide.EncodeJpeg()}) {
        EXPECT_FALSE(Sprite::Decode(bad)) << bad.size() << " bytes";
    }
}

TEST_F(PaintTest, ARegionMustLieWithinItsAtlas) {
    const Sprite atlas = Sprite::FromBitmap(Bitmap(100, 50));
    EXPECT_EQ(atlas.Region(70, 10, 30, 40).Size(), Vec2(30, 40));
    EXPECT_FALSE(atlas.Region(71, 10, 30, 40));
    EXPECT_FALSE(atlas.Region(-1, 0, 5, 5));
    EXPECT_FALSE(atlas.Region(INT_MAX, 0, INT_MAX, 5));
    EXPECT_FALSE(Sprite().Region(0, 0, 1, 1));
}

TEST_F(PaintTest, AMissingPictureIsReportedOnceAndByName) {
    const Sprite missing = Sprite::FromAsset("icons/nothing.svg");
    missing.Size();
    missing.Size();
    EXPECT_EQ(log.TakeErrors("icons/nothing.svg"), 1);
}

TEST_F(PaintTest, AScreenshotWithoutADeviceFails) {
    EXPECT_FALSE(SaveScreenshot(dataFolder.Path() / "shot.png"));
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "shot.png"));
}

}  // namespace
