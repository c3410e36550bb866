#pragma once

/// Registers each catalogue in Resources under its kResource. Its file in assets/catalogues/ is read on first use.
void RegisterCatalogues();
