/*
 * Links owning a shoe to progress through the shop, and decides from that progress which shoes are
 * open.
 */
#include "data/catalogues/shoe_so.h"

#include "data/saves/pref.h"

void ShoeData::SetIsBuy(bool owned) const {
    Buyable::SetIsBuy(owned);
    if (owned) Pref::RegisterJumpEvoLegsProgressUnlock(id);
}

bool ShoeData::IsProgressUnlockedInShop(std::span<const ShoeData> orderedShoes, int shoeId, int maxProgressUnlockedId) {
    if (shoeId <= 0) return true;
    const auto place = static_cast<std::size_t>(shoeId);
    // Shoe 3 opens once progress reaches 2, or at once if its priceAds is negative. An id past the
    // end stays locked.
    return place < orderedShoes.size() && (orderedShoes[place].priceAds < 0 || maxProgressUnlockedId >= shoeId - 1);
}
