/*
 * Loads text and sprite atlases by catalog key from a folder that stands in for the server, and
 * builds templates directly from glTF and GLB bytes. `Serve` puts files on disk, a
 * `ContentDelivery` call starts a load, and `Finished` runs the engine until that load ends. The
 * catalog has to be served before a key can be resolved, so the delivery tests write it first. The
 * model tests bypass the server: they spoil a valid model and expect `TemplateFromGltf` to return
 * an error instead of a template.
 */
#include "engine/online/content/content_delivery.h"

#include "engine/core/files.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/graphics/paint/bitmap.h"
#include "engine/online/content/gltf_template.h"
#include "engine/online/folder_server.h"
#include "support/services_test.h"

namespace {

struct ContentDeliveryTest : ServicesTest {
    // The server's root is the `public` subfolder, while `Serve` writes relative to its parent. A
    // test can therefore place a file that exists on disk but lies outside what the server offers.
    ContentDeliveryTest() { engine->Provide<Server>(std::make_shared<FolderServer>(serverFolder.Path() / "public")); }

    template <class T>
    LoadHandle<T> Finished(LoadHandle<T> load) {
        // This check is not fatal, so a load that never finishes is still returned and the
        // caller's own checks run on it.
        EXPECT_TRUE(RunUntil([&] { return load.IsDone(); }));
        return load;
    }
};

/// One red triangle on a turned node under another; `from` is replaced to spoil it.
std::string Triangle(std::string_view from = {}, std::string_view to = {}) {
    std::string text = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Arm", "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068], "children": [1]},
                  {"name": "Tip", "matrix": [2,0,0,0, 0,2,0,0, 0,0,2,0, 0,0,1,1], "mesh": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0.2158605, 0, 1]}}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                      {"bufferView": 1, "componentType": 5121, "count": 3, "type": "SCALAR"}],
        "bufferViews": [{"buffer": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 3}],
        "buffers": [{"byteLength": 39,
          "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAEC"}]})";
    // Only the first match is replaced. With the default arguments `find` returns 0 and nothing
    // changes; a `from` that does not occur makes `replace` throw `std::out_of_range`, so a
    // misspelt pattern cannot pass unnoticed.
    return text.replace(text.find(from), from.size(), to);
}

TEST_F(ContentDeliveryTest, OnlyListedFilesInsideTheServerAreReached) {
    Serve("secret.txt", "secret");
    Serve("public/a b.txt", "hello");
    // Apart from `good`, the entries fail for different reasons: leaving the root, naming a
    // missing file, giving an absolute path or a scheme, or not being a string.
    Serve("public/catalog.json", fmt::format(R"({{"good": "a b.txt", "up": "../secret.txt", "gone": "gone.txt",
        "absolute": "{0}/secret.txt", "scheme": "file://{0}/secret.txt", "number": 4}})",
                                             serverFolder.Path().string()));

    EXPECT_THAT(Finished(ContentDelivery::LoadText("good")).Value(), testing::Pointee(testing::Eq("hello")));
    EXPECT_EQ(Finished(ContentDelivery::LoadText("gone")).Error().responseCode, 404);
    // `a b.txt` exists in the public folder but is a file name and not a catalog key, so asking
    // for it directly has to fail too.
    for (const char* address : {"up", "absolute", "scheme", "number", "a b.txt"}) {
        EXPECT_EQ(Finished(ContentDelivery::LoadText(address)).Status(), LoadStatus::Failed) << address;
    }
}

TEST_F(ContentDeliveryTest, AReleasedLoadIsAbandonedAndAFailedCatalogIsAskedForAgain) {
    // No catalog exists yet, so this load fails. The same key succeeds at the end of the test,
    // which shows that the failure is not remembered for good.
    EXPECT_FALSE(Finished(ContentDelivery::LoadText("a")).Value());
    Serve("public/catalog.json", R"({"a": "a.txt"})");
    Serve("public/a.txt", "a");
    // This load is over before any frame has run, whereas the one started after `RunFrames` has to
    // wait.
    EXPECT_TRUE(ContentDelivery::LoadText("a").IsDone());
    RunFrames();

    auto load = ContentDelivery::LoadText("a");
    ASSERT_FALSE(load.IsDone());
    // The callback must not run: the handle is released before the load is done.
    load.WhenDone(AddObject(), [](const auto&) { ADD_FAILURE(); });
    load.Release();
    EXPECT_EQ(HeldLoad::Count(), 0);
    EXPECT_TRUE(Finished(ContentDelivery::LoadText("a")).Value());
}

