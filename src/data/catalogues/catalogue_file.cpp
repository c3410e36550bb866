/*
 * Reads a catalogue's JSON list and hands its entries one by one to a visitor, which copies
 * members into its own fields through CatalogueEntry. Each read goes through Take, which notes the
 * member's name and checks its type. After the visit the noted names are compared with those in
 * the file, so misspelt members show up. Mistakes are logged and reading goes on, except at an
 * empty slot in a list that may have none.
 */
#include "data/catalogues/catalogue_file.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace {

Result<Json> LoadList(std::string_view file) {
    const Result<std::string> text = Files::Read(Engine::Current().AssetFolder() / "catalogues" / file);
    if (!text) return Failure{text.Error()};
    Result<Json> json = Json::Parse(*text);
    // A file that parses but holds, say, a single object is turned into a failure here, so the
    // caller has one error path for both.
    if (json && !json->IsArray()) return Failure{"not a list"};
    return json;
}

}  // namespace

void CatalogueEntry::Read(std::string_view member, int& field, Presence presence) {
    if (const Json* value = Take(member, presence, &Json::IsInteger, "a whole number")) field = value->AsInt(field);
}

void CatalogueEntry::Read(std::string_view member, float& field, Presence presence) {
    if (const Json* value = Take(member, presence, &Json::IsNumber, "a number")) field = value->AsFloat(field);
}

void CatalogueEntry::Read(std::string_view member, double& field, Presence presence) {
    if (const Json* value = Take(member, presence, &Json::IsNumber, "a number")) field = value->AsDouble(field);
}

void CatalogueEntry::Read(std::string_view member, bool& field, Presence presence) {
    if (const Json* value = Take(member, presence, &Json::IsBool, "true or false")) field = value->AsBool();
}

void CatalogueEntry::Read(std::string_view member, std::string& field, Presence presence) {
    if (const Json* value = Take(member, presence, &Json::IsString, "a text")) field = value->AsString();
}

// The place of the text in names becomes the enum's number: "Diamond" in Coin, Diamond, Cup gives
// 1. A text that is not listed is reported and leaves the fallback, which is the field's present
// value.
int CatalogueEntry::ReadChoice(std::string_view member, std::span<const std::string_view> names, int fallback) {
    const Json* value = Take(member, kRequired, &Json::IsString, "a text");
    if (!value) return fallback;
    const auto found = std::find(names.begin(), names.end(), value->AsString());
    if (found != names.end()) return static_cast<int>(found - names.begin());
    Report(fmt::format("\"{}\" is not one of {}", member, fmt::join(names, ", ")));
    return fallback;
}

const Json* CatalogueEntry::Take(std::string_view member, Presence presence, bool (Json::*isExpected)() const,
                                 const char* expected) {
    // Noted before the checks, so a member of the wrong type is not reported as unknown as well.
    // Only a view is kept, so the name must outlive the entry, as a literal does.
    _read.push_back(member);
    const Json& value = _json[member];
    if ((value.*isExpected)()) return &value;
    // A null counts as absent, so it is a mistake only for a required member. A wrong type is
    // reported even for an optional one.
    if (!value.IsNull()) {
        Report(fmt::format("\"{}\" is not {}", member, expected));
    } else if (presence == kRequired) {
        Report(fmt::format("\"{}\" is missing", member));
    }
    return nullptr;
}

void CatalogueEntry::ReadList(std::string_view member, const std::function<void(CatalogueEntry&)>& visit) {
    const Json* list = Take(member, kRequired, &Json::IsArray, "a list");
    if (!list) return;
    for (const Json& item : list->Items()) {
        // Items of an inner list carry the outer entry's place, so their mistakes are logged under
        // that entry.
        CatalogueEntry entry(item, _file, _place);
        visit(entry);
        entry.ReportUnread();
    }
}

void CatalogueEntry::Report(std::string_view mistake) const {
    Log::Error("Catalogue {}, entry {}: {}", _file, _place, mistake);
}

void CatalogueEntry::ReportUnread() const {
    for (const auto& [member, value] : _json.Members()) {
        if (std::find(_read.begin(), _read.end(), member) == _read.end()) {
            Report(fmt::format("\"{}\" is unknown", member));
        }
    }
}

void ReadCatalogueFile(std::string_view file, const std::function<void(CatalogueEntry&)>& visit,
                       EmptySlots emptySlots) {
    const Result<Json> list = LoadList(file);
    if (!list) return Log::Error("Catalogue {}: {}", file, list.Error());

    int place = 0;
    for (const Json& json : list->Items()) {
        // Places count from 1 and include empty slots, so a logged number matches the position in
        // the file.
        CatalogueEntry entry(json, file, ++place);
        if (json.IsObject()) {
            visit(entry);
            entry.ReportUnread();
        } else if (!json.IsNull()) {
            entry.Report("not an object");
        } else if (emptySlots == EmptySlots::kReported) {
            // What follows would be found at the wrong place.
            return entry.Report("is empty; the entries after it are left out");
        }
    }
}
