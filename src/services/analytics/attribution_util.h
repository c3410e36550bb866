#pragma once

#include "engine/online/service.h"

struct AdImpression;

/// Starts attribution once the advert network is ready, and from then on records advert revenue there.
class AttributionUtil final : public Service<AttributionUtil> {
public:
    void LogEventAdImp(const AdImpression& impression) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _initialized = false;
};