TEST_F(ContentDeliveryTest, AnAtlasIsCutUpOrRefusedWhole) {
    const std::string png = *Bitmap(16, 8).EncodePng();
    Serve("public/catalog.json", R"({"atlas": "atlas.json"})");
    Serve("public/good.png", png);
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so 40 bytes still declare the
    // image's size but lack its pixels.
    Serve("public/cut.png", png.substr(0, 40));
    // Each call overwrites the same atlas file, so the later checks hold only if it is read again,
    // even while `good` is still held.
    const auto load = [&](std::string_view image, std::string_view box) {
        Serve("public/atlas.json", fmt::format(R"({{"image": "{}", "sprites": {{"hat": {}}}}})", image, box));
        return Finished(ContentDelivery::LoadAtlas("atlas"));
    };
    // The box ends exactly on the right edge, 8 + 8 = 16, which is still inside.
    const auto good = load("good.png", "[8, 0, 8, 4]");
    ASSERT_TRUE(good.Value());
    EXPECT_EQ(good.Value()->at(0).second.Size(), Vec2(8, 4));

    // The path leads back to an existing file, yet it is refused because it climbs out of the root
    // on the way.
    EXPECT_FALSE(load("../public/good.png", "[0, 0, 8, 8]").Value());
    EXPECT_FALSE(load("cut.png", "[0, 0, 8, 8]").Value());
    // In turn: 9 + 8 = 17 passes the width of 16, the sum 4294967294 does not fit a 32-bit int,
    // two numbers are missing, and the JSON is left unclosed.
    for (const char* box : {"[9, 0, 8, 8]", "[2147483647, 0, 2147483647, 8]", "[0, 0]", "[0, 0, 8"}) {
        EXPECT_FALSE(load("good.png", box).Value()) << box;
    }
    EXPECT_EQ(log.TakeErrors("is unusable"), 5);
}

TEST_F(ContentDeliveryTest, AModelKeepsItsNamesAndColoursAndChangesHandedness) {
    const Result<Template> model = TemplateFromGltf("Model", Triangle());
    ASSERT_TRUE(model) << model.Error();
    const SceneObject& tip = *Instantiate(*model).Find("Arm/Tip");
    // In the file the tip lies at (2, 2, 3): one step along the z axis of a node turned towards +x.
    EXPECT_LT(glm::distance(tip.Position(), Vec3(-2, 2, 3)), 1e-4f);
    EXPECT_EQ(tip.LocalScale(), Vec3(2));
    const Model& shown = tip.Require<ModelRenderer>().settings.model;
    // The vertices have to be mirrored along with the nodes, or the mesh would face the wrong way
    // inside its node.
    EXPECT_LT(shown.Parts()[0].center.x, 0);
    // glTF colour factors are linear; 0.2158605 becomes 128/255 once converted to sRGB.
    EXPECT_NEAR(shown.Parts()[0].material.color.g, 128 / 255.0f, 1e-3f);
}

