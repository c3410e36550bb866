/*
 * Turns the two attribution calls into journal entries, one for each call, with the struct's
 * fields under fixed keys.
 */
#include "engine/online/attribution.h"

#include "engine/online/journal.h"

void Attribution::Start(const Config& config) {
    // Leaves out the app token, which must not reach the journal.
    Journal::Record("attribution_start", {{"environment", config.environment}, {"log_level", config.logLevel}});
}

void Attribution::TrackAdRevenue(const AdRevenue& record) {
    Journal::Record("attribution_ad_revenue", {{"source", record.source},
                                               {"revenue", record.revenue},
                                               {"currency", record.currency},
                                               {"network", record.network},
                                               {"unit", record.unit},
                                               {"placement", record.placement}});
}
