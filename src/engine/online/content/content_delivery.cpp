/*
 * Loads text, sprite atlases and templates by address. The catalogue turns an address into a file
 * name, Download fetches that file, and the typed loads decode the text. Continue chains these
 * steps, so one promise stands for the whole load and takes the error of the step that failed. The
 * catalogue and the templates already built live in the run's Catalog.
 */
#include "engine/online/content/content_delivery.h"

#include <map>

#include "engine/core/log.h"
#include "engine/online/content/gltf_template.h"
#include "engine/online/server.h"
#include "engine/scene/engine.h"

namespace {

constexpr const char* kCatalogFile = "catalog.json";

using TextLoad = LoadHandle<std::string>;

Server* CurrentServer() { return Engine::Current().BackEnd<Server>(); }

/// The server's list of addresses. Only the first attempt to fetch it is waited for: while the server is failing,
/// loads fail at once, so that nobody waits out a time-out again, and it is asked anew in the background.
class Catalog final : public Referable {
public:
    TextLoad Locate(const std::string& address) {
        TextLoad location = TextLoad::Pending();
        // Starts a request only if none is under way. Once a failure is on record, this load is
        // answered from it below while the new request runs.
        if (!_files) Fetch();
        if (_files || _failure) {
            Answer(address, location.GetPromise());
        } else {
            _waiting.emplace_back(address, location.GetPromise());
        }
        return location;
    }

    std::map<std::string, Template> templates;

private:
    void Fetch() {
        Server* server = CurrentServer();
        if (!server) _failure = LoadError{"there is no server"};
        // The flag is set only when there is a server, so a missing one does not block a later
        // attempt.
        if (!server || std::exchange(_fetching, true)) return;
        server->Get(kCatalogFile, [this](const Server::Reply& reply) {
            _fetching = false;
            if (Result<Json> files = reply.AsJsonObject()) {
                _files = std::move(*files);
            } else {
                _failure = LoadError{fmt::format("{}: {}", kCatalogFile, files.Error()), reply.responseCode};
            }
            // The outcome is stored and the list emptied before anyone is answered, so a callback
            // that calls Locate gets its answer at once and does not touch the list in use.
            for (const auto& [address, promise] : std::exchange(_waiting, {})) Answer(address, promise);
        });
    }

    void Answer(const std::string& address, const TextLoad::Promise& promise) const {
        // Files take precedence, so an old failure no longer counts once a retry has worked.
        if (!_files) return promise.Fail(_failure.value_or(LoadError{"the catalogue has not been read"}));
        const Json& file = (*_files)[address];
        if (!file.IsString()) return promise.Fail({fmt::format("{} has no address \"{}\"", kCatalogFile, address)});
        promise.Succeed(file.AsString());
    }

