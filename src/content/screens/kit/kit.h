#pragma once

// The parts that every screen is made of. A popup in a few lines:
//
//     auto popup = Kit::Popup(parent, "Gift", {.title = "A gift!"});
//     auto& gift = popup.root.Add<GiftGUI>();
//     auto& stage = Kit::Showcase(popup.panel, Kit::Fill(24, 46, 24, 132)).Object();
//     Kit::Sticker(stage, "icons/coin", Kit::Sized(160, 160));
//     Kit::AdvertButton(popup.panel, "Get", "Get it", Kit::Bottom(0, 72, 288, 78))
//         .clicked.Connect(gift, &GiftGUI::Get);
//     Kit::Closes(*popup.close, popup.root);

#include "content/screens/kit/motion.h"
#include "content/screens/kit/popup.h"
#include "content/screens/kit/widgets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_group.h"
