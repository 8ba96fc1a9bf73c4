#include "generation_run.h"

#include <benchmark/benchmark.h>
