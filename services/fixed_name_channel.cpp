/*
 * Log, Ready and ResetRun share one function-local gate, created closed on first use and reached
 * by reference everywhere.
 */
#include "services/fixed_name_channel.h"

#include "services/analytics_service.h"

namespace services {

void FixedNameChannel::Log(const std::string& name) {
    if (!Ready()) return;
    AnalyticsService::LogEvent(name);
}

ReadyFlag& FixedNameChannel::Ready() {
    static ReadyFlag gate;
    return gate;
}

void FixedNameChannel::ResetRun() {
    Ready() = false;
}

}  // namespace services
