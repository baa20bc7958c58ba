/*
 * Tries 15, 16, then 17 significant digits and keeps the first text that strtod reads back as the
 * same double.
 */
#include "services/ad_revenue_text.h"

#include <cstdio>
#include <cstdlib>

namespace services {

std::string RevenueText(double revenue) {
    char text[40];
    for (int digits = 15; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, revenue);
        if (std::strtod(text, nullptr) == revenue) break;
    }
    return text;
}

}  // namespace services
