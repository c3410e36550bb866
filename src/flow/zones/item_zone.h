#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "flow/zones/walk_in_zone.h"

struct AdPlacement;

/// The base of the zones that show an item, count the adverts watched for it and hand it over.
class ItemZone : public WalkInZone {
public:
    /// The player got the item, or put it on.
    Signal<> granted;

    /// Reads the item's count and ownership again, and shows them.
    void RefreshWalkOwnershipVisual();
    void ApplyOwnedAndBuyButtonUi(bool owned);

protected:
    struct Progress {
        std::string counter;
        bool owned = false;
    };

    /// Gathers a catalogue's ids, in its order, for a zone that chooses its item by chance.
    class Candidates {
    public:
        void Add(int id, bool owned);
        /// With only a few left, zones would all show the same items.
        bool HasEnoughUnowned() const { return _unowned.size() >= kMinUnownedCountToRestrictPool; }
        /// An unowned one while there are enough, else any; `fallback` when there are none at all.
        int Pick(int fallback) const;

    private:
        static constexpr std::size_t kMinUnownedCountToRestrictPool = 3;
        std::vector<int> _all;
        std::vector<int> _unowned;
    };

    virtual const ZonePanel& Panel() const = 0;
    /// None while the zone has no item.
    virtual std::optional<Progress> ReadProgress() const = 0;
    static std::string Counter(int watched, int needed);

    /// Ends the set-up of a zone that has its item, or of one that has none.
    void Open();
    void Close();
    static SceneObject* ShowPreview(const Template& model, const Ref<SceneObject>& parent);
    /// Asks for a rewarded advert; once it is watched, calls `count` and shows the new state. The skin zone's bar stays
    /// full until the player leaves; the other zones' bars empty.
    void WatchAdvert(const AdPlacement& placement, std::function<void()> count, bool emptiesBar = true);
};
