#pragma once
// The fuzz targets: each takes one input and runs store readers or writers on
// it; a finding aborts (fuzzFailure or a sanitizer). Built into libFuzzer
// binaries (make fuzz) and into the replay test of the normal build.

#include <cstddef>
#include <cstdint>

struct FuzzTarget
{
    const char *name;
    void (*run)(const uint8_t *data, size_t size);
};

extern const FuzzTarget kFuzzTargets[];
extern const int kFuzzTargetCount;
const FuzzTarget *fuzzTarget(const char *name);
