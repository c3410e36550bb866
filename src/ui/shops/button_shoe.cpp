/*
 * Fills a shoe cell from its data and passes a click to whatever handler was set.
 */
#include "ui/shops/button_shoe.h"

#include "data/catalogues/shoe_so.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "framework/helpers/helper.h"
#include "ui/shops/shop_shoe_gui.h"

void ButtonShoe::SetData(const ShoeData& shoe, bool progressUnlocked) {
    // Only the address is kept, so the shoe must outlive its use here.
    _shoeData = &shoe;
    _isProgressUnlocked = progressUnlocked;
    settings.avatarImage->SetSprite(shoe.avatarImage.Load());
    PimEx::Helper::SetAcive(settings.ads, shoe.priceAds > 0);
    // A shoe with an advert price never shows the lock: a priceAds of 2 shows the advert mark even
    // without the progress, while at 0 the lock follows progress.
    PimEx::Helper::SetAcive(settings.lock, shoe.priceAds <= 0 && !progressUnlocked);
    if (settings.txtJumpPowerMult)
        settings.txtJumpPowerMult->SetText(ShopShoeGUI::FormatJumpPowerMult(shoe.jumpPowerMult));
}

void ButtonShoe::OnClickButton() const {
    if (onClick) onClick();
}