    std::optional<Json> _files;
    std::optional<LoadError> _failure;
    std::vector<std::pair<std::string, TextLoad::Promise>> _waiting;
    bool _fetching = false;
};

/// Goes on from `step` to `next(value)`; a failure of the step fails the whole load.
template <class Promise, class Step, class Next>
void Continue(const Promise& whole, const LoadHandle<Step>& step, Next next) {
    whole.DependOn(step);
    step.WhenDone(RunState<Catalog>(), [whole, next = std::move(next)](const LoadHandle<Step>& done) {
        if (const Step* value = done.Value()) {
            // From here `next` has to settle `whole`, directly or through another Continue.
            next(*value);
        } else {
            whole.Fail(done.Error());
        }
    });
}

TextLoad Download(const std::string& fileName) {
    TextLoad load = TextLoad::Pending();
    CurrentServer()->Get(fileName, [fileName, promise = load.GetPromise()](Server::Reply reply) {
        if (!reply.error.empty())
            return promise.Fail({fmt::format("{}: {}", fileName, reply.error), reply.responseCode});
        promise.Succeed(std::move(reply.body));
    });
    return load;
}

Result<SpriteAtlas> CutAtlas(const std::string& imageFile, const Json& sprites) {
    const Result<Sprite> image = Sprite::Decode(imageFile);
    if (!image) return Failure{image.Error()};
    if (sprites.Members().empty()) return Failure{"it lists no sprites"};
    SpriteAtlas atlas;
    for (const auto& [name, rectangle] : sprites.Members()) {
        const Json::Array& box = rectangle.Items();
        // A list of any length but four gives the same empty sprite as a failed cut, and one such
        // sprite fails the atlas as a whole.
        const Sprite sprite = box.size() != 4
                                  ? Sprite()
                                  : image->Region(box[0].AsInt(-1), box[1].AsInt(-1), box[2].AsInt(), box[3].AsInt());
        if (!sprite) return Failure{fmt::format("the sprite \"{}\" does not lie within the image", name)};
        atlas.emplace_back(name, sprite);
    }
    return atlas;
}

/// Unlike a file that is merely missing, a broken one is the operator's mistake, and is logged as an error.
template <class Promise, class T>
void Settle(const Promise& promise, const std::string& address, Result<T> decoded) {
    if (decoded) return promise.Succeed(std::move(*decoded));
    Log::Error("The content at \"{}\" is unusable: {}", address, decoded.Error());
    promise.Fail({decoded.Error()});
}

}  // namespace

TextLoad ContentDelivery::LoadLocation(const std::string& address) { return RunState<Catalog>().Locate(address); }

TextLoad ContentDelivery::LoadText(const std::string& address) {
    TextLoad load = TextLoad::Pending();
    const auto promise = load.GetPromise();
    Continue(promise, LoadLocation(address), [promise](const std::string& fileName) {
        Continue(promise, Download(fileName), [promise](const std::string& text) { promise.Succeed(text); });
    });
    return load;
}

LoadHandle<SpriteAtlas> ContentDelivery::LoadAtlas(const std::string& address) {
    auto load = LoadHandle<SpriteAtlas>::Pending();
    const auto promise = load.GetPromise();
    Continue(promise, LoadText(address), [promise, address](const std::string& text) {
        const Result<Json> index = Json::Parse(text);
        // A download failure passes through Continue quietly, while an index that does not parse
        // is logged by Settle.
        if (!index) return Settle(promise, address, Result<SpriteAtlas>(Failure{index.Error()}));
        // The index names the image by file name, so this download skips the catalogue. `sprites`
        // is copied into the callback because `index` may be gone by the time it runs.
        Continue(promise, Download((*index)["image"].AsString()),
                 [promise, address, sprites = (*index)["sprites"]](const std::string& image) {
                     Settle(promise, address, CutAtlas(image, sprites));
                 });
    });
    return load;
}

LoadHandle<Template> ContentDelivery::LoadTemplate(const std::string& address) {
    auto load = LoadHandle<Template>::Pending();
    const auto promise = load.GetPromise();
    auto& known = RunState<Catalog>().templates;
    // A template is found here only after an earlier load has finished; loads that overlap each
    // fetch the file.
    if (const auto found = known.find(address); found != known.end()) {
        promise.Succeed(found->second);
        return load;
    }
    Continue(promise, LoadText(address), [promise, address, &known](const std::string& file) {
        // The address's last part without its extension becomes the name: "props/crate.glb" gives
        // "crate".
        Result<Template> model = TemplateFromGltf(std::filesystem::path(address).stem().string(), file);
        // Kept before Settle moves the model away; a broken file is not kept, so the next load
        // tries again.
        if (model) known[address] = *model;
        Settle(promise, address, std::move(model));
    });
    return load;
}

std::string ContentDelivery::RuntimePath() { return CurrentServer() ? CurrentServer()->Location() : "(no server)"; }

// Without a server the text becomes "(no server)" joined with the catalogue's name.
std::string ContentDelivery::CatalogPath() { return (std::filesystem::path(RuntimePath()) / kCatalogFile).string(); }
