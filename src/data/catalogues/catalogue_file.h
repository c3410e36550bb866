#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogues/resource_path.h"
#include "engine/core/json.h"

/// One entry of a catalogue file. A member that is absent or of the wrong type leaves its field as it was, and each
/// mistake is logged with the file and the entry.
class CatalogueEntry {
public:
    enum Presence { kRequired, kOptional };

    CatalogueEntry(const Json& json, std::string_view file, int place) : _json(json), _file(file), _place(place) {}

    void Read(std::string_view member, int& field, Presence presence = kRequired);
    void Read(std::string_view member, float& field, Presence presence = kRequired);
    void Read(std::string_view member, double& field, Presence presence = kRequired);
    void Read(std::string_view member, bool& field, Presence presence = kRequired);
    void Read(std::string_view member, std::string& field, Presence presence = kRequired);
    template <class T>
    void Read(std::string_view member, ResourcePath<T>& field, Presence presence = kRequired) {
        Read(member, field.path, presence);
    }
    /// Visits each entry of a list within this one.
    void ReadList(std::string_view member, const std::function<void(CatalogueEntry&)>& visit);
    /// `names` are those of the values, in order.
    template <class Enum>
    void ReadEnum(std::string_view member, Enum& field, std::span<const std::string_view> names) {
        field = static_cast<Enum>(ReadChoice(member, names, static_cast<int>(field)));
    }

    void Report(std::string_view mistake) const;
    /// Reports the members that nothing has read, which are most likely misspelt.
    void ReportUnread() const;

private:
    /// Null after reporting that the member is missing or not what was expected.
    const Json* Take(std::string_view member, Presence presence, bool (Json::*isExpected)() const,
                     const char* expected);
    int ReadChoice(std::string_view member, std::span<const std::string_view> names, int fallback);

    const Json& _json;
    std::string_view _file;
    int _place;
    std::vector<std::string_view> _read;
};

/// Whether a catalogue's list may have empty slots. Where entries are found by their place, an empty one is a mistake,
/// and reading stops there.
enum class EmptySlots { kSkipped, kReported };

/// Visits the entries of a file in the assets' catalogue folder. A file that is not a JSON list is reported and has no
/// entries.
void ReadCatalogueFile(std::string_view file, const std::function<void(CatalogueEntry&)>& visit,
                       EmptySlots emptySlots = EmptySlots::kSkipped);
