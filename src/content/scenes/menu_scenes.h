#pragma once

/// Registers the scenes outside the maps: "Startup", "Home" and "SecondLoading".
void RegisterMenuScenes();
