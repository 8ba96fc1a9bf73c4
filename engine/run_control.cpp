#include "run_control.h"

namespace tally {

int roundedPercent(std::int64_t i, std::int64_t n)
{
    if (n <= 0)
        return 0;
    const std::int64_t scaled = i * 100;
    std::int64_t quotient = scaled / n;
    const std::int64_t twiceRemainder = (scaled % n) * 2;
    if (twiceRemainder > n || (twiceRemainder == n && quotient % 2 != 0))
        ++quotient;
    return static_cast<int>(quotient);
}

} // namespace tally