TEST_F(ContentDeliveryTest, HostileModelsAreRefused) {
    // The file is as long as the declared buffer, 39 bytes, so a wrong length cannot be the reason
    // for refusing it.
    Serve("outside.bin", std::string(39, '\0'));
    // The replacement ends by opening a `was` member that takes over the original data, which
    // keeps the JSON well-formed.
    const std::string outside = fmt::format(R"("uri": "{}/outside.bin", "was": ")", serverFolder.Path().string());
    const std::string nested = R"({"extras": )" + std::string(100'000, '[') + std::string(100'000, ']') + ",";
    std::string manyNodes = R"("mesh": 0})";
    std::string manyMembers = "{";
    for (int i = 0; i < 100'000; ++i) manyNodes += ",{}";
    for (int i = 0; i < 5'000; ++i) manyMembers += fmt::format(R"("k{}": 0,)", i);
    // Each node enlarges what is below it by a sane amount, and together they take the last mesh past any float.
    std::string stacked = R"("mesh": 0, "children": [2]})";
    // Nodes 2 to 11 multiply to (9e4)^10, about 3.5e49, while a float ends near 3.4e38. Node 12
    // carries the mesh.
    for (int i = 2; i < 12; ++i) stacked += fmt::format(R"(, {{"scale": [9e4, 9e4, 9e4], "children": [{}]}})", i + 1);
    stacked += R"(, {"translation": [9e4, 0, 0], "mesh": 0})";
    // Several entries aim at arithmetic. Four positions need 4 * 12 = 48 of 36 bytes, a stride of
    // 16 needs 2 * 16 + 12 = 44, and the huge offset plus 3 wraps round to 1 in 64 bits.
    const std::pair<std::string_view, std::string_view> spoilers[] = {
        {R"("children": [1])", R"("children": [0, 0])"},
        {R"("children": [1])", R"("children": [7])"},
        {R"("nodes": [0])", R"("nodes": [-2])"},
        {R"("mesh": 0)", R"("mesh": 3)"},
        {R"("material": 0)", R"("material": 9)"},
        {R"("POSITION": 0)", R"("POSITION": 99999)"},
        {R"("bufferView": 0,)", ""},
        {R"("count": 3)", R"("count": 4)"},
        {R"("count": 3)", R"("count": 18446744073709551615)"},
        {R"("count": 3)", R"("count": 2)"},
        {R"("byteOffset": 36)", R"("byteOffset": 18446744073709551614)"},
        {R"("byteLength": 36)", R"("byteLength": 36, "byteStride": 16)"},
        {"2,0,0,0, 0,2", "2"},
        {"[1, 2, 3]", "[1e300, 2, 3]"},
        {"AACAPw", "AADAfw"},
        {R"("uri": ")", outside},
        {"{", nested},
        {R"("mesh": 0})", manyNodes},
        {R"("mesh": 0})", stacked},
        {"{", manyMembers},
    };
    // The message is cut to 60 characters because some replacements are hundreds of thousands
    // long.
    for (const auto& [from, to] : spoilers)
        EXPECT_FALSE(TemplateFromGltf("Model", Triangle(from, to))) << to.substr(0, 60);
}

TEST_F(ContentDeliveryTest, NoDamageToABinaryModelBringsTheGameDown) {
    const std::string file = *Files::Read(ExampleServerFolder() / "models/butterfly.glb");
    // The untouched file has to load first, or the refusals below would prove nothing.
    ASSERT_TRUE(TemplateFromGltf("Model", file));
    // A GLB file opens with a 12-byte header and an 8-byte chunk header, so 19 bytes stop one
    // short of the first chunk's data.
    for (const std::size_t length : {4u, 19u, 500u, 9000u})
        EXPECT_FALSE(TemplateFromGltf("Model", file.substr(0, length)));

    // The fixed seed repeats the same damage on each run, so a failing round can be reproduced.
    RandomGenerator random(1);
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        // Changing digits leaves the JSON well-formed, so the damage reaches the indices and lengths.
        std::string damaged = file;
        damaged[file.find_first_of("0123456789", static_cast<std::size_t>(random.Range(0, 6000)))] = "0159-"[round % 5];
        // The first twenty rounds also overwrite one byte each of the two leading headers, bytes 0
        // to 19.
        if (round < 20) damaged[static_cast<std::size_t>(round)] = '\xFF';
        const Result<Template> model = TemplateFromGltf("Model", damaged);
        // A model that is accepted is also instantiated, since bad data might do harm only then.
        model ? Instantiate(*model).DestroyNow() : void(++refused);
    }
    // The header rounds can account for at most 20 refusals, so a higher count means that changed
    // digits alone were refused as well.
    EXPECT_GT(refused, 20);
}

}  // namespace
