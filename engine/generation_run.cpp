#include "generation_run.h"

namespace tally {

std::optional<LineText> runGeneration(const GenerationParams &, RunControl &) { return LineText(); }

} // namespace tally
