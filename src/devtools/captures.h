#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/extensions/product_name.h"

/// Writes a numbered picture of the screen to the data folder at a key press. P starts the numbers again.
class ScreenShot final : public Component {
public:
    struct Settings {
        std::string fileType = "jpg";
        std::string captureKey = "Space";
        int index = 5;  ///< Of the last picture.
    } settings;

private:
    void OnFrame() override;
    void Capture();
};

/// Writes what the camera beside it draws into its target sprite to a PNG file.
class ExportTexture final : public Component {
public:
    struct Settings {
        std::string dirPath = "D:/SaveImages";
        std::string fileName = "SkinAvatar";
        std::string fileExtension = "png";
    } settings;

    /// False, with an error in the log, when the file could not be written.
    bool SaveTexture();
};

namespace QorExtension::Common {

/// Only names a folder for screenshots.
class TakeScreenShot final : public Component {
public:
    struct Settings {
        std::string path = "D:/Screenshots " + std::string(kProductName) + "/";
    } settings;
};

}  // namespace QorExtension::Common
