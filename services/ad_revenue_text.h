#pragma once
/// Revenue as decimal text for analytics: the shortest form that reads back as the same
/// number ("0.0085", not "0.00849999999999999964").

#include <string>

namespace services {

std::string RevenueText(double revenue);

}  // namespace services
